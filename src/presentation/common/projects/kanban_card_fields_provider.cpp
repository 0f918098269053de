/*
 * Keeps the field list in the notifier's state and sends changes to the preferences data source. A
 * toggle or move edits the current value, publishes the result, then hands it to `persist`, which
 * publishes the store's answer or its error. A reset takes the same path but starts from a freshly
 * fetched list.
 */
#include "presentation/common/projects/kanban_card_fields_provider.h"

#include "core/errors/error_messages.h"
#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/identity/user_preferences_datasource_provider.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/projects/kanban_card_field_order.h"
#include "presentation/common/session/signed_in_user_provider.h"

QCoro::Task<QList<KanbanCardFieldPref>> KanbanCardFields::build()
{
    // Kept: no reads(...). The user's own preferences change only through this holder, which
    // publishes what the backend stored; no change notice names them.
    if (!watch(signedInUserIdProvider))
        co_return QList<KanbanCardFieldPref>();
    const auto source = read(userPreferencesDataSourceProvider);
    auto fetching = source->getKanbanCardFields();
    co_return co_await std::move(fetching);
}

QCoro::Task<void> KanbanCardFields::refresh()
{
    setState(state().asLoading());
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto fetching = source->getKanbanCardFields();
        QList<KanbanCardFieldPref> fields = co_await std::move(fetching);
        setData(std::move(fields));
    } catch (...) {
        // The failure ends up in the state and does not reach whoever awaits the refresh.
        setError(std::current_exception());
    }
}

QCoro::Task<void> KanbanCardFields::resetToDefaults()
{
    // Fetching first lets a reset work even when the state holds no value, where a toggle or move
    // would stop.
    setState(state().asLoading());
    QList<KanbanCardFieldPref> stored;
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto fetching = source->getKanbanCardFields();
        stored = co_await std::move(fetching);
    } catch (...) {
        setError(std::current_exception());
        // Going on from here would store the still empty `stored` as the user's list.
        co_return;
    }
    QList<KanbanCardFieldPref> shown = withEveryFieldShown(stored);
    setData(shown);
    co_await persist(std::move(shown));
}

QCoro::Task<void> KanbanCardFields::toggleVisibility(QString key)
{
    const auto fields = state().valueOrNull();
    // Without a loaded list there is nothing to edit, and storing a guess could overwrite the real
    // one.
    if (!fields)
        co_return;
    QList<KanbanCardFieldPref> toggled = withFieldVisibilityToggled(*fields, key);
    setData(toggled);
    co_await persist(std::move(toggled));
}

QCoro::Task<void> KanbanCardFields::reorderInZone(QString zone, int oldIndex, int newIndex)
{
    const auto fields = state().valueOrNull();
    if (!fields)
        co_return;
    std::optional<QList<KanbanCardFieldPref>> moved
        = withFieldMovedInZone(*fields, zone, oldIndex, newIndex);
    if (!moved)
        co_return;
    // Publishes a copy first, because the next line moves the list away.
    setData(*moved);
    co_await persist(std::move(*moved));
}

// Ends every change: the list is taken by value, so the coroutine owns it while the store is
// pending.
QCoro::Task<void> KanbanCardFields::persist(QList<KanbanCardFieldPref> fields)
{
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto storing = source->updateKanbanCardFields(std::move(fields));
        QList<KanbanCardFieldPref> stored = co_await std::move(storing);
        // The holder may be gone once the wait ends; the list is stored by then, but state and
        // feedback are left alone.
        if (!mounted())
            co_return;
        setData(std::move(stored));
        ref().notifier(autoSaveFeedbackProvider)->saved();
    } catch (...) {
        if (!mounted())
            co_return;
        // Captured once, so the state and the feedback message report the same failure.
        const std::exception_ptr failure = std::current_exception();
        setError(failure);
        ref().notifier(autoSaveFeedbackProvider)->failed(friendlyErrorMessage(failure));
    }
}
