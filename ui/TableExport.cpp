// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TableExport.h"

#include "ui/FileDialog.h"
#include "ui/ListBox.h"
#include "ui/MessageBox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

// Gives the widgets of one table shared copy and save actions. columns() turns groups of lists
// into a function that yields rows, and attach() hands such a function to a new object. copy() and
// save() call it at the moment of use, so the output follows what the table holds then.
const QString saveCaption = QStringLiteral("Guardar como CSV…");

} // namespace

void TableExport::columns(const std::vector<std::vector<ListBox*>>& groups,
                          const QStringList& headers) {
    std::vector<QWidget*> widgets;
    for (const std::vector<ListBox*>& group : groups)
        widgets.insert(widgets.end(), group.begin(), group.end());
    // The lambda copies the list pointers, not the lists, so each list must live as long as the
    // object that keeps the lambda.
    attach(widgets, [groups, headers] {
        TableText::Rows rows{headers};
        for (const std::vector<ListBox*>& group : groups) {
            int count = 0;
            // The longest list sets the group's row count: lists of 3 and 5 items give 5 rows.
            for (const ListBox* list : group)
                count = std::max(count, list->count());
            for (int row = 0; row < count; ++row) {
                QStringList items;
                for (const ListBox* list : group)
                    items.append(list->itemText(row));
                rows.append(items);
            }
        }
        return rows;
    });
}

void TableExport::attach(const std::vector<QWidget*>& widgets, RowsOf rows) {
    // The constructor calls front(), so an empty vector has to stop here. The new object becomes a
    // child of the first widget, which deletes it.
    if (!widgets.empty())
        new TableExport(widgets, std::move(rows));
}

TableExport::TableExport(const std::vector<QWidget*>& widgets, RowsOf rows)
    : QObject(widgets.front())
    , m_owner(widgets.front())
    , m_rows(std::move(rows)) {
    for (QWidget* widget : widgets) {
        auto* copyAction = new QAction(QStringLiteral("Copiar"), widget);
        copyAction->setShortcut(QKeySequence::Copy);
        // Limited to the focused widget, so two tables in one window don't make Ctrl+C ambiguous.
        copyAction->setShortcutContext(Qt::WidgetShortcut);
        connect(copyAction, &QAction::triggered, this, &TableExport::copy);
        auto* saveAction = new QAction(saveCaption, widget);
        saveAction->setShortcut(QKeySequence::Save);
        saveAction->setShortcutContext(Qt::WidgetShortcut);
        connect(saveAction, &QAction::triggered, this, &TableExport::save);
        widget->addAction(copyAction);
        widget->addAction(saveAction);
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void TableExport::copy() const {
    QGuiApplication::clipboard()->setText(TableText::tsv(m_rows()));
}

void TableExport::save() const {
    const QString path = FileDialog::saveFileName(m_owner, saveCaption,
                                                  QDir::homePath() + QStringLiteral("/tabla.csv"),
                                                  QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        !MessageBox::question(saveCaption, QStringLiteral("El archivo %1 ya existe. ¿Reemplazarlo?")
                                               .arg(QDir::toNativeSeparators(path))))
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was. The chain stops at the first step that fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TableText::csv(m_rows())) < 0 ||
        !file.commit())
        MessageBox::critical(saveCaption,
                             QStringLiteral("No se pudo escribir el archivo %1: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}
