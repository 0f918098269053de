/*
 * Tells whether an activity's completion calls for the customer's signature, and collects one in a
 * bottom sheet. The check waits for the calendar settings and holds the activity's type against
 * them. The collector puts a signature card into the sheet and waits for the sheet to finish; the
 * card's save callback stores the signature first and then closes the sheet with its own code,
 * which tells a saved signature from a dismissal.
 */
#include "presentation/common/calendar/completion_signature.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/app_clock.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/theme.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Differs from 0 and 1, the usual dialog codes for rejected and accepted, so no ordinary close
// passes for a saved signature.
constexpr int kSignatureSaved = 10;

} // namespace

// The activity is taken by value because it is read after the wait, when the caller's own may be
// gone.
QCoro::Task<bool> companyAsksSignatureOnCompletion(
    state::Container &scope, ScheduledActivity activity)
{
    try {
        const auto companySettings = calendarSettingsProvider(QString());
        const CalendarSettings settings = co_await readProviderFuture(scope, companySettings);
        co_return signaturePromptAppliesTo(settings.signaturePromptTypes, activity.typeKeyOrName());
    } catch (...) {
        // Unknown settings ask rather than let the signature go uncollected.
        co_return true;
    }
}

QCoro::Task<bool> collectCompletionSignature(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return false;
    auto *content = new QWidget;
    content->setObjectName(u"completionSignature"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, content, 0.6);
    sheet->setObjectName(u"completionSignatureSheet"_s);
    CustomerSignatureCard::Args args;
    // Signed now, shown as the page shows times: in the zone the user reads them in.
    args.zone = scope.read(companyTimezoneProvider);
    args.clock = scope.read(appClockProvider);
    args.canCollect = true;
    args.captureOnOpen = true;
    if (activity.project && activity.project->client)
        args.defaultCustomerName = activity.project->client->name;
    const QString activityId = activity.id;
    // A save that fails is reported by the card, which keeps the drawing for another try.
    args.onSave = [&scope, activityId, sheet](QString dataUrl, QString name) -> QCoro::Task<> {
        const auto actions = scope.notifier(activityActionsProvider);
        // A failed save throws here and skips the `done` below, so the sheet stays open.
        co_await actions->saveSignature(activityId, name, dataUrl);
        // The user may have closed the sheet while the save was running.
        if (sheet)
            sheet->done(kSignatureSaved);
    };
    column->addWidget(new CustomerSignatureCard(std::move(args)));
    auto answering = answerOf<int>(sheet.data(), finishedCode);
    co_return co_await std::move(answering) == kSignatureSaved;
}
