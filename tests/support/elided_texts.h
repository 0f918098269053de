#pragma once

#include "presentation/common/audit/elided_line.h"
#include "presentation/common/tables/table_cell_text.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include <QStringList>
#include <QWidget>

namespace testsupport {

/// The table texts of at most `longest` characters shown in `window` cut with an ellipsis (whole
/// in their tooltip): the cells a table row paints, its text cells and the headings. Each as the
/// whole text and what is shown of it. Where a list has its room, a number, an amount, a date, a
/// name or a heading shows whole; a longer text, a project's title, may still be cut.
inline QStringList elidedTableTexts(QWidget *window, int longest)
{
    QStringList elided;
    const auto cut = [&](const QString &whole, const QString &shown) {
        if (whole.size() <= longest && shown != whole)
            elided << QStringLiteral("\"%1\" shown as \"%2\"").arg(whole, shown);
    };
    for (const VirtualTableRow *row : window->findChildren<VirtualTableRow *>()) {
        if (!row->isVisibleTo(window))
            continue;
        for (int column = 0; column < row->cellCount(); ++column) {
            // A column the row gave up shows nothing, and is no cut text.
            if (row->paintsCell(column) && !row->cellRect(column).isEmpty())
                cut(row->cellText(column), row->shownCellText(column));
        }
    }
    for (const TableCellText *cell : window->findChildren<TableCellText *>()) {
        if (cell->isVisibleTo(window))
            cut(cell->text(), cell->shownText());
    }
    for (const ElidedLine *line : window->findChildren<ElidedLine *>()) {
        if (line->isVisibleTo(window))
            cut(line->fullText(), line->text());
    }
    return elided;
}

} // namespace testsupport
