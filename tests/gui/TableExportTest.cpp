// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GuiTestBase.h"
#include "tests/support/LeagueFixture.h"
#include "ui/FileDialog.h"
#include "ui/ListBox.h"
#include "ui/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

// Ctrl+C copies a whole table with its headers; "Guardar como CSV…" (Ctrl+S) writes it.
// The all-time table stands in two column groups, rows 1 to 34 on the left.
class TableExportTest : public GuiTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyTableCopiesAndSaves();
    void copyJoinsTheGroupsInOrder_data();
    void copyJoinsTheGroupsInOrder();
    void saveWritesTheSameRows();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data();
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo();
    void cancellingTheDialogWritesNothing();

private:
    QString expectedTsv() const;
    QString expectedCsv() const;

    // One folder serves the whole run, because Qt Test runs all test functions on a single object.
    // A file left behind by one test would be seen by the next, so cleanup() removes the saved
    // one.
    QTemporaryDir m_dir;
    // The path the save handler returns. The handler reads it when called, so a test may change it
    // after init(); an empty path plays the part of a cancelled dialog.
    QString m_chosen;
    QStringList m_questions;
    // The reply the question handler gives. init() doesn't reset it, so a test that expects a
    // question sets it before pressing the key.
    bool m_answer = false;
};

void TableExportTest::init() {
    LeagueFixture fixture;
    // 36 rows put positions 35 and 36 in the right group, so a copy has to join both. The four
    // number columns have ranges that don't overlap (2964 to 2999, 2001 to 2036, 1001 to 1036, 36
    // to 71), so swapped columns would show. The comma in the club's name forces quotes in the
    // CSV.
    for (int puesto = 1; puesto <= 36; ++puesto)
        fixture.addAllTimeRow(puesto, QStringLiteral("Club, %1").arg(puesto), 3000 - puesto,
                              2000 + puesto, 1000 + puesto, 72 - puesto);
    QVERIFY(openWindow(fixture));
    clickButton(control<QPushButton>("Command2"));
    m_chosen = m_dir.filePath(QStringLiteral("tabla.csv"));
    m_questions.clear();
    // Both handlers answer in place of a box that would wait for a user. They capture this, so
    // cleanup() must unset them.
    FileDialog::setSaveHandler([this](const QString&, const QString&) { return m_chosen; });
    MessageBox::setQuestionHandler([this](const QString&, const QString& text) {
        m_questions.append(text);
        return m_answer;
    });
}

void TableExportTest::cleanup() {
    FileDialog::setSaveHandler({});
    MessageBox::setQuestionHandler({});
    // After the cancelling test the path is empty and nothing is removed.
    QFile::remove(m_chosen);
}

QString TableExportTest::expectedTsv() const {
    QString text = QStringLiteral("Puesto\tEquipo\tPuntos\tG.F.\tG.C.\tTempo\n");
    // One arg() call fills every %1, so the position goes into its own column and into the club's
    // name. Position 1 gives 1, "Club, 1", 2999, 2001, 1001 and 71. The comma needs no quotes
    // here, as tabs part the fields.
    for (int puesto = 1; puesto <= 36; ++puesto)
        text += QStringLiteral("%1\tClub, %1\t%2\t%3\t%4\t%5\n")
                    .arg(puesto)
                    .arg(3000 - puesto)
                    .arg(2000 + puesto)
                    .arg(1000 + puesto)
                    .arg(72 - puesto);
    return text;
}

// The same rows as expectedTsv(), but with commas between fields, CRLF line ends and the club
// quoted for its comma: position 35 gives 35,"Club, 35",2965,2035,1035,37.
QString TableExportTest::expectedCsv() const {
    QString text = QStringLiteral("Puesto,Equipo,Puntos,G.F.,G.C.,Tempo\r\n");
    for (int puesto = 1; puesto <= 36; ++puesto)
        text += QStringLiteral("%1,\"Club, %1\",%2,%3,%4,%5\r\n")
                    .arg(puesto)
                    .arg(3000 - puesto)
                    .arg(2000 + puesto)
                    .arg(1000 + puesto)
                    .arg(72 - puesto);
    return text;
}

void TableExportTest::everyTableCopiesAndSaves() {
    // Pick lists offer names to choose, as does the list of clubs a chart draws; every other
    // list is part of a table.
    const QStringList pickLists = {"LstEscoge",  "LstEscoge2",  "LstEscoge3",
                                   "LstEscoge4", "LstEscoge5",  "LstEscoge6",
                                   "LstJug7",    "LstEscoge11", "LstClubesGrafico"};
    for (const ListBox* list : window()->findChildren<ListBox*>()) {
        QStringList shortcuts;
        for (const QAction* action : list->actions())
            shortcuts.append(action->shortcut().toString());
        const QStringList expected =
            pickLists.contains(list->objectName())
                ? QStringList()
                : QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+S")};
        // The whole list is compared, order included, so an extra action or one without a shortcut
        // fails too. The object name tells which list it was.
        QVERIFY2(shortcuts == expected, qPrintable(list->objectName()));
        if (!expected.isEmpty()) {
            // With this policy Qt builds the context menu from the list's own actions, so the
            // shortcuts and the menu share them.
            QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
            QCOMPARE(list->actions().back()->text(), QStringLiteral("Guardar como CSV…"));
        }
    }
}

// Both rows expect the same text: whichever group holds the focused list, the copy starts at
// position 1 and runs through both groups.
void TableExportTest::copyJoinsTheGroupsInOrder_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("first column of the left group") << QStringLiteral("List22");
    QTest::newRow("a column of the right group") << QStringLiteral("List31");
}

void TableExportTest::copyJoinsTheGroupsInOrder() {
    QFETCH(QString, list);
    // Text left by the previous data row would otherwise let a copy that does nothing pass.
    QGuiApplication::clipboard()->clear();
    auto* lst = window()->findChild<ListBox*>(list);
    QVERIFY(lst);
    lst->setFocus();
    QTest::keyClick(lst, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expectedTsv());
}

void TableExportTest::saveWritesTheSameRows() {
    auto* list = control<ListBox>("List29");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QFile file(m_chosen);
    // Opened without the Text flag, so the CRLF line ends are compared as written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), expectedCsv());
    QVERIFY(m_questions.isEmpty());
}

void TableExportTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TableExportTest::anExistingFileIsReplacedOnlyWhenTheUserSaysSo() {
    QFETCH(bool, answer);
    {
        // The inner block closes the old file, flushing its text to disk, before the program gets
        // to it.
        QFile old(m_chosen);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_answer = answer;
    auto* list = control<ListBox>("List23");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions.front().contains(QStringLiteral("tabla.csv")));
    QFile file(m_chosen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A "no" must leave the old content whole, not merely skip the new rows.
    QCOMPARE(QString::fromUtf8(file.readAll()), answer ? expectedCsv() : QStringLiteral("old"));
}

void TableExportTest::cancellingTheDialogWritesNothing() {
    m_chosen.clear();
    auto* list = control<ListBox>("List23");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(m_questions.isEmpty());
    // The folder is empty at the start because cleanup() removed what earlier tests saved, so any
    // file found here was written despite the cancel.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TableExportTest)
#include "TableExportTest.moc"
