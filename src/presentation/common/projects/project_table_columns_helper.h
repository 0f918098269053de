#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/projects/project.h"
#include "data/models/projects/project_table_column_pref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class AppLocalizations;
class QWidget;

/// What a table column compares when it sorts: a text, a whole number (positions and dates in
/// microseconds) or an amount.
using ProjectColumnSortValue = std::variant<QString, qint64, double>;

/// The columns the table shows while the user's choice is loading or has failed.
const QStringList &defaultProjectTableColumns();

/// The keys of the visible columns in the order received; the default columns without a list.
QStringList visibleProjectTableColumns(const std::optional<QList<ProjectTableColumnPref>> &prefs);

/// The header text of a column; an unknown key is its own header.
QString projectColumnLabel(const AppLocalizations &l10n, const QString &key);

/// The value the table compares for this column and project.
ProjectColumnSortValue projectColumnSortValue(
    const AppLocalizations &l10n, const QString &key, const Project &project);

/// Negative, zero or positive as `a` goes before, with or after `b` in ascending order.
int compareProjectColumnSortValues(
    const ProjectColumnSortValue &a, const ProjectColumnSortValue &b);

/// Day, month and year without leading zeros ("5/3/2024"); "—" without a date.
QString formatProjectTableDate(const std::optional<DateTime> &date);

/// The text naming the project's assigned user, "—" when none.
QString assignedUserText(const Project &project);

/// How the table's rows are sorted: by a column among the visible ones, or as grouped.
struct ProjectTableSort {
    std::optional<QString> key;
    bool ascending = true;
};

/// The rows in table order. The sort applies only when its column is visible, and not to the
/// total value while money is hidden.
QList<Project> sortProjectTableRows(const AppLocalizations &l10n, QList<Project> rows,
    const ProjectTableSort &sort, const QStringList &visibleKeys, bool showMoney);

/// The table cell of a column; a click on it runs `onTap`.
QWidget *projectColumnCell(const AppLocalizations &l10n, const QString &key, const Project &project,
    bool showMoney, const std::function<QString(double)> &formatMoney,
    const std::function<void()> &onTap);
