/*
 * Turns a ticket's status, priority and category into a localised label, for status and priority
 * together with a colour and an icon name. The three functions keep no state and share one
 * pattern: a switch returns for the listed values, while the last enumerator breaks out to the
 * return below it. That return also answers for a value outside the enumerators, such as a number
 * cast to the enum.
 */
#include "presentation/features/support/detail/ticket_labels.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"

using namespace Qt::StringLiterals;

namespace ticketlabels {

// The icon is the same circle for each status, so the label and the colour alone tell two statuses
// apart.
TicketLook status(TicketStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case TicketStatus::Open:
        return { texts::statusOpen(l10n), argb(fixedcolors::kBlue500), u"circle"_s };
    case TicketStatus::InProgress:
        return { texts::activityStatusInProgress(l10n), argb(fixedcolors::kAmber700), u"circle"_s };
    case TicketStatus::WaitingCustomer:
        return { texts::statusWaitingOnYou(l10n), argb(fixedcolors::kPurple500), u"circle"_s };
    case TicketStatus::WaitingInternal:
        return { texts::statusPendingReview(l10n), argb(fixedcolors::kOrange500), u"circle"_s };
    case TicketStatus::Resolved:
        return { texts::statusResolved(l10n), argb(fixedcolors::kGreen500), u"circle"_s };
    case TicketStatus::Closed:
        break;
    }
    // Closed arrives here through its break; a status without a case of its own would read as
    // closed too.
    return { texts::closed(l10n), argb(fixedcolors::kGrey500), u"circle"_s };
}

// Each priority has an icon of its own, so the level can be told without its colour.
TicketLook priority(TicketPriority priority, const AppLocalizations &l10n)
{
    switch (priority) {
    case TicketPriority::Low:
        return { texts::low(l10n), argb(fixedcolors::kGrey500), u"arrow_downward"_s };
    case TicketPriority::Medium:
        return { texts::projectPriorityMedium(l10n), argb(fixedcolors::kBlue500), u"remove"_s };
    case TicketPriority::High:
        return { texts::high(l10n), argb(fixedcolors::kOrange500), u"arrow_upward"_s };
    case TicketPriority::Urgent:
        break;
    }
    // Urgent ends here, so an unlisted value would show as the most pressing level.
    return { texts::urgent(l10n), argb(fixedcolors::kRed500), u"priority_high"_s };
}

QString category(TicketCategory category, const AppLocalizations &l10n)
{
    switch (category) {
    case TicketCategory::Technical:
        return texts::categoryTechnical(l10n);
    case TicketCategory::Billing:
        return texts::categoryBilling(l10n);
    case TicketCategory::FeatureRequest:
        return texts::categoryFeatureRequest(l10n);
    case TicketCategory::BugReport:
        return texts::categoryBugReport(l10n);
    case TicketCategory::Account:
        return texts::account(l10n);
    case TicketCategory::General:
        return texts::categoryGeneral(l10n);
    case TicketCategory::Other:
        break;
    }
    return texts::accountTypeOther(l10n);
}

} // namespace ticketlabels
