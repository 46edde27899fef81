// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmPelotrix.h"
#include "ui/CaptionFont.h"
#include "ui/DropDown.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Drives the window's controls by name, the way a user would.
class Driver {
public:
    explicit Driver(FrmPelotrix& window)
        : m_window(window) {}

    template <class T> T* find(const char* name) const {
        T* found = m_window.findChild<T*>(QString::fromUtf8(name));
        if (!found)
            std::fprintf(stderr, "pelotrix-screenshots: no control %s\n", name);
        return found;
    }

    // Types letters into a picker until its list offers something, then clicks the item.
    void pickFromPicker(const char* box, const char* list, int row = 0) {
        auto* textBox = find<TextBox>(box);
        auto* pickList = find<ListBox>(list);
        if (!textBox || !pickList)
            return;
        for (const QChar letter : QStringLiteral("rbasvcdegmlopz")) {
            textBox->selectAll();
            QTest::keyClicks(textBox, QString(letter));
            if (pickList->count() > row)
                break;
        }
        clickItem(list, row);
    }

    // Types the beginning of a name into a picker (up to its first letter beyond ASCII, which
    // QTest cannot type) and clicks the name in the list.
    void pickName(const char* box, const char* list, const QString& name) {
        auto* textBox = find<TextBox>(box);
        auto* pickList = find<ListBox>(list);
        if (!textBox || !pickList)
            return;
        qsizetype typed = 0;
        while (typed < name.size() && name[typed].unicode() < 0x80)
            ++typed;
        QTest::keyClicks(textBox, name.left(typed));
        const int row = static_cast<int>(pickList->items().indexOf(name));
        if (row >= 0)
            clickItem(list, row);
    }

    // Clicks the row whose number in the other list of its table is the largest.
    void clickLargest(const char* list, const char* numbers) {
        auto* numberList = find<ListBox>(numbers);
        if (!numberList)
            return;
        int best = 0;
        for (int row = 1; row < numberList->count(); ++row) {
            if (numberList->itemText(row).toInt() > numberList->itemText(best).toInt())
                best = row;
        }
        clickItem(list, best);
    }

    void clickItem(const char* list, int row) {
        auto* pickList = find<ListBox>(list);
        if (!pickList || row >= pickList->count())
            return;
        const QModelIndex item = pickList->itemIndex(row);
        pickList->scrollTo(item);
        QTest::mouseClick(pickList->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pickList->visualRect(item).center());
    }

    // Picks an item of a drop-down, by text or (when absent) by position.
    void pick(const char* name, const QString& text, int fallback = 0) {
        auto* dropDown = find<DropDown>(name);
        if (!dropDown || dropDown->count() == 0)
            return;
        int index = dropDown->findText(text);
        if (index < 0)
            index = std::min(fallback, dropDown->count() - 1);
        dropDown->showPopup();
        QAbstractItemView* popup = dropDown->view();
        popup->setCurrentIndex(dropDown->model()->index(index, 0));
        QTest::keyClick(popup, Qt::Key_Return);
    }

    void press(const char* name) {
        if (auto* button = find<QPushButton>(name))
            QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    FrmPelotrix& m_window;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(captionFont());
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pelotrix-screenshots <league folder> <picture folder>\n");
        return 2;
    }
    FrmPelotrix window(args[1]);
    if (!window.startupError().isEmpty()) {
        std::fprintf(stderr, "pelotrix-screenshots: %s\n", qPrintable(window.startupError()));
        return 1;
    }
    window.buildAllViews();
    window.showMaximized();
    // Without a window manager nobody maximizes the window, so it takes the screen itself.
    window.setGeometry(window.screen()->availableGeometry());
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QDir().mkpath(args[2]);

    auto* SSTab1 = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    Driver user(window);
    const QString season = QStringLiteral("1950");
    // One user's session per tab, in tab order.
    const std::vector<std::function<void()>> sessions = {
        [&] {
            user.pick("CmbTemp1", season);
            user.pickFromPicker("TxtEquipo5", "LstEscoge3");
        },
        [&] {
            user.pickFromPicker("TxtEquipo", "LstEscoge");
            user.pick("Combo2", season, 20);
        },
        [&] {
            user.pick("CmbTemp3", season);
            user.pick("CmbJorn3", QStringLiteral("5"));
            user.press("cmdjornada");
            user.clickItem("LstLocal3", 1);
            user.clickLargest("LstPlantilla3", "LstTotGol3");
        },
        [&] {
            user.pickFromPicker("TxtEquipo4", "LstEscoge2");
            user.press("CmdTodo4");
        },
        [&] {
            user.pickFromPicker("TxtEquipo6", "LstEscoge4");
            user.pick("CmbTemp5", season, 20);
        },
        [&] {
            user.pickFromPicker("TxtEquipo7", "LstEscoge5");
            user.pickFromPicker("TxtEquipo8", "LstEscoge6", 1);
            user.press("CmdGenerar");
        },
        [&] { user.pickName("TxtJug7", "LstJug7", QStringLiteral("Tomás Vilas Álvarez")); },
        [&] { user.press("Command2"); },
        [&] {
            user.pick("CmbTemporada", season);
            user.clickItem("LstEquipo10", 3);
        },
        [&] { user.pickFromPicker("TxtEquipo11", "LstEscoge11"); },
        [&] { user.press("CmdVer12"); },
    };
    for (int tab = 0; tab < static_cast<int>(sessions.size()); ++tab) {
        SSTab1->setCurrentIndex(tab);
        sessions[static_cast<std::size_t>(tab)]();
        // A jump may have carried the user elsewhere; the picture is of this tab.
        SSTab1->setCurrentIndex(tab);
        QTest::qWait(50);
        const QString file = QDir(args[2]).filePath(QStringLiteral("tab-%1.png").arg(tab));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "pelotrix-screenshots: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
