/*
 * Checks the rules behind the quote PDF without writing a document: what counts as paid, owed and
 * discounted, how colours, percentages, addresses and receipt lines come out, and how the item
 * list is cut into elements. The money cases go from a JSON fragment through Quote::fromJson to
 * the three money functions. The item tests build their inputs with linesInAreas and add up the
 * elements' estimates with estimateOf, so the expected numbers can be worked out by hand. Each
 * test builds its own data and relies on nothing left by another.
 */
#include "presentation/common/quotes/pdf/quote_pdf_body.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"
#include "presentation/common/quotes/pdf/quote_pdf_items.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quotepdfrulestest {

struct MoneyCase {
    const char *name;
    const char *quote;
    double paid;
    double balance;
    double quoteDiscount;
};

class QuotePdfMoney : public testing::TestWithParam<MoneyCase> { };

TEST_P(QuotePdfMoney, PaidBalanceAndQuoteDiscount)
{
    const MoneyCase &c = GetParam();
    Json json = Json::parse(c.quote);
    // The ids are the same for each case and are added after parsing, so a fragment holds just the
    // money fields it is about.
    json["id"] = "q";
    json["company_id"] = "c";
    json["project_id"] = "";
    const Quote quote = Quote::fromJson(json);
    EXPECT_DOUBLE_EQ(quotePdfPaid(quote), c.paid);
    EXPECT_DOUBLE_EQ(quotePdfBalance(quote), c.balance);
    // The tolerance is absolute because several cases expect 0: EXPECT_DOUBLE_EQ allows four units
    // in the last place, which near zero leaves no room for a rounding residue.
    EXPECT_NEAR(quotePdfQuoteDiscount(quote), c.quoteDiscount, 1e-9);
}

// Refunds come off their own payment: 600 - 100 + 200 is 700 paid, 300 owed. The deposit
// percentage is taken of the total and not of the subtotal: 25% of 900 is 225, where 800 would
// give 200. Paying 150 on 100 leaves a balance of 0, not -50.
INSTANTIATE_TEST_SUITE_P(Quotes, QuotePdfMoney,
    testing::Values(
        MoneyCase { "paymentsNetOfRefunds",
            R"({"total": 1000, "payments": [{"amount": 600, "refunded_amount": 100}, {"amount": 200}]})",
            700, 300, 0 },
        // A paid deposit without its amount is its percentage of the total, as it was asked.
        MoneyCase { "depositPaidWithoutAmountIsHalfTheTotal",
            R"({"total": 900, "subtotal": 800, "deposit_required": true, "deposit_paid": true})",
            450, 450, 0 },
        MoneyCase { "depositPaidAtItsPercentage",
            R"({"total": 900, "subtotal": 800, "deposit_required": true, "deposit_paid": true,
                "deposit_percentage": 25})",
            225, 675, 0 },
        MoneyCase { "depositAmountWins",
            R"({"total": 900, "subtotal": 800, "deposit_required": true, "deposit_paid": true,
                "deposit_amount": 300, "deposit_percentage": 25})",
            300, 600, 0 },
        MoneyCase { "overpaidBalanceIsZero", R"({"total": 100, "payments": [{"amount": 150}]})",
            150, 0, 0 },
        // The stored discount is the general one only: the lines' own are not taken off it.
        MoneyCase { "lineDiscountsStayOnTheirLines",
            R"({"total": 100, "discount_amount": 50, "line_items": [
                {"name": "a", "qty": 2, "unit_price": 150, "discount_type": "percentage",
                 "discount_value": 10},
                {"name": "b", "qty": 1, "unit_price": 100, "total": 100,
                 "discount_type": "percentage", "discount_value": 100},
                {"name": "c", "qty": 1, "unit_price": 100, "discount_type": "fixed",
                 "discount_value": 5, "hidden_on_quote": true}]})",
            0, 100, 50 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuotePdfRules, ColoursFallBackWhenNotHexadecimal)
{
    EXPECT_EQ(hexToPdfColor(u"#586F7D"_s, Qt::red), QColor(0x58, 0x6F, 0x7D));
    // With eight digits the alpha comes first: 80 is the alpha and FF0000 the red.
    EXPECT_EQ(hexToPdfColor(u"#80FF0000"_s, Qt::blue), QColor(255, 0, 0, 0x80));
    EXPECT_EQ(hexToPdfColor(u"#GG0000"_s, Qt::blue), QColor(Qt::blue));
    EXPECT_EQ(hexToPdfColor(u""_s, Qt::blue), QColor(Qt::blue));
    QuotePdfSettings settings;
    // Qt itself knows this colour name, yet the border takes its fallback, so a name does not
    // count as a colour here.
    settings.borderColor = u"grey"_s;
    EXPECT_EQ(quotePdfColorsOf(settings).border, QColor(0xBD, 0xBD, 0xBD));
}

TEST(QuotePdfRules, SmallTexts)
{
    EXPECT_EQ(formatPercent(7), u"7%"_s);
    EXPECT_EQ(formatPercent(7.25), u"7.25%"_s);
    EXPECT_EQ(withoutTrailingColon(u"Subtotal: "_s), u"Subtotal"_s);
    EXPECT_EQ(withoutTrailingColon(u"Total"_s), u"Total"_s);
    EXPECT_EQ(cabinetSwatchColor(u"#a1B2c3"_s), QColor(0xA1, 0xB2, 0xC3));
    // Five digits are no colour, and there is no fallback to take: the result is empty, as it is
    // for a missing text.
    EXPECT_FALSE(cabinetSwatchColor(u"#a1B2c"_s));
    EXPECT_FALSE(cabinetSwatchColor(std::nullopt));
    // The blanks around the removed emoji go too, and a text of emoji alone becomes empty.
    EXPECT_EQ(withoutEmoji(u" 🎄 Happy holidays ☃ "_s), u"Happy holidays"_s);
    EXPECT_EQ(withoutEmoji(u"🎄🎁"_s), u""_s);
}

TEST(QuotePdfRules, ClientBillToAddressPrefersItsOwnThenBillingThenPrimary)
{
    Client client;
    client.address = u" 1 Main St "_s;
    client.city = u"Austin"_s;
    client.state = u"TX"_s;
    client.zipCode = u"78701"_s;
    EXPECT_EQ(clientBillToAddress(client), u"1 Main St\nAustin, TX 78701"_s);

    client.address = u""_s;
    Address primary;
    primary.addressLine1 = u"9 Side Rd"_s;
    primary.city = u"Dallas"_s;
    primary.isPrimary = true;
    Address billing;
    billing.addressLine1 = u"PO Box 4"_s;
    billing.isBilling = true;
    // The primary address is listed first, so the billing one wins by its flag and not by its
    // place.
    client.addresses = { primary, billing };
    EXPECT_EQ(clientBillToAddress(client), u"PO Box 4"_s) << "the client's own city is not used";
    client.addresses = {};
    // The city parts are cleared as well, so nothing is left to build from and the result is no
    // address, not an empty text.
    client.city.reset();
    client.state.reset();
    client.zipCode.reset();
    EXPECT_FALSE(clientBillToAddress(client));
}

// The way the money came is named in the document's language, as the payment pages name it.
TEST(QuotePdfRules, ReceiptLine)
{
    QuotePdfInputs inputs;
    PaymentSummary payment;
    payment.method = u"credit_card"_s;
    payment.paymentDate = DateTime::parse(u"2026-03-02T10:00:00"_s);
    payment.reference = u"77"_s;
    payment.orderNumber = u"ORD-3"_s;
    payment.refundedAmount = 10;
    const std::pair<QString, QString> languages[] = { { u"en"_s, u"Credit Card"_s },
        { u"pt"_s, u"Cartão de Crédito"_s }, { u"es"_s, u"Tarjeta de Crédito"_s } };
    for (const auto &[language, method] : languages) {
        // The loop looks for the middle of the line alone, as the date before it and the refund
        // word after it also depend on the language.
        const QString line
            = paymentReceiptLine(payment, QuotePdfContext(inputs, AppLocalizations(language)));
        EXPECT_TRUE(line.contains(u"  ·  "_s + method + u"  ·  ORD-3  ·  #77"_s))
            << line.toStdString();
    }
    EXPECT_EQ(paymentReceiptLine(payment, QuotePdfContext(inputs, AppLocalizations(u"en"_s))),
        u"Mar 2, 2026  ·  Credit Card  ·  ORD-3  ·  #77  ·  Refunded"_s);
}

// Deals the lines to the areas in turn: 50 lines over 3 areas give 17, 17 and 16. An item's area
// is told by the "Area N - " at the start of its name; no area field is set.
QuotePdfInputs linesInAreas(int lines, int areas, const char *mode)
{
    QuotePdfInputs inputs;
    inputs.pricingMode = QString::fromLatin1(mode);
    inputs.quote.projectId = u"p"_s;
    for (int i = 0; i < lines; ++i) {
        QuoteLineItem item;
        item.name = u"Area %1 - item %2"_s.arg(i % areas).arg(i);
        item.qty = 1;
        item.unitPrice = 10;
        inputs.quote.lineItems.append(item);
    }
    return inputs;
}

double estimateOf(const QuotePdfInputs &inputs)
{
    const QuotePdfContext context(inputs, AppLocalizations(u"en"_s));
    double sum = 0;
    for (const QuotePdfItemElement &element : quotePdfItemElements(context))
        sum += element.estimate;
    return sum;
}

TEST(QuotePdfItems, ShortListsStayInOneFrameLongOnesFlow)
{
    // Three headings, thirty lines and three subtotals: 3 × 22 + 30 × 13 + 3 × 22.
    const QuotePdfInputs thirty = linesInAreas(30, 3, "per_area");
    EXPECT_EQ(estimateOf(thirty), 522);
    EXPECT_EQ(quotePdfItems(QuotePdfContext(thirty, AppLocalizations(u"en"_s))).size(), 1);
    const QuotePdfInputs fifty = linesInAreas(50, 3, "per_area");
    // 3 × 22 + 50 × 13 + 3 × 22 is 782.
    EXPECT_GT(estimateOf(fifty), 600);
    // Fifty lines and three subtotals; each of the three headings goes with its first line.
    EXPECT_EQ(quotePdfItems(QuotePdfContext(fifty, AppLocalizations(u"en"_s))).size(), 53);
    // With no subtotal per area the last 3 × 22 drops out: 456 against 522.
    EXPECT_EQ(estimateOf(linesInAreas(30, 3, "total_only")), 3 * 22 + 30 * 13);
}

TEST(QuotePdfItems, AreaSubtotalCountsHiddenLinesNetOfDiscount)
{
    QuoteAreaGroup group;
    QuoteLineItem a;
    a.qty = 2;
    a.unitPrice = 150;
    a.discountType = u"percentage"_s;
    a.discountValue = 10;
    QuoteLineItem hidden;
    hidden.total = 40;
    hidden.hiddenOnQuote = true;
    group.lines = { a, hidden };
    // The first line is 2 × 150 less 10%, so 270; the hidden one brings its stored total of 40.
    EXPECT_DOUBLE_EQ(quotePdfAreaSubtotal(group), 270 + 40);
}

} // namespace quotepdfrulestest
