/*
 * Asks what to do with an activity that waits for confirmation, then carries out the answer.
 * showConfirmChipDialog turns the pressed button into a result code and the code into an optional
 * string; confirmFromChip waits for that string and either runs the completion flow or starts the
 * confirm action. Both are coroutines, so the widgets around them can go away while the dialog is
 * open.
 */
#include "presentation/features/calendar/widgets/activity_chip_confirm.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Dialog results for the two real choices. They must differ from each other and from 0, which the
// cancel button gives.
constexpr int kChipConfirmed = 10;
constexpr int kChipCompleted = 11;

} // namespace

QCoro::Task<std::optional<QString>> showConfirmChipDialog(
    QWidget *context, bool completionMode, QString projectName)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto *dialog = new ui::Dialog(
        completionMode ? texts::markAsCompleted(l10n) : texts::activityConfirm(l10n), context);
    dialog->setObjectName(u"confirmChipDialog"_s);
    if (!projectName.isEmpty())
        dialog->setMessage(projectName);
    // Completion mode offers two actions, confirm and complete, so cancelling moves to a close
    // icon in the title. Otherwise cancel is an ordinary button beside confirm.
    if (completionMode) {
        auto *close = new ui::IconButton(u"close"_s);
        close->setObjectName(u"confirmChipClose"_s);
        close->setToolTip(texts::cancel(l10n));
        QObject::connect(close, &ui::IconButton::clicked, dialog, [dialog] { dialog->reject(); });
        dialog->setTitleTrailing(close);
        dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Secondary, kChipConfirmed)
            ->setObjectName(u"confirmChipConfirm"_s);
        dialog
            ->addAction(texts::completeShort(l10n), ui::Dialog::ActionRole::Primary, kChipCompleted)
            ->setObjectName(u"confirmChipComplete"_s);
    } else {
        dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0)
            ->setObjectName(u"confirmChipCancel"_s);
        dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Primary, kChipConfirmed)
            ->setObjectName(u"confirmChipConfirm"_s);
    }
    auto answering = answerOf<std::optional<QString>>(
        dialog, [](const ui::Dialog &, int result) -> std::optional<QString> {
            if (result == kChipConfirmed)
                return QString::fromUtf16(kChipConfirm);
            if (result == kChipCompleted)
                return QString::fromUtf16(kChipComplete);
            // Any other result, such as 0 from cancel or the rejection from the close icon, counts
            // as no answer.
            return std::nullopt;
        });
    co_return co_await std::move(answering);
}

// The activity is taken by value, so the coroutine keeps its own copy across the waits. The scope
// is a reference and must outlive them.
QCoro::Task<> confirmFromChip(QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    // The widget can be destroyed while the dialog is open. After the wait the code goes through
    // this pointer, which is then null, and not through context.
    QPointer<QWidget> view = context;
    const QString projectName = activity.project ? activity.project->name() : QString();
    const std::optional<QString> answer
        = co_await showConfirmChipDialog(context, !activity.typeTracksTime, projectName);
    if (!answer || !view)
        co_return;
    if (*answer == QString::fromUtf16(kChipComplete)) {
        co_await runActivityCompletionFlow(activity, view, scope);
        co_return;
    }
    // This action is not awaited, so the lambdas take copies of the id and the guarded pointer
    // instead of referring to this coroutine's variables.
    runActivityAction(view, scope,
        [id = activity.id](
            ActivityActionsNotifier &actions) { return actions.confirmActivity(id); },
        { .done = [view] {
            SnackBarHelper::show(view, texts::activityConfirmedSuccess(AppLocalizations::of(view)));
        } });
}
