#pragma once

#include "data/models/projects/project_table_column_pref.h"

#include <QList>
#include <QString>

/// The columns with one moved, the new index counted before it is taken out (as a reorderable
/// list reports it), numbered 0, 1, 2 and so on in their new order. An old index outside the
/// list changes nothing.
QList<ProjectTableColumnPref> withColumnMoved(
    const QList<ProjectTableColumnPref> &columns, int oldIndex, int newIndex);

/// The columns with `key` shown when it was hidden and hidden when it was shown.
QList<ProjectTableColumnPref> withColumnVisibilityToggled(
    const QList<ProjectTableColumnPref> &columns, const QString &key);

/// The columns in the same order with the default choice shown: code, title, client, stage,
/// priority, total value and deadline; numbered from 0.
QList<ProjectTableColumnPref> withDefaultColumnVisibility(
    const QList<ProjectTableColumnPref> &columns);
