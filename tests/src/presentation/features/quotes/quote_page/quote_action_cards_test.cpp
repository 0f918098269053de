/*
 * Checks which action cards a quote offers, and when they get a heading, with no window or backend
 * involved. Each table row holds a quote's state, the user's rights and the list expected; the
 * parameterised test builds a Quote from the row and compares the answer of quoteActionsFor with
 * that list. The comparison covers the order as well as the members. A separate test takes four
 * statuses through quoteActionsHaveHeading.
 */
#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_page/quote_action_cards.h"

#include <gtest/gtest.h>

namespace quoteactioncardstest {

using A = QuoteAction;

// Rows are filled by position, so the three flags in the middle are told apart by their order
// alone; a new field belongs at the end, with a default.
struct VisibilityCase {
    // Becomes part of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char *name;
    QuoteStatus status;
    bool pending;
    bool approved;
    bool hasOrder;
    QuoteActionRights rights;
    QList<QuoteAction> actions;
    // Defaulted, so that only the row about a paid deposit has to give it.
    bool depositPaid = false;
};

class QuoteActionVisibility : public testing::TestWithParam<VisibilityCase> { };

TEST_P(QuoteActionVisibility, FollowsStatusFlagsRightsAndTheDepositRule)
{
    const VisibilityCase &c = GetParam();
    Quote quote;
    quote.status = c.status;
    quote.isPendingApproval = c.pending;
    quote.isApproved = c.approved;
    // An empty summary is enough to make the quote an ordered one. The row "acceptedWithOrder"
    // expects the same list as "accepted": an order does not take the creation card away.
    if (c.hasOrder)
        quote.orders.append(OrderSummary {});
    quote.depositPaid = c.depositPaid;
    EXPECT_EQ(quoteActionsFor(quote, c.rights), c.actions);
}

constexpr QuoteActionRights kEditor { .canApprove = false, .canEdit = true };
constexpr QuoteActionRights kApprover { .canApprove = true, .canEdit = true };
// With no right granted, the rows that use it expect neither Delete nor SubmitForApproval.
constexpr QuoteActionRights kViewer {};
// Full rights plus the deposit flag: its rows still expect CreateOrder, so the flag does not hide
// that card.
constexpr QuoteActionRights kDepositDue {
    .canApprove = true, .canEdit = true, .depositBlocksOrder = true
};

// The rejected and expired rows use the approver on purpose: even with both rights, Share is all
// that is left.
INSTANTIATE_TEST_SUITE_P(Cases, QuoteActionVisibility,
    testing::Values(
        VisibilityCase { "draft", QuoteStatus::Draft, false, false, false, kEditor,
            { A::MarkAccepted, A::SendToClient, A::SubmitForApproval, A::Delete, A::Share } },
        VisibilityCase { "draftApprovedNeedsNoSubmission", QuoteStatus::Draft, false, true, false,
            kViewer, { A::MarkAccepted, A::SendToClient, A::Share } },
        VisibilityCase { "pendingForTheApprover", QuoteStatus::Draft, true, false, false, kApprover,
            { A::MarkAccepted, A::SendToClient, A::SubmitForApproval, A::Approve, A::Reject,
                A::Delete, A::Share } },
        // Accepting would skip the approval: only an approver may.
        VisibilityCase { "pendingWithoutTheRight", QuoteStatus::Draft, true, false, false, kEditor,
            { A::SendToClient, A::SubmitForApproval, A::Delete, A::Share } },
        VisibilityCase { "sent", QuoteStatus::Sent, false, false, false, kEditor,
            { A::MarkAccepted, A::Delete, A::CreateOrder, A::Share } },
        // The order asks before it goes ahead without the deposit.
        VisibilityCase { "sentDepositDue", QuoteStatus::Sent, false, false, false, kDepositDue,
            { A::MarkAccepted, A::Delete, A::CreateOrder, A::Share } },
        VisibilityCase { "accepted", QuoteStatus::Accepted, false, false, false, kViewer,
            { A::CreateOrder, A::CancelAcceptance, A::Share } },
        VisibilityCase { "acceptedWithOrder", QuoteStatus::Accepted, false, false, true, kViewer,
            { A::CreateOrder, A::CancelAcceptance, A::Share } },
        VisibilityCase { "acceptedDepositDue", QuoteStatus::Accepted, false, false, false,
            kDepositDue, { A::CreateOrder, A::CancelAcceptance, A::Share } },
        // The client paid on the acceptance: it is not cancelled from here.
        VisibilityCase { "acceptedDepositPaid", QuoteStatus::Accepted, false, false, false, kViewer,
            { A::CreateOrder, A::Share }, true },
        VisibilityCase { "superseded", QuoteStatus::Superseded, false, false, false, kEditor,
            { A::SendToClient, A::MarkAccepted, A::Share } },
        VisibilityCase {
            "rejected", QuoteStatus::Rejected, false, false, false, kApprover, { A::Share } },
        VisibilityCase {
            "expired", QuoteStatus::Expired, false, false, false, kApprover, { A::Share } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteActionHeading, DraftAndSupersededOnly)
{
    Quote quote;
    for (const auto &[status, heading] :
        { std::pair { QuoteStatus::Draft, true }, std::pair { QuoteStatus::Superseded, true },
            std::pair { QuoteStatus::Sent, false }, std::pair { QuoteStatus::Accepted, false } }) {
        // The same quote is reused, so status is the one thing that differs between the passes.
        quote.status = status;
        EXPECT_EQ(quoteActionsHaveHeading(quote), heading);
    }
}

} // namespace quoteactioncardstest
