/*
 * Checks the small rules that decide what a quote asks for, whom it names and what it replaces, by
 * calling free functions and comparing their results with literal tables. Deposit terms and cent
 * arithmetic come first, then unpriced items, the bill-to address, payments on a superseded quote,
 * the accepted quote to be replaced, and the approvers. Short builder functions fill only the
 * fields a rule is tried on and leave the rest of a record at its defaults. Each test makes its
 * own data, so none depends on another having run.
 */
#include "core/utils/json/opaque_json.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/replace_accepted_quote.h"
#include "presentation/features/quotes/quote_page/decisions/quote_approval_flows.h"
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_terms.h"
#include "presentation/features/quotes/quote_page/lines/quote_unpriced_banner.h"
#include "presentation/features/quotes/quote_page/quote_bill_to_card.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"
#include "presentation/features/quotes/quote_page/terms/quick_payment_terms.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quotesendingrulestest {

TEST(QuickPaymentTerms, HalfTheTotalToTheCentAsTheDecimalReads)
{
    // The binary forms of 499.995 and 5.005 sit on either side of the half; the deposit
    // follows the decimal amount, half up.
    const std::vector<std::pair<double, double>> cases { { 999.99, 500.00 }, { 10.01, 5.01 },
        { 0, 0 }, { 1890, 945 }, { 0.01, 0.01 }, { 1234.57, 617.29 } };
    for (const auto &[total, deposit] : cases) {
        const QuickPaymentTermsFields fields
            = quickPaymentTermsFields(QuickPaymentTerms::deposit50, total);
        EXPECT_EQ(fields.paymentTerms, u"custom"_s);
        EXPECT_TRUE(fields.depositRequired);
        EXPECT_EQ(fields.depositPercentage, 50.0);
        // The amounts are compared exactly, without a tolerance, so the deposit must be the very
        // double the literal gives: half of 1234.57 is 617.285 and has to come out as 617.29. The
        // total is printed because the rows share one loop.
        EXPECT_EQ(fields.depositAmount, deposit) << total;
    }
}

TEST(QuickPaymentTerms, PayingInFullAsksNoDepositAndNoDescription)
{
    const QuickPaymentTermsFields fields
        = quickPaymentTermsFields(QuickPaymentTerms::payInFull, 999.99);
    // The expected value leaves its other fields at their defaults, so a total of 999.99 passed in
    // must not turn into a deposit percentage or amount.
    EXPECT_EQ(
        fields, (QuickPaymentTermsFields { .paymentTerms = u"cash"_s, .depositRequired = false }));
    const AppLocalizations english(u"en"_s);
    // Paying in full yields no description at all, which a caller can tell apart from a text.
    EXPECT_EQ(quickPaymentTermsDescription(QuickPaymentTerms::payInFull, english), std::nullopt);
    EXPECT_EQ(quickPaymentTermsDescription(QuickPaymentTerms::deposit50, english),
        u"50% deposit, balance on delivery"_s);
}

TEST(QuoteCents, APercentOfAnAmountRoundsItsHalfCentAwayFromZero)
{
    struct Case {
        qint64 cents;
        double percent;
        qint64 part;
    };
    // The percentage is taken in whole cents and rounded once. 50% of 1001 is 500.5 and gives 501,
    // the same with a minus gives -501 rather than -500, and 33.33% of 333 is 110.99 and gives
    // 111.
    const std::vector<Case> cases { { 1001, 50, 501 }, { 99999, 50, 50000 }, { 1000, 33.5, 335 },
        { 1, 50, 1 }, { -1001, 50, -501 }, { 10000, 0, 0 }, { 333, 33.33, 111 } };
    for (const Case &c : cases)
        EXPECT_EQ(percentOfCents(c.cents, c.percent), c.part) << c.cents << " " << c.percent;
    // 10.01 has no exact binary form, so the conversion has to round to the nearest cent instead
    // of cutting off the fraction.
    EXPECT_EQ(toCents(10.01), 1001);
    // 5.004999 lies just under the half cent and must fall to 5.00, so correcting for binary error
    // may not lift amounts that really are below the half.
    EXPECT_EQ(roundToCents(5.004999), 5.0);
}

// The SKU and the catalogue id are optional separately, because a line may have either without the
// other and the rule treats the two gaps differently.
QuoteLineItem line(const char *type, const char *name, std::optional<QString> sku,
    std::optional<QString> catalogId, double unitPrice)
{
    QuoteLineItem item;
    item.type = QString::fromUtf8(type);
    item.name = QString::fromUtf8(name);
    item.sku = std::move(sku);
    item.catalogItemId = std::move(catalogId);
    item.unitPrice = unitPrice;
    return item;
}

TEST(UnpricedSkus, NamesEachCatalogueCabinetWithoutAPriceOnce)
{
    // The first two lines share a SKU and are named once. Wall 36 has no SKU, so its name stands
    // in, and its price of -5 counts as no price. The last three drop out for one reason each: no
    // catalogue id, a price of 120, and a type other than cabinet.
    const QList<QuoteLineItem> lines { line("cabinet", "Base 30", u"B30"_s, u"7"_s, 0),
        line("cabinet", "Base 30 again", u"B30"_s, u"7"_s, 0),
        line("cabinet", "Wall 36", std::nullopt, u"9"_s, -5),
        line("cabinet", "Typed in", u"T1"_s, std::nullopt, 0),
        line("cabinet", "Priced", u"P1"_s, u"3"_s, 120),
        line("product", "Free sample", u"S1"_s, u"4"_s, 0) };
    EXPECT_EQ(unpricedSkus(lines), (QStringList { u"B30"_s, u"Wall 36"_s }));
    // The three excluded lines on their own must give an empty list, so none of them was merely
    // hidden by the others.
    EXPECT_TRUE(unpricedSkus({ lines.at(3), lines.at(4), lines.at(5) }).isEmpty());
}

TEST(BillToAccountAddress, KeepsOnlyTheLinesGiven)
{
    struct Case {
        const char *name;
        nlohmann::ordered_json account;
        const char *address;
    };
    // City and state share a line, joined by a comma only when both are there: with the city
    // missing the line is just "IL", and a missing zip code leaves no blank line behind.
    const std::vector<Case> cases {
        { "all",
            { { "address", "12 Main St" }, { "city", "Springfield" }, { "state", "IL" },
                { "zip_code", "62704" } },
            "12 Main St\nSpringfield, IL\n62704" },
        { "no city or zip", { { "address", "12 Main St" }, { "state", "IL" } }, "12 Main St\nIL" },
        { "empty parts",
            { { "address", "" }, { "city", "" }, { "state", "IL" }, { "zip_code", "" } }, "IL" },
        { "none", nlohmann::ordered_json::object(), "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(billToAccountAddress(OpaqueJson(c.account)), QString::fromUtf8(c.address))
            << c.name;
}

TEST(SupersedePayment, OffersCreditOrRefundForWhatWasPaid)
{
    struct Case {
        const char *name;
        nlohmann::ordered_json existing;
        bool hasAmounts;
        bool overpaid;
        double overpayment;
        double remaining;
    };
    // With 1200 paid on a new total of 1000 the client is 200 over and nothing remains; with 300
    // paid, 700 remains. Amounts may arrive as text, so "300.10" against "1000" leaves 699.9.
    // Without a new total there is nothing to compare, and both results stay 0.
    const std::vector<Case> cases {
        { "overpaid", { { "net_paid", 1200 }, { "new_total", 1000 } }, true, true, 200, 0 },
        { "part paid", { { "net_paid", 300 }, { "new_total", 1000 } }, true, false, 0, 700 },
        { "numbers as text", { { "net_paid", "300.10" }, { "new_total", "1000" } }, true, false, 0,
            699.9 },
        { "no total", { { "net_paid", 300 } }, false, false, 0, 0 },
        { "nothing", nullptr, false, false, 0, 0 },
    };
    for (const Case &c : cases) {
        // A null JSON value in the table means that no payment data was given, which the function
        // takes as an empty optional.
        const SupersedePayment payment
            = supersedePaymentFrom(c.existing.is_null() ? std::nullopt : std::optional(c.existing));
        EXPECT_EQ(payment.hasAmounts(), c.hasAmounts) << c.name;
        EXPECT_EQ(payment.overpaid(), c.overpaid) << c.name;
        // 1000 minus 300.10 need not be the same double as 699.9, so these two comparisons allow
        // the few last-place units of EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(payment.overpayment(), c.overpayment) << c.name;
        EXPECT_DOUBLE_EQ(payment.remaining(), c.remaining) << c.name;
    }
}

Quote projectQuote(const char *id, const char *project, QuoteStatus status)
{
    Quote quote;
    quote.id = QString::fromUtf8(id);
    quote.projectId = QString::fromUtf8(project);
    quote.status = status;
    return quote;
}

TEST(AcceptedQuoteReplacedBy, FindsTheFirstOtherAcceptedQuoteOfTheProject)
{
    // Quote 2 is accepted but belongs to another project, and 3 and 4 are both accepted in "p", so
    // the order of the list decides for 3.
    const QList<Quote> quotes { projectQuote("1", "p", QuoteStatus::Sent),
        projectQuote("2", "other", QuoteStatus::Accepted),
        projectQuote("3", "p", QuoteStatus::Accepted),
        projectQuote("4", "p", QuoteStatus::Accepted) };
    struct Case {
        Quote quote;
        std::optional<QString> replaced;
    };
    // The status of the quote passed in counts, not that of its copy in the list, where quote 1 is
    // Sent. A draft, sent or superseded quote replaces 3; an accepted, rejected or expired one
    // replaces nothing.
    const std::vector<Case> cases {
        { projectQuote("1", "p", QuoteStatus::Draft), u"3"_s },
        { projectQuote("1", "p", QuoteStatus::Sent), u"3"_s },
        { projectQuote("1", "p", QuoteStatus::Superseded), u"3"_s },
        { projectQuote("3", "p", QuoteStatus::Accepted), std::nullopt },
        { projectQuote("1", "p", QuoteStatus::Rejected), std::nullopt },
        { projectQuote("1", "p", QuoteStatus::Expired), std::nullopt },
        { projectQuote("9", "none", QuoteStatus::Draft), std::nullopt },
    };
    for (const Case &c : cases) {
        const std::optional<Quote> replaced = acceptedQuoteReplacedBy(c.quote, quotes);
        EXPECT_EQ(replaced ? std::optional(replaced->id) : std::nullopt, c.replaced)
            << c.quote.id.toStdString();
    }
    // The only accepted quote of the project being the quote itself replaces nothing.
    EXPECT_EQ(acceptedQuoteReplacedBy(projectQuote("3", "p", QuoteStatus::Sent),
                  { projectQuote("3", "p", QuoteStatus::Accepted) }),
        std::nullopt);
}

/// A member of the team by its user id, role, rights and whether it has an account.
TeamMember teamMember(
    const char *id, TeamRole role, std::optional<nlohmann::ordered_json> rights, bool account)
{
    TeamMember member;
    member.userId = QString::fromLatin1(id);
    member.role = role;
    // Without rights the permissions keep their default, which is a different case from rights
    // that say false.
    if (rights)
        member.permissions = OpaqueJson(*rights);
    if (account)
        member.user = TeamMemberUser {
            .id = member.userId, .name = member.userId, .email = member.userId + u"@shop.com"_s
        };
    return member;
}

TEST(QuoteApprovers, OwnersAdminsAndGrantedMembersWithAnAccountButNotTheSubmitter)
{
    using Rights = nlohmann::ordered_json;
    // An admin is listed even with the right set to false, as "ha" shows, while a plain member
    // needs it to be the boolean true: the text "true" of "fa" does not grant it.
    const QList<TeamMember> team {
        teamMember("ana", TeamRole::Owner, std::nullopt, true), // the submitter
        teamMember("bo", TeamRole::Owner, std::nullopt, false), // no account yet
        teamMember("cy", TeamRole::Admin, std::nullopt, true),
        teamMember("di", TeamRole::Member, Rights { { "crm.approve_quotes", true } }, true),
        teamMember("ed", TeamRole::Member, Rights { { "crm.approve_quotes", false } }, true),
        teamMember("fa", TeamRole::Member, Rights { { "crm.approve_quotes", "true" } }, true),
        teamMember("gu", TeamRole::Member, std::nullopt, true),
        teamMember("ha", TeamRole::Admin, Rights { { "crm.approve_quotes", false } }, true),
    };
    QStringList listed;
    for (const TeamMember &approver : quoteApprovers(team, u"ana"_s))
        listed.append(approver.userId);
    // The result keeps the order of the team list.
    EXPECT_EQ(listed, (QStringList { u"cy"_s, u"di"_s, u"ha"_s }));
    // A sole owner who submits the quote leaves nobody to approve it.
    EXPECT_TRUE(quoteApprovers({ team.at(0) }, u"ana"_s).isEmpty());
}

} // namespace quotesendingrulestest
