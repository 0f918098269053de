/*
 * Checks the pure functions behind the commission forms by giving them plain values and comparing
 * what they return, with no backend or window. Typed drafts go through the preview and the request
 * body, single fields through their checks, and a status with a right through the choice of
 * buttons. The rest covers the payment body, the message after a bulk run and the percentage text.
 * The parameterized tests take their rows from the suites instantiated below them, and each row's
 * name becomes part of the test's name, so names must be unique within a suite and hold only
 * letters, digits or underscores.
 */
#include "presentation/features/billing/commissions/commission_bulk_run.h"
#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/commission_looks.h"
#include "presentation/features/billing/commissions/commission_payment.h"
#include "presentation/features/billing/commissions/manual_commission_draft.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/tables/bulk_delete.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace commissionrulestest {

struct PreviewCase {
    const char *name;
    ManualCommissionDraft draft;
    double preview;
    const char *body;
};

class ManualCommission : public testing::TestWithParam<PreviewCase> { };

// The money fields keep cents-first text ("800.00"); the percentage is typed as a decimal.
TEST_P(ManualCommission, PreviewsTheAmountAndSendsWhatTheRateTypeUses)
{
    // Preview and body are made from the same draft, so a row shows both what the user sees and
    // what is sent. Json is ordered_json, whose equality also looks at key order, so the expected
    // text must list its keys in the order the body writes them.
    const PreviewCase &c = GetParam();
    EXPECT_DOUBLE_EQ(manualCommissionPreview(c.draft), c.preview);
    EXPECT_EQ(manualCommissionBody(c.draft), Json::parse(c.body));
}

// The recipient and project are the same in every draft. No expected body holds the project, so a
// body that began to send it would fail every row.
ManualCommissionDraft draft(const char *rate, const char *base, const char *percent,
    const char *fixed, const char *notes = "", std::optional<QString> quote = std::nullopt)
{
    ManualCommissionDraft d;
    d.recipientId = u"7"_s;
    d.projectId = u"3"_s;
    d.quoteId = std::move(quote);
    d.rateType = QString::fromUtf8(rate);
    d.baseText = QString::fromUtf8(base);
    d.percentageText = QString::fromUtf8(percent);
    d.fixedText = QString::fromUtf8(fixed);
    d.notes = QString::fromUtf8(notes);
    return d;
}

// Worked amounts: 800.00 at 5 % is 40, and the fixed 10.00 is neither added nor sent because the
// rate type is percentage. With both, 200.00 at 2.5 % is 5, plus 10.00 makes 15. With fixed, the
// 12 typed as a percentage is dropped, while "1,000.00" is still read past its comma and sent as
// 1000. An empty base and the unreadable percentage "x" count as 0 and are still sent.
INSTANTIATE_TEST_SUITE_P(Drafts, ManualCommission,
    testing::Values(
        PreviewCase { "fivePercentOf800", draft("percentage", "800.00", "5", "10.00"), 40,
            R"({"recipient_type":"team_member","recipient_id":"7","commission_type":"deductive",
                "commission_rate_type":"percentage","base_amount":800.0,
                "commission_percentage":5.0})" },
        PreviewCase { "twoAndAHalfPercentOf200PlusTen", draft("both", "200.00", "2.5", "10.00"), 15,
            R"({"recipient_type":"team_member","recipient_id":"7","commission_type":"deductive",
                "commission_rate_type":"both","base_amount":200.0,"commission_percentage":2.5,
                "commission_fixed_amount":10.0})" },
        PreviewCase { "fixedStillSendsItsBase", draft("fixed", "1,000.00", "12", "75.50"), 75.5,
            R"({"recipient_type":"team_member","recipient_id":"7","commission_type":"deductive",
                "commission_rate_type":"fixed","base_amount":1000.0,
                "commission_fixed_amount":75.5})" },
        PreviewCase { "notesTrimmedAndQuoteSent",
            draft("percentage", "100.00", "10", "", "  Referral  ", u"12"_s), 10,
            R"({"recipient_type":"team_member","recipient_id":"7","commission_type":"deductive",
                "commission_rate_type":"percentage","base_amount":100.0,
                "commission_percentage":10.0,"notes":"Referral","quote_id":"12"})" },
        PreviewCase { "blankNotesLeftOut", draft("percentage", "", "x", "", "   "), 0,
            R"({"recipient_type":"team_member","recipient_id":"7","commission_type":"deductive",
                "commission_rate_type":"percentage","base_amount":0.0,
                "commission_percentage":0.0})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ManualCommissionFields, RefuseEmptyAndOutOfRangeValues)
{
    using P = CommissionFieldProblem;
    // Blank text is required, while text that is there but unusable is invalid. Money starts at
    // 0.01; a percentage must be above 0 and may reach exactly 100.
    EXPECT_EQ(commissionMoneyProblem(u""_s), P::required);
    EXPECT_EQ(commissionMoneyProblem(u"0.00"_s), P::invalid);
    EXPECT_EQ(commissionMoneyProblem(u"0.01"_s), P::none);
    EXPECT_EQ(commissionPercentageProblem(u" "_s), P::required);
    EXPECT_EQ(commissionPercentageProblem(u"0"_s), P::invalid);
    EXPECT_EQ(commissionPercentageProblem(u"100"_s), P::none);
    EXPECT_EQ(commissionPercentageProblem(u"100.01"_s), P::invalid);
    EXPECT_EQ(commissionPercentageProblem(u"ten"_s), P::invalid);
}

struct ButtonsCase {
    const char *name;
    CommissionPayableStatus status;
    bool mayManage;
    // Compared as a list, so the order of the buttons counts as well as which ones there are.
    QList<CommissionSheetButton> buttons;
};

class CommissionButtons : public testing::TestWithParam<ButtonsCase> { };

// A partly paid commission is paid the rest (the backend refuses to cancel it); one who may not
// manage commissions is offered nothing.
TEST_P(CommissionButtons, FollowTheStatusAndTheRight)
{
    EXPECT_EQ(commissionSheetButtons(GetParam().status, GetParam().mayManage), GetParam().buttons);
}

using B = CommissionSheetButton;
using S = CommissionPayableStatus;
// The last row repeats the pending status of the first with the right taken away, so the empty
// list can come only from the right. Deleting is outlined beside other states' buttons and filled
// only for a cancelled commission.
INSTANTIATE_TEST_SUITE_P(Statuses, CommissionButtons,
    testing::Values(
        ButtonsCase { "pending", S::Pending, true, { B::approve, B::cancel, B::deleteOutlined } },
        ButtonsCase {
            "approved", S::Approved, true, { B::markPaid, B::cancel, B::deleteOutlined } },
        ButtonsCase { "partial", S::Partial, true, { B::markPaid, B::deleteOutlined } },
        ButtonsCase { "paid", S::Paid, true, { B::deleteOutlined } },
        ButtonsCase { "cancelled", S::Cancelled, true, { B::deleteFilled } },
        ButtonsCase { "withoutTheRight", S::Pending, false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommissionPayment, SendsTheBalanceForAnEmptyAmountAndOnlyWhatWasChosen)
{
    // A blank amount falls back to the balance, 62.5; no method and a blank reference leave their
    // keys out altogether.
    EXPECT_EQ(commissionPaymentBody(u" "_s, 62.5, std::nullopt, u"   "_s),
        Json::parse(R"({"amount":62.5})"));
    // A typed amount wins over the balance of 100, and the reference is trimmed.
    EXPECT_EQ(commissionPaymentBody(u"40.00"_s, 100, u"pix"_s, u" TX-9 "_s),
        Json::parse(R"({"amount":40.0,"payment_method":"pix","payment_reference":"TX-9"})"));
}

TEST(CommissionBulk, TellsTheCountsAndTheLastFailure)
{
    const AppLocalizations l10n(u"en"_s);
    const auto failure = std::make_exception_ptr(AppException(u"Only a pending one"_s));
    // The kind follows the two counts: no failures is a success, some of each a warning, failures
    // alone an error. The extra parentheses around the expected message keep the commas in its
    // braces from splitting the macro's arguments.
    EXPECT_EQ(commissionBulkMessage({ .fail = 0, .ok = 3 }, l10n),
        (BulkDeleteMessage { BulkDeleteMessageKind::success, u"3 ✓  •  0 ✕"_s }));
    EXPECT_EQ(commissionBulkMessage({ .fail = 1, .lastError = failure, .ok = 2 }, l10n),
        (BulkDeleteMessage {
            BulkDeleteMessageKind::warning, u"2 ✓  •  1 ✕\nOnly a pending one"_s }));
    EXPECT_EQ(commissionBulkMessage({ .fail = 2, .lastError = failure, .ok = 0 }, l10n).kind,
        BulkDeleteMessageKind::error);
}

TEST(CommissionPercent, KeepsAtLeastOneDecimal)
{
    // A whole number gains a decimal, so 10 reads 10.0%.
    EXPECT_EQ(commissionPercentText(10), u"10.0%"_s);
    EXPECT_EQ(commissionPercentText(2.5), u"2.5%"_s);
}

} // namespace commissionrulestest
