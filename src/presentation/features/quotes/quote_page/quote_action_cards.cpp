#include "presentation/features/quotes/quote_page/quote_action_cards.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"

namespace {

void offer(QList<QuoteAction> &actions, QuoteAction action)
{
    if (!actions.contains(action))
        actions.append(action);
}

} // namespace

bool quoteActionsHaveHeading(const Quote &quote)
{
    return quote.status == QuoteStatus::Draft || quote.status == QuoteStatus::Superseded;
}

QList<QuoteAction> quoteActionsFor(const Quote &quote, QuoteActionRights rights)
{
    const QuoteStatus status = quote.status;
    const bool pending = quote.isPendingApproval;
    const bool mayAccept = !pending || rights.canApprove;
    QList<QuoteAction> actions;
    if (status == QuoteStatus::Draft) {
        if (mayAccept)
            offer(actions, QuoteAction::MarkAccepted);
        offer(actions, QuoteAction::SendToClient);
        if (!quote.isApproved)
            offer(actions, QuoteAction::SubmitForApproval);
    }
    if (status == QuoteStatus::Superseded) {
        offer(actions, QuoteAction::SendToClient);
        if (mayAccept)
            offer(actions, QuoteAction::MarkAccepted);
    }
    if (pending && rights.canApprove) {
        offer(actions, QuoteAction::Approve);
        offer(actions, QuoteAction::Reject);
    }
    if ((pending || status == QuoteStatus::Sent) && mayAccept)
        offer(actions, QuoteAction::MarkAccepted);
    if ((status == QuoteStatus::Draft || pending || status == QuoteStatus::Sent) && rights.canEdit)
        offer(actions, QuoteAction::Delete);
    if (status == QuoteStatus::Accepted || status == QuoteStatus::Sent)
        offer(actions, QuoteAction::CreateOrder);
    // A paid deposit holds the acceptance: the client paid on it.
    if (status == QuoteStatus::Accepted && !isDepositPaid(quote))
        offer(actions, QuoteAction::CancelAcceptance);
    offer(actions, QuoteAction::Share);
    return actions;
}
