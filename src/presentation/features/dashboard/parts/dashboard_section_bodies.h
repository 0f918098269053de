#pragma once

#include <QList>
#include <QString>

#include <exception>
#include <functional>

class AppLocalizations;
class QWidget;

/// Where a card's list stands, and how to read it again after a failure.
struct DashboardListState {
    bool failed = false;
    bool hasValue = false;
    bool empty = true;
    std::function<void()> retry;
    std::exception_ptr failure;
};

/// The body of a card's list: the loader until the first list, the failure with its retry, the
/// empty view with `emptyIcon` and `emptyText`, or the tiles `makeTiles` gives, in a column.
QWidget *dashboardListBody(const DashboardListState &state, const QString &emptyIcon,
    const QString &emptyText, const AppLocalizations &l10n,
    const std::function<QList<QWidget *>()> &makeTiles);

/// The body of a card with nothing to list: the icon, faded, above the message.
QWidget *dashboardEmptyBody(const QString &icon, const QString &message);

/// The body of a card whose read failed: the message and, unless the read was refused, a retry
/// that reads it again.
QWidget *dashboardFailureBody(
    const AppLocalizations &l10n, std::function<void()> retry, const std::exception_ptr &failure);

/// The body of a card whose list is on its way: a small loader.
QWidget *dashboardLoadingBody();
