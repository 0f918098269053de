/*
 * Offers to move the activities that follow a rescheduled one: it fetches a preview, asks in a
 * dialog and applies the plan if the user agrees. A result of false means that nothing was applied
 * here, either because there was nothing to offer or because the user skipped the followers. True
 * means that the flow ended here: applied, failed with a message, dismissed, or its view
 * destroyed. The view can go away during each wait, so it is held in a QPointer and tested after
 * every one.
 */
#include "presentation/features/calendar/widgets/cascade_reschedule_flow.h"

#include "core/errors/error_messages.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/route_stop.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/calendar/calendar_repository.h"
#include "data/repositories/calendar/calendar_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_updates.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/calendar/widgets/calendar_date_text.h"

#include "state/container.h"
#include "ui/button.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both codes differ from QDialog's Rejected (0) and Accepted (1), so closing the dialog in another
// way leaves the answer at Dismissed.
constexpr int kApply = 10;
constexpr int kSkip = 11;
const QString kKeepGaps = u"preserve_gaps"_s;

// Dismissed and Skip are kept apart because they end in opposite results: true for Dismissed,
// false for Skip.
enum class CascadeAnswer { Dismissed, Skip, Apply };

QString apiDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

QLabel *wrapped(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QString followerLine(const CascadeChange &change)
{
    const QString name = change.label.isEmpty() ? change.type : change.label;
    // A change without a new date, or with the same one, is listed by name alone, as an arrow
    // would show no move.
    if (change.newDate.isEmpty() || change.newDate == change.oldDate)
        return u"• "_s + name;
    return u"• %1: %2 → %3"_s.arg(name, change.oldDate, change.newDate);
}

QCoro::Task<CascadeAnswer> askCascade(
    QWidget *context, const CascadePlan &plan, QString typeName, QDate newDate)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::cascadeTitle(l10n), context);
    dialog->setObjectName(u"cascadeDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QString date = calendarDateText(l10n, newDate, u"yMMMd"_s);
    dialog->contentLayout()->addWidget(wrapped(texts::cascadeQuestion(l10n, typeName, date)));
    dialog->contentLayout()->addWidget(wrapped(texts::cascadeModeKeepGaps(l10n)));
    for (const CascadeChange &change : plan.changes)
        dialog->contentLayout()->addWidget(wrapped(followerLine(change)));
    if (!plan.skipped.isEmpty())
        dialog->contentLayout()->addWidget(wrapped(texts::cascadeLockedHeader(l10n)));
    for (const CascadeChange &change : plan.skipped)
        dialog->contentLayout()->addWidget(wrapped(followerLine(change)));
    dialog->addAction(texts::cascadeSkip(l10n), ui::Dialog::ActionRole::Secondary, kSkip)
        ->setObjectName(u"cascadeSkip"_s);
    dialog->addAction(texts::cascadeApply(l10n), ui::Dialog::ActionRole::Primary, kApply)
        ->setObjectName(u"cascadeApply"_s);
    // The dialog deletes itself on closing, so the answer lives in storage shared by the handler
    // and this coroutine and can still be read after the wait.
    auto answer = std::make_shared<CascadeAnswer>(CascadeAnswer::Dismissed);
    QObject::connect(dialog, &QDialog::finished, dialog, [answer](int result) {
        if (result == kApply)
            *answer = CascadeAnswer::Apply;
        else if (result == kSkip)
            *answer = CascadeAnswer::Skip;
    });
    // open returns at once and the event loop keeps running; the coroutine is what waits for the
    // closing.
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *answer;
}

} // namespace

QString cascadeTypeName(const ScheduledActivity &activity)
{
    // The type's English name, as the route stops give it.
    return routeStopTitle(activity.type);
}

// The activity, date and time are taken by value because the caller's objects may be gone after
// the first wait. The scope is a reference and must outlive the whole flow.
QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget *context,
    QDate newDate, std::optional<QString> newTime, state::Container &scope)
{
    // Clearing wins over a time passed along with it: the request then carries no time.
    if (clearTime)
        newTime.reset();
    // Only a changed date can lead to an offer. A first scheduling, or a change of the time alone,
    // returns before any preview is requested.
    if (!activity.scheduledDate)
        co_return false;
    if (QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate) == newDate)
        co_return false;
    QPointer<QWidget> view = context;
    // The same request goes to the preview and to the apply, so what is applied rests on the terms
    // the user was shown.
    CascadeRequest request { apiDate(newDate), newTime, kKeepGaps, true, {} };
    const auto plan = co_await rescheduleCascadePreview(scope, activity.id, request);
    if (!view)
        co_return true;
    if (!plan || !plan->hasFollowers())
        co_return false;
    const CascadeAnswer answer
        = co_await askCascade(view, *plan, cascadeTypeName(activity), newDate);
    // This test comes before the apply, so neither a vanished view nor a dismissed dialog moves
    // anything.
    if (!view || answer == CascadeAnswer::Dismissed)
        co_return true;
    if (answer == CascadeAnswer::Skip)
        co_return false;
    const CascadeApplyResult applied = co_await rescheduleCascadeApply(scope, activity.id, request);
    // The apply has already returned by now; without a view only its message is dropped.
    if (!view)
        co_return true;
    const AppLocalizations l10n = AppLocalizations::of(view);
    // The added one is the rescheduled activity itself: 3 followers are reported as 4.
    if (applied.success)
        SnackBarHelper::showSuccess(
            view, texts::cascadeRescheduledCount(l10n, applied.appliedFollowers + 1));
    else
        SnackBarHelper::showError(view, applied.errorMessage.value_or(texts::errorOccurred(l10n)));
    // A failed apply returns true as well, its error having been shown above.
    co_return true;
}
