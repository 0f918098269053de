#pragma once

#include "state/async_value.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

/// Where a card's list stands, and how to read it again after a failure.
struct DashboardListState {
    /// Names the views of its failure (`<name>Area`, `<name>Error`).
    QString name;
    bool loading = false;
    bool failed = false;
    bool hasValue = false;
    bool empty = true;
    std::function<void()> retry;
    std::exception_ptr failure;
};

/// Where the list `value` stands.
template <typename T>
DashboardListState dashboardListState(
    const state::AsyncValue<QList<T>> &value, const QString &name, std::function<void()> retry)
{
    return { .name = name,
        .loading = value.isLoading(),
        .failed = value.hasError(),
        .hasValue = value.hasValue(),
        .empty = value.valueOr({}).isEmpty(),
        .retry = std::move(retry),
        .failure = value.error() };
}

/// The body of a card's list: the loader until the first list and while a failed one is read
/// again, the failure with its retry, the empty view with `emptyIcon` and `emptyText`, or the
/// tiles `makeTiles` gives, in a column. A reload keeps the tiles shown until its answer.
QWidget *dashboardListBody(const DashboardListState &state, const QString &emptyIcon,
    const QString &emptyText, const std::function<QList<QWidget *>()> &makeTiles);

/// The body of a card with nothing to list: the icon, faded, above the message.
QWidget *dashboardEmptyBody(const QString &icon, const QString &message);

/// The body of a card whose read failed: the failure in the user's words, in the small form,
/// and, unless the read was refused, a retry that reads it again. Its views are named as a
/// `HolderArea` named `name`.
QWidget *dashboardFailureBody(
    const QString &name, std::function<void()> retry, const std::exception_ptr &failure);

/// The body of a card whose list is on its way: a small loader.
QWidget *dashboardLoadingBody();
