#pragma once

#include "presentation/common/widgets/tables/virtual_table.h"

#include <QLabel>

#include <algorithm>

namespace testsupport {

/// The built row of `table` that shows `text` in one of its cells, or -1: rows whose order is a
/// tie (records made within one instant) are found by what they show.
inline int tableRowShowing(const VirtualTable &table, const QString &text)
{
    for (const int row : table.builtRows()) {
        const QList<QLabel *> cells = table.rowWidget(row)->findChildren<QLabel *>();
        if (std::any_of(cells.begin(), cells.end(),
                [&](const QLabel *cell) { return cell->text() == text; }))
            return row;
    }
    return -1;
}

} // namespace testsupport
