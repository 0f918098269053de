#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"

#include "core/errors/error_messages.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/route_stop.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_updates.h"
#include "presentation/common/calendar/forms/cascade_reschedule_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kKeepGaps = u"preserve_gaps"_s;

QString apiDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

} // namespace

QString cascadeTypeName(const ScheduledActivity &activity)
{
    // The type's English name, as the route stops give it.
    return activityTypeEnglishName(activity.type);
}

QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget *context,
    QDate newDate, std::optional<QString> newTime, state::Container &scope)
{
    if (clearTime)
        newTime.reset();
    if (!activity.scheduledDate)
        co_return false;
    if (QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate) == newDate)
        co_return false;
    QPointer<QWidget> view = context;
    CascadeRequest request { apiDate(newDate), newTime, kKeepGaps, true, {} };
    const auto plan = co_await rescheduleCascadePreview(scope, activity.id, request);
    if (!view)
        co_return true;
    if (!plan || !plan->hasFollowers())
        co_return false;
    const CascadeQuestion question { activity.id, cascadeTypeName(activity), newDate, newTime };
    const std::optional<CascadeRescheduleResult> answer
        = co_await showCascadeRescheduleDialog(view, scope, question, *plan);
    if (!view || !answer)
        co_return true;
    if (!answer->apply)
        co_return false;
    request.mode = answer->mode;
    request.includeConfirmedIds = answer->includeConfirmedIds;
    request.dryRun = false;
    const CascadeApplyResult applied = co_await rescheduleCascadeApply(scope, activity.id, request);
    if (!view)
        co_return true;
    const AppLocalizations l10n = AppLocalizations::of(view);
    if (applied.success)
        SnackBarHelper::showSuccess(
            view, texts::cascadeRescheduledCount(l10n, applied.appliedFollowers + 1));
    else
        SnackBarHelper::showError(view, applied.errorMessage.value_or(texts::errorOccurred(l10n)));
    co_return true;
}
