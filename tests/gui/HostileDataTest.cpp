// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileWatch.h"
#include "tests/support/HostileLeague.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/SessionTestBase.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

// Data no view can count on: Nulls everywhere, empty names, unknown club keys, scores out of
// range, seasons without rows, a club with a hundred standings rows and hostile names. Every
// handler of every view copes; the pickers take the names literally; and no picture is read
// from outside the program's folder.
class HostileDataTest : public SessionTestBase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyHandlerOfEveryViewCopes();
    void pickersFindTheNamesLiterally_data();
    void pickersFindTheNamesLiterally();
    void anUnknownClubKeyShowsTheEmptyName();
    void noPictureIsReadFromOutsideTheFolder();

private:
    std::unique_ptr<QTemporaryFile> m_outsideCrest;
    QString m_outsideClub;
    LeagueFixture m_fixture;
};

namespace {

// What a user can type of a name: control characters type nothing.
QString typeable(const QString& name) {
    QString typed;
    for (const QChar c : name) {
        if (c.isPrint())
            typed.append(c);
        else
            break;
    }
    return typed;
}

} // namespace

void HostileDataTest::initTestCase() {
    // The crest of club "../<name>" would be <name>.bmp one folder above the program's.
    const QString parent = QFileInfo(m_fixture.folder()).absolutePath();
    m_outsideCrest = std::make_unique<QTemporaryFile>(parent + QStringLiteral("/crest-XXXXXX.bmp"));
    QVERIFY(m_outsideCrest->open());
    QImage crest(16, 16, QImage::Format_RGB32);
    crest.fill(Qt::red);
    QVERIFY(crest.save(m_outsideCrest.get(), "BMP"));
    m_outsideCrest->close();
    m_outsideClub = clubOutsideTheFolder(QFileInfo(m_outsideCrest->fileName()).completeBaseName());
    fillHostileLeague(m_fixture, m_outsideClub);
    QVERIFY(openWindow(m_fixture));
}

void HostileDataTest::everyHandlerOfEveryViewCopes() {
    QStringList typed;
    for (const QString& name : hostileNames())
        typed.append(typeable(name));
    typed.append(centuryClub());
    QVERIFY(workEveryControl(typed) > 500);
    QVERIFY(window()->isVisible());
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
}

void HostileDataTest::pickersFindTheNamesLiterally_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> pickers[] = {
        {"TxtEquipo", "LstEscoge"},   {"TxtEquipo4", "LstEscoge2"}, {"TxtEquipo5", "LstEscoge3"},
        {"TxtEquipo6", "LstEscoge4"}, {"TxtEquipo7", "LstEscoge5"}, {"TxtEquipo8", "LstEscoge6"},
        {"TxtJug7", "LstJug7"}};
    for (const auto& [box, list] : pickers) {
        for (const QString& name : hostileNames())
            QTest::addRow("%s %s", box, qPrintable(typeable(name).left(20)))
                << QString::fromLatin1(box) << QString::fromLatin1(list) << name;
    }
}

// Typing a name offers exactly the names that begin with it: '*', '?' and '%' match only
// themselves.
void HostileDataTest::pickersFindTheNamesLiterally() {
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(QString, name);
    auto* TxtBox = window()->findChild<TextBox*>(box);
    auto* picks = window()->findChild<ListBox*>(list);
    QVERIFY(TxtBox && picks);
    // The other side's pick is left out of the head-to-head lists: nothing picked there.
    showTabOf(TxtBox);
    TxtBox->setFocus();
    QTest::keyClick(TxtBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(TxtBox, Qt::Key_Backspace);
    const QString typed = typeable(name);
    typeKeys(TxtBox, typed);
    QStringList expected;
    for (const QString& candidate : hostileNames()) {
        if (candidate.startsWith(typed, Qt::CaseInsensitive))
            expected.append(candidate);
    }
    if (m_outsideClub.startsWith(typed, Qt::CaseInsensitive))
        expected.append(m_outsideClub);
    QStringList offered = items(picks);
    offered.sort();
    expected.sort();
    QCOMPARE(offered, expected);
}

// A match against a key equipos lacks is listed with the empty name.
void HostileDataTest::anUnknownClubKeyShowsTheEmptyName() {
    TextBox* TxtEquipo = nullptr;
    ListBox* LstEscoge = nullptr;
    DropDown* Combo2 = nullptr;
    QVERIFY(TxtEquipo = control<TextBox>("TxtEquipo"));
    QVERIFY(LstEscoge = control<ListBox>("LstEscoge"));
    QVERIFY(Combo2 = control<DropDown>("Combo2"));
    TxtEquipo->clear();
    typeKeys(TxtEquipo, QStringLiteral("O'B"));
    QVERIFY(clickItem(LstEscoge, hostileNames().front()));
    QVERIFY(pickItem(Combo2, QStringLiteral("1930")));
    QCOMPARE(items(control<ListBox>("LstVisitante1")), QStringList{QString()});
}

void HostileDataTest::noPictureIsReadFromOutsideTheFolder() {
    FileWatch watch(m_outsideCrest->fileName());
    QVERIFY(watch.isValid());
    TextBox* TxtEquipo = nullptr;
    ListBox* LstEscoge = nullptr;
    PictureBox* ImgEscudo = nullptr;
    QVERIFY(TxtEquipo = control<TextBox>("TxtEquipo"));
    QVERIFY(LstEscoge = control<ListBox>("LstEscoge"));
    QVERIFY(ImgEscudo = control<PictureBox>("ImgEscudo"));
    showTabOf(TxtEquipo);
    TxtEquipo->setFocus();
    QTest::keyClick(TxtEquipo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(TxtEquipo, Qt::Key_Backspace);
    typeKeys(TxtEquipo, QStringLiteral("../"));
    QVERIFY(clickItem(LstEscoge, m_outsideClub));
    QVERIFY(!ImgEscudo->hasPicture());
    // And in every view, whatever the user does.
    QVERIFY(workEveryControl({m_outsideClub, QStringLiteral("..")}) > 0);
    QCOMPARE(watch.take().opened, 0);
}

QTEST_MAIN(HostileDataTest)
#include "HostileDataTest.moc"
