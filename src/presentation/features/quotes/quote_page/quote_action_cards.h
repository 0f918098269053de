#pragma once

#include <QList>

struct Quote;

/// What the quote page's action panel offers.
enum class QuoteAction {
    MarkAccepted,
    SendToClient,
    SubmitForApproval,
    Approve,
    Reject,
    Delete,
    CreateOrder,
    CancelAcceptance,
    Share,
};

/// What the signed-in member may do and whether the company's deposit rule holds an order back.
struct QuoteActionRights {
    bool canApprove = false;
    bool canEdit = false;
    // The company enforces the deposit before the order and this quote's deposit is unpaid: the
    // order is still offered, and asks before it goes ahead without the deposit.
    bool depositBlocksOrder = false;
};

/// The panel's actions in their order, for the quote's status, its approval flags and the
/// member's rights. Accepting a quote that awaits internal approval needs the approval right;
/// each action is offered once.
[[nodiscard]] QList<QuoteAction> quoteActionsFor(const Quote &quote, QuoteActionRights rights);

/// A draft or superseded quote heads its actions with "Choose an action".
[[nodiscard]] bool quoteActionsHaveHeading(const Quote &quote);
