#include "data/models/projects/contract.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"
#include "presentation/features/quotes/quote_page/orders/order_terms.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ordertermstest {

Quote orderQuote()
{
    Quote quote;
    quote.projectId = u"p1"_s;
    quote.subtotal = 1000;
    quote.total = 1080;
    return quote;
}

PaymentSummary payment(double amount, double refunded, std::optional<QString> orderId)
{
    PaymentSummary summary;
    summary.amount = amount;
    summary.refundedAmount = refunded;
    summary.orderId = std::move(orderId);
    return summary;
}

TEST(OrderTerms, FollowTheQuoteWithTheirDefaults)
{
    Quote quote = orderQuote();
    OrderTerms terms = orderTermsOf(quote, false);
    EXPECT_EQ(terms.paymentTerms, u"custom"_s);
    EXPECT_EQ(terms.depositPercentage, 50);
    EXPECT_EQ(terms.installmentsCount, 2);
    EXPECT_FALSE(terms.depositAmount);
    OrderFromQuote request = orderRequestOf(terms, true);
    EXPECT_FALSE(request.depositPercentage);
    EXPECT_FALSE(request.installmentsCount);
    EXPECT_TRUE(request.skipContract);

    // The deposit is a share of the total, tax included, as everywhere a percentage is taken.
    quote.depositRequired = true;
    quote.depositPercentage = 33.5;
    quote.paymentTerms = u"custom"_s;
    quote.installmentsCount = 4;
    terms = orderTermsOf(quote, true);
    EXPECT_EQ(terms.depositAmount, 361.8);
    request = orderRequestOf(terms, false);
    EXPECT_EQ(request.depositAmount, 361.8);
    EXPECT_EQ(request.depositPercentage, 33.5);
    // A count only travels with instalment terms.
    EXPECT_FALSE(request.installmentsCount);
    quote.paymentTerms = u"installments"_s;
    EXPECT_EQ(orderRequestOf(orderTermsOf(quote, false), false).installmentsCount, 4);

    // A stored amount of 0 is sent as 0.
    quote.depositAmount = 0;
    EXPECT_EQ(orderRequestOf(orderTermsOf(quote, false), false).depositAmount, 0.0);
}

TEST(OrderTerms, TheReceivedDepositCountsOnlyPaymentsNoOrderTook)
{
    Quote quote = orderQuote();
    quote.depositRequired = true;
    quote.depositAmount = 300;
    quote.payments = { payment(300, 50, std::nullopt), payment(100, 0, u"o1"_s) };
    EXPECT_EQ(orderTermsOf(quote, false).depositReceived, 0);
    quote.depositPaid = true;
    const OrderTerms terms = orderTermsOf(quote, false);
    EXPECT_EQ(terms.depositReceived, 250);
    EXPECT_EQ(orderBalanceDue(1080, terms), 830);
    quote.payments = { payment(5000, 0, std::nullopt) };
    EXPECT_EQ(orderBalanceDue(1080, orderTermsOf(quote, false)), 0);
}

Contract contractIn(const char *status, std::optional<QString> number = std::nullopt)
{
    Contract contract;
    contract.id = QString::fromLatin1(status);
    contract.title = u"Kitchen contract"_s;
    contract.number = std::move(number);
    contract.status = QString::fromLatin1(status);
    return contract;
}

struct ContractCase {
    const char *name;
    QList<Contract> contracts;
    bool signedOne;
    std::optional<qsizetype> pending;
    std::optional<qsizetype> draft;
};

class ContractsBeforeOrder : public testing::TestWithParam<ContractCase> { };

TEST_P(ContractsBeforeOrder, AreReadAsTheRuleNeeds)
{
    const ContractCase &c = GetParam();
    const ContractsForOrder found = contractsForOrder(c.contracts);
    EXPECT_EQ(found.signedOne, c.signedOne);
    EXPECT_EQ(found.pending, c.pending);
    EXPECT_EQ(found.draft, c.draft);
}

INSTANTIATE_TEST_SUITE_P(Table, ContractsBeforeOrder,
    testing::Values(ContractCase { "none", {}, false, std::nullopt, std::nullopt },
        ContractCase { "signedBesideADraft", { contractIn("draft"), contractIn("signed") }, true,
            std::nullopt, 0 },
        ContractCase {
            "firstOfTwoSent", { contractIn("sent"), contractIn("sent") }, false, 0, std::nullopt },
        ContractCase {
            "viewedIsPending", { contractIn("draft"), contractIn("viewed") }, false, 1, 0 },
        ContractCase {
            "expiredIsNeither", { contractIn("expired") }, false, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContractsBeforeOrder, AreNamedByNumberElseTitle)
{
    EXPECT_EQ(contractLabel(contractIn("draft", u"C-7"_s)), u"C-7"_s);
    EXPECT_EQ(contractLabel(contractIn("draft")), u"Kitchen contract"_s);
    EXPECT_EQ(contractLabel(contractIn("draft", QString())), u"Kitchen contract"_s);
}

} // namespace ordertermstest
