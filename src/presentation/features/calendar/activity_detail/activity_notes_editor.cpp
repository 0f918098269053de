/*
 * Runs the editing of an activity's notes and of its project's note as coroutines. Both flows
 * loop: ask for the text, save it through the activity actions notifier, and on a refusal ask
 * again with the typed text. A flow ends when the editor is closed, the text is unchanged, the
 * save succeeds or the calling widget is gone.
 */
#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/notes_dialog.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> askActivityNotes(QWidget *context, QString current)
{
    co_return co_await askNotes(context, std::move(current),
        { .name = u"activityNotes"_s, .hint = texts::notesHint(AppLocalizations::of(context)) });
}

QCoro::Task<> openEditNotesDialog(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    // The coroutine is suspended while the editor is open and while saving; the widget may be
    // destroyed meanwhile, so it is checked after each wait.
    QPointer<QWidget> view = context;
    const QString current = activity.notes.value_or(QString());
    // A refused save opens the editor again on what the user typed, never on the stored notes.
    QString draft = current;
    while (view) {
        const std::optional<QString> edited = co_await askActivityNotes(view, draft);
        // Compared with the stored notes, not with `draft`: after a refusal the same text can be
        // sent again, while going back to the stored text ends without saving. Trimming keeps
        // stored " call first " from differing from an untouched "call first".
        if (!edited || !view || *edited == current.trimmed())
            co_return;
        const auto actions = scope.notifier(activityActionsProvider);
        auto saving
            = awaitAction(view, actions->updateActivityNotes(activity.id, *edited, std::nullopt));
        if (co_await std::move(saving)) {
            // The save has succeeded even when the widget is gone; then just the message is left
            // out.
            if (view)
                showFieldStepOutcome(
                    view, scope, activity.id, texts::notesUpdated(AppLocalizations::of(view)));
            co_return;
        }
        draft = *edited;
    }
}

QCoro::Task<> openEditProjectNoteDialog(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    if (!activity.projectId)
        co_return;
    QPointer<QWidget> view = context;
    const QString projectId = *activity.projectId;
    // Trimmed once here, so the comparison below needs no trimming. A project id without a loaded
    // project starts from an empty text.
    const QString current = activity.project
        ? activity.project->description.value_or(QString()).trimmed()
        : QString();
    // A refused save opens the editor again on what the user typed.
    QString draft = current;
    while (view) {
        const std::optional<QString> edited = co_await askNotes(view, draft,
            { .name = u"projectNote"_s, .hint = texts::notesHint(AppLocalizations::of(view)) });
        // An emptied note is still an engaged value: "" differs from a stored "x" and is saved,
        // clearing the note.
        if (!edited || !view || *edited == current)
            co_return;
        const auto actions = scope.notifier(activityActionsProvider);
        auto saving
            = awaitAction(view, actions->updateProjectNote(activity.id, projectId, *edited));
        if (co_await std::move(saving)) {
            if (view)
                showFieldStepOutcome(
                    view, scope, activity.id, texts::notesUpdated(AppLocalizations::of(view)));
            co_return;
        }
        draft = *edited;
    }
}
