// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FrameTitle.h"

#include "ui/Controls.h"
#include "ui/ListBox.h"

#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

// A frame given a new title repaints only the title's strip: what ends up on screen is what
// painting the whole window anew gives.
class FrameTitleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A longer title needs pixels that the old one did not cover, and a shorter one must have the
    // rest of the old text erased. The last two rows start or end with no title at all.
    void screenShowsTheNewTitle_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("longer")
            << QStringLiteral("Resultados de Alba el año 1990")
            << QStringLiteral("Resultados de Alba en toda su Historia en Primera División");
        QTest::newRow("shorter")
            << QStringLiteral("Resultados de Alba en toda su Historia en Primera División")
            << QStringLiteral("Resultados de Alba el año 1990");
        QTest::newRow("from none") << QString() << QStringLiteral("Goles Encajados");
        QTest::newRow("to none") << QStringLiteral("Goles Encajados") << QString();
    }

    void screenShowsTheNewTitle() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QWidget page;
        page.resize(500, 300);
        QGroupBox* frame = Controls::frame(&page, "Fraestad2", before, {60, 60, 6000, 3600});
        // Gives the frame a child with content, so the comparison also covers a list inside the
        // frame.
        ListBox* list = Controls::list(frame, "Lst0", {150, 900, 1500, 1500}, ListColour::Plain);
        list->addItems({QStringLiteral("0"), QStringLiteral("1")});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The first full paint has to be over before the title changes. If it were still pending,
        // it would draw the new title itself and hide a strip that was repainted wrongly.
        QCoreApplication::processEvents();

        FrameTitle::set(frame, after);
        QCOMPARE(frame->title(), after);
        QCoreApplication::processEvents();
        // grabWindow reads the pixels that are on the screen, while page.grab() below makes the
        // widgets paint themselves again.
        const QImage shown = page.screen()
                                 ->grabWindow(page.windowHandle()->winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Both images get the same format, so only their pixels can make them differ.
        const QImage anew = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), anew.size());
        QVERIFY(shown == anew);
    }
};

QTEST_MAIN(FrameTitleTest)
#include "FrameTitleTest.moc"
