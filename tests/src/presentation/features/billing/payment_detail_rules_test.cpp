/*
 * Checks the rules behind a payment's detail page: the actions it offers, the body a corrected
 * amount produces and the label for when it was paid. The first two run as tables, where a case
 * struct holds the inputs with the expected result and a TEST_P reads it through GetParam. The
 * label is checked by a plain test on fixed dates. Payments are built in memory, and no case
 * depends on another.
 */
#include "presentation/features/billing/payment_detail/payment_detail_rules.h"

#include "core/utils/time/date_format_context.h"
#include "data/models/billing/payment.h"

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentdetailrulestest {

using Action = PaymentPageAction;

struct ActionsCase {
    const char *name;
    PaymentStatus status;
    const char *method;
    bool quote;
    // An empty string stands for a payment without a link; the test reads the first character, so
    // this must not be null.
    const char *link;
    PaymentPageRights rights;
    QList<Action> expected;
};

class PaymentPageActions : public testing::TestWithParam<ActionsCase> { };

TEST_P(PaymentPageActions, FitTheStatusTheMethodAndTheRights)
{
    const ActionsCase &c = GetParam();
    Payment payment;
    payment.status = c.status;
    payment.paymentMethod = QString::fromLatin1(c.method);
    if (c.quote)
        payment.quoteId = u"5"_s;
    if (*c.link)
        payment.depositPaymentUrl = QString::fromLatin1(c.link);
    // List equality also compares order, so a reordered set of the same actions fails here.
    EXPECT_EQ(paymentPageActions(payment, c.rights), c.expected);
}

constexpr PaymentPageRights kAll { .mayRecord = true, .mayRefund = true };

// Several rows differ in one condition. The method is matched by case: a pending "Deposit" gets
// neither markAsPaid nor the link actions, while "deposit" gets markAsPaid, and the link actions
// too once a link is set. With no rights given, copying and opening the link remain, but nothing
// that changes the payment.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentPageActions,
    testing::Values(ActionsCase { "failedKeepsTheDeposit", PaymentStatus::Failed, "card", false, "",
                        kAll, { Action::toggleDeposit, Action::remove } },
        ActionsCase { "refundedIsNeverDeleted", PaymentStatus::Refunded, "card", false, "", kAll,
            { Action::toggleDeposit } },
        ActionsCase { "partlyRefundedIsNotCorrected", PaymentStatus::PartiallyRefunded, "card",
            false, "", kAll, { Action::toggleDeposit, Action::refund, Action::remove } },
        ActionsCase { "aRefundIsNotRefunded", PaymentStatus::Completed, "Refund", false, "", kAll,
            { Action::correctAmount, Action::toggleDeposit, Action::remove } },
        ActionsCase { "capitalDepositIsNoPendingDeposit", PaymentStatus::Pending, "Deposit", true,
            "https://pay.example/1", kAll,
            { Action::correctAmount, Action::toggleDeposit, Action::remove } },
        ActionsCase { "pendingDepositWithoutLink", PaymentStatus::Pending, "deposit", true, "",
            kAll,
            { Action::markAsPaid, Action::correctAmount, Action::toggleDeposit, Action::remove } },
        ActionsCase { "pendingDepositWithLink", PaymentStatus::Pending, "deposit", true,
            "https://pay.example/1", kAll,
            { Action::markAsPaid, Action::copyPaymentLink, Action::openLink, Action::correctAmount,
                Action::toggleDeposit, Action::remove } },
        ActionsCase { "withoutTheRefundRight", PaymentStatus::Completed, "cash", false, "",
            { .mayRecord = true, .mayRefund = false },
            { Action::correctAmount, Action::toggleDeposit, Action::remove } },
        ActionsCase { "readOnlyKeepsTheLink", PaymentStatus::Pending, "deposit", true,
            "https://pay.example/1", {}, { Action::copyPaymentLink, Action::openLink } }),
    [](const auto &info) { return std::string(info.param.name); });

struct CorrectionCase {
    const char *name;
    std::optional<double> typed;
    // No value means that no body at all is expected, not a body with a null amount.
    std::optional<double> sent;
};

class AmountCorrection : public testing::TestWithParam<CorrectionCase> { };

TEST_P(AmountCorrection, SendsOnlyAChange)
{
    const CorrectionCase &c = GetParam();
    // The stored amount is 100 in every case, so the typed values are read against it.
    const auto body = amountCorrection(100, c.typed);
    ASSERT_EQ(body.has_value(), c.sent.has_value());
    if (body) {
        EXPECT_EQ(body->size(), 1u) << body->dump();
        EXPECT_DOUBLE_EQ(body->at("amount").get<double>(), *c.sent);
    }
}

// A change counts from half a cent: 100.004 and 99.996 are 0.004 away and send nothing, while
// 100.006 is sent as typed, without rounding to 100.01. Zero sends nothing either, although it is
// 100 away.
INSTANTIATE_TEST_SUITE_P(Amounts, AmountCorrection,
    testing::Values(CorrectionCase { "unchanged", 100, std::nullopt },
        CorrectionCase { "underHalfACentAbove", 100.004, std::nullopt },
        CorrectionCase { "underHalfACentBelow", 99.996, std::nullopt },
        CorrectionCase { "overHalfACent", 100.006, 100.006 }, CorrectionCase { "lower", 80, 80 },
        CorrectionCase { "zero", 0, std::nullopt },
        CorrectionCase { "empty", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PaymentWhen, ShowsTheTimeOnlyWhenThePaymentHasOne)
{
    const DateFormatContext english(LocaleCode { u"en"_s, u"US"_s }, u"24h"_s);
    // Midnight counts as having no time, so the label ends after the date.
    EXPECT_EQ(paymentWhenLabel(QDateTime(QDate(2026, 3, 9), QTime(0, 0)), u"yMMMd"_s, english),
        u"Mar 9, 2026"_s);
    EXPECT_EQ(paymentWhenLabel(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), u"yMMMd"_s, english),
        u"Mar 9, 2026 · 14:05"_s);
    const DateFormatContext twelveHours(LocaleCode { u"en"_s, u"US"_s }, u"12h"_s);
    // Only the hour and minutes are checked, not the day period beside them. "14:05" does not
    // contain "2:05", so a 24-hour label would fail.
    EXPECT_TRUE(
        paymentWhenLabel(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), u"yMMMd"_s, twelveHours)
            .contains(u"2:05"_s));
    const DateFormatContext brazil(LocaleCode { u"pt"_s, u"BR"_s }, u"24h"_s);
    EXPECT_EQ(paymentWhenLabel(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), u"yMMMd"_s, brazil),
        u"9 de mar. de 2026 · 14:05"_s);
}

} // namespace paymentdetailrulestest
