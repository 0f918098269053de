/*
 * Loads the signed-in user's table columns and writes each change back. A reorder or a visibility
 * toggle works on the list now held, shows the result at once and hands it to persist, which swaps
 * in the list the backend answers with. A reset starts from a fresh read instead. Failures of
 * these requests end in the state, the log or the shared feedback rather than with the caller.
 */
#include "presentation/common/projects/project_table_columns_provider.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/identity/user_preferences_datasource_provider.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/projects/project_table_column_order.h"
#include "presentation/common/session/signed_in_user_provider.h"

using namespace Qt::StringLiterals;

// Watching the user id runs this again when another user signs in. A failed read is not caught
// here, unlike in refresh.
QCoro::Task<QList<ProjectTableColumnPref>> ProjectTableColumns::build()
{
    // Kept: no reads(...). The user's own preferences change only through this holder, which
    // publishes what the backend stored; no change notice names them.
    if (!watch(signedInUserIdProvider))
        co_return QList<ProjectTableColumnPref>();
    const auto source = read(userPreferencesDataSourceProvider);
    auto fetching = source->getProjectTableColumns();
    co_return co_await std::move(fetching);
}

QCoro::Task<void> ProjectTableColumns::reorder(int oldIndex, int newIndex)
{
    // Without a list to work on, as before the first load has ended, there is nothing to move and
    // nothing is sent.
    const auto columns = state().valueOrNull();
    if (!columns)
        co_return;
    QList<ProjectTableColumnPref> moved = withColumnMoved(*columns, oldIndex, newIndex);
    // The list is shown first and given away second: after the move into persist, `moved` could no
    // longer be relied on.
    setData(moved);
    co_await persist(std::move(moved));
}

QCoro::Task<void> ProjectTableColumns::toggleVisibility(QString key)
{
    const auto columns = state().valueOrNull();
    if (!columns)
        co_return;
    QList<ProjectTableColumnPref> toggled = withColumnVisibilityToggled(*columns, key);
    setData(toggled);
    co_await persist(std::move(toggled));
}

QCoro::Task<void> ProjectTableColumns::refresh()
{
    setState(state().asLoading());
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto fetching = source->getProjectTableColumns();
        QList<ProjectTableColumnPref> columns = co_await std::move(fetching);
        setData(std::move(columns));
    } catch (...) {
        setError(std::current_exception());
    }
}

QCoro::Task<void> ProjectTableColumns::resetToDefaults()
{
    // The stored list is read again rather than taken from the state, so a reset also works while
    // the state holds an error.
    QList<ProjectTableColumnPref> stored;
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto fetching = source->getProjectTableColumns();
        stored = co_await std::move(fetching);
    } catch (...) {
        logIgnoredFailure(u"Resetting the project table columns"_s, std::current_exception());
        co_return;
    }
    QList<ProjectTableColumnPref> reset = withDefaultColumnVisibility(stored);
    setData(reset);
    co_await persist(std::move(reset));
}

QCoro::Task<void> ProjectTableColumns::persist(QList<ProjectTableColumnPref> columns)
{
    try {
        const auto source = read(userPreferencesDataSourceProvider);
        auto storing = source->updateProjectTableColumns(std::move(columns));
        QList<ProjectTableColumnPref> stored = co_await std::move(storing);
        // The holder may be gone once the store has ended; then neither its state nor its ref may
        // be touched, and the outcome goes untold.
        if (!mounted())
            co_return;
        setData(std::move(stored));
        ref().notifier(autoSaveFeedbackProvider)->saved();
    } catch (...) {
        if (!mounted())
            co_return;
        const std::exception_ptr failure = std::current_exception();
        setError(failure);
        ref().notifier(autoSaveFeedbackProvider)->failed(friendlyErrorMessage(failure));
    }
}
