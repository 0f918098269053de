/*
 * Edits lists of table column settings by changing a copy and returning it, so the caller's list
 * stays untouched. Moving and resetting renumber `order` from the list positions; toggling keeps
 * the numbers.
 */
#include "presentation/common/projects/project_table_column_order.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QList<ProjectTableColumnPref> numberedColumns(QList<ProjectTableColumnPref> columns)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        columns[i].order = i;
    return columns;
}

} // namespace

QList<ProjectTableColumnPref> withColumnMoved(
    const QList<ProjectTableColumnPref> &columns, int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= columns.size())
        return columns;
    QList<ProjectTableColumnPref> moved = columns;
    const ProjectTableColumnPref column = moved.takeAt(oldIndex);
    // Taking the column out shifts the later ones left. With A B C D, moving 0 to 3 gives target 2
    // and B C A D, while moving 3 to 1 keeps 1 and gives A D B C.
    const int target = newIndex > oldIndex ? newIndex - 1 : newIndex;
    // The size is that of the shortened list, so the largest target appends.
    moved.insert(std::clamp<qsizetype>(target, 0, moved.size()), column);
    return numberedColumns(std::move(moved));
}

QList<ProjectTableColumnPref> withColumnVisibilityToggled(
    const QList<ProjectTableColumnPref> &columns, const QString &key)
{
    QList<ProjectTableColumnPref> toggled = columns;
    for (ProjectTableColumnPref &column : toggled) {
        if (column.key == key)
            column.visible = !column.visible;
    }
    return toggled;
}

QList<ProjectTableColumnPref> withDefaultColumnVisibility(
    const QList<ProjectTableColumnPref> &columns)
{
    static const QSet<QString> shown { u"code"_s, u"title"_s, u"client"_s, u"stage"_s,
        u"priority"_s, u"total_value"_s, u"deadline"_s };
    QList<ProjectTableColumnPref> reset = columns;
    for (ProjectTableColumnPref &column : reset)
        column.visible = shown.contains(column.key);
    return numberedColumns(std::move(reset));
}
