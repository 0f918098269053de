/*
 * Checks how cardLookOf turns a QuickBooks record, given as an entity name and JSON, into the
 * icon, chip, badge, texts and actions of a browse card. Each LookCase pairs one record with the
 * look expected of it, and a single parameterized test parses the record and compares the result
 * part by part. Texts are compared in English and lists in their order. A plain test at the end
 * covers an entity that has no card.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace browsecardlookstest {

using Json = browsevalues::Json;
using Action = BrowseCardAction;
using Tone = BrowseTone;

// What a card shows of a record; `chip` and `badge` are empty when the card has none.
struct LookCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    const char *entity;
    const char *row;
    // When false, amounts read "***", but tones still follow the real figure: a hidden customer
    // balance of 12.5 stays amber.
    bool moneyShown;
    QString icon;
    Tone iconTone;
    // False for the inactive customer and vendor; an inactive item keeps its tint.
    bool tinted;
    // Only the text is compared, not the chip's tone.
    QString chip;
    // Invoices and estimates show their status in capitals, so "Paid" gives "PAID", while an
    // item's type is kept as written. Without a status an estimate reads "PENDING" and an invoice
    // has no badge.
    QString badge;
    // Ignored when the look has no badge, so such cases may hold any tone here.
    Tone badgeTone;
    // Top to bottom. Parts the record lacks are left out: a line count of 0 gives no line, and a
    // customer's company equal to its name is not repeated. An invoice or estimate without a
    // customer still keeps an empty first line, written { QString() }, which differs from {} for
    // no lines at all.
    QStringList lines;
    // The amount comes first, then details such as the QB number, quantity or terms. An invoice
    // adds what is due only while something is: 617.25 left of 1,234.50 gives "Due: $617.25", a
    // balance of 0 gives nothing.
    QStringList trailing;
    // Tone of the first trailing text. A customer's balance is green at 0 and amber when owing; a
    // vendor's is plain text at 0 and amber above it.
    Tone amountTone;
    // Compared in order. Items and vendors offer none, and a linked customer can be viewed or
    // unlinked instead of imported or linked.
    QList<Action> actions;
};

class BrowseCardLooks : public testing::TestWithParam<LookCase> { };

TEST_P(BrowseCardLooks, ShowWhatTheRecordHas)
{
    const LookCase &c = GetParam();
    // Fixed to English because the expected texts, dates and plurals are written in it.
    const AppLocalizations l10n(u"en"_s);
    const browsevalues::Formats formats { .moneyShown = c.moneyShown };
    const std::optional<BrowseCardLook> look
        = cardLookOf(QString::fromLatin1(c.entity), Json::parse(c.row), formats, l10n);
    // Must stop the test here, since everything below dereferences the look.
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(look->icon, c.icon);
    EXPECT_EQ(look->iconTone, c.iconTone);
    EXPECT_EQ(look->tinted, c.tinted);
    // A missing chip and one with empty text compare equal here; the same goes for the badge
    // below.
    EXPECT_EQ(look->chip ? look->chip->text : QString(), c.chip);
    EXPECT_EQ(look->badge ? look->badge->text : QString(), c.badge);
    if (look->badge)
        EXPECT_EQ(look->badge->tone, c.badgeTone);
    QStringList lines;
    for (const BrowseCardText &line : look->lines)
        lines.append(line.text);
    EXPECT_EQ(lines, c.lines);
    QStringList trailing;
    for (const BrowseCardText &text : look->trailing)
        trailing.append(text.text);
    EXPECT_EQ(trailing, c.trailing);
    // A failed EXPECT_EQ above does not end the test, so this keeps first() from being called on
    // an empty list.
    ASSERT_FALSE(look->trailing.isEmpty());
    EXPECT_EQ(look->trailing.first().tone, c.amountTone);
    EXPECT_EQ(look->actions, c.actions);
}

// The records also vary in form: amounts come as numbers or as text with separators, so a balance
// of "1,234.5" must read "$1,234.50" and still count as owing. "taxable":"yes" is not the boolean
// true and adds no "Taxable". The lambda at the end takes each test's name from its case; a new
// case needs only another LookCase.
INSTANTIATE_TEST_SUITE_P(Browse, BrowseCardLooks,
    testing::Values(
        LookCase { "linkedCustomer", "customers",
            R"({"id":"58","name":"Maple Street Kitchens","active":true,"linkedClientId":"c-9",
                "clientName":"Maple St. Kitchens LLC","company":"Maple Street Kitchens",
                "email":"ana@maplestreet.example","city":"Austin","state":"TX","balance":0})",
            true, u"check_circle"_s, Tone::green, true, u"Linked"_s, {}, {},
            { u"ana@maplestreet.example"_s, u"Austin, TX"_s, u"→ Maple St. Kitchens LLC"_s },
            { u"$0.00"_s, u"QB #58"_s }, Tone::green,
            { Action::viewClient, Action::unlinkCustomer } },
        // Without "active" the customer counts as inactive; no balance reads as 0.
        LookCase { "customerWithoutActiveOrBalance", "customers",
            R"({"id":"61","name":"Birch & Co","company":"Birch Cabinet Works","phone":"512-555-0182",
                "state":"TX"})",
            true, u"person"_s, Tone::grey, false, u"Inactive"_s, {}, {},
            { u"Birch Cabinet Works"_s, u"512-555-0182"_s, u"TX"_s }, { u"$0.00"_s, u"QB #61"_s },
            Tone::green, { Action::importCustomer, Action::linkCustomer } },
        LookCase { "activeCustomerOwing", "customers",
            R"({"id":"62","name":"Oak Lane","active":true,"balance":"1,234.5"})", true, u"person"_s,
            Tone::green, true, {}, {}, {}, {}, { u"$1,234.50"_s, u"QB #62"_s }, Tone::amber,
            { Action::importCustomer, Action::linkCustomer } },
        LookCase { "customerMoneyHidden", "customers",
            R"({"id":"63","name":"Oak Lane","active":true,"balance":12.5})", false, u"person"_s,
            Tone::green, true, {}, {}, {}, {}, { u"***"_s, u"QB #63"_s }, Tone::amber,
            { Action::importCustomer, Action::linkCustomer } },
        LookCase { "paidInvoice", "invoices",
            R"({"id":"130","docNumber":"1042","status":"Paid","customerName":"Maple Street Kitchens",
                "txnDate":"2026-03-05","dueDate":"2026-04-04","lineCount":1,"totalAmount":4870.25,
                "balance":0})",
            true, u"check_circle"_s, Tone::green, true, {}, u"PAID"_s, Tone::green,
            { u"Maple Street Kitchens"_s, u"Mar 5, 2026 → Due Apr 4, 2026"_s, u"1 line item"_s },
            { u"$4,870.25"_s }, Tone::text, { Action::linkInvoice } },
        // QuickBooks writes "Paid"; any other spelling is still owed.
        LookCase { "lowerCasePaidIsUnpaid", "invoices",
            R"({"id":"131","status":"paid","customerName":"Birch & Co","dueDate":"2026-04-04",
                "lineCount":3,"totalAmount":"1,234.50","balance":617.25})",
            true, u"receipt"_s, Tone::amber, true, {}, u"PAID"_s, Tone::amber,
            { u"Birch & Co"_s, u"Due Apr 4, 2026"_s, u"3 line items"_s },
            { u"$1,234.50"_s, u"Due: $617.25"_s }, Tone::text, { Action::linkInvoice } },
        LookCase { "invoiceMoneyHidden", "invoices",
            R"({"id":"132","lineCount":0,"totalAmount":980.4,"balance":980.4})", false,
            u"receipt"_s, Tone::amber, true, {}, {}, Tone::amber, { QString() },
            { u"***"_s, u"Due: ***"_s }, Tone::text, { Action::linkInvoice } },
        LookCase { "estimateWithoutStatus", "estimates",
            R"({"id":"77","customerName":"Oak Lane","txnDate":"2026-02-11",
                "expirationDate":"2026-03-13","totalAmount":2599.99,"lineCount":2})",
            true, u"description"_s, Tone::blue, true, {}, u"PENDING"_s, Tone::blue,
            { u"Oak Lane"_s, u"Feb 11, 2026 • Exp: Mar 13, 2026"_s, u"2 line items"_s },
            { u"$2,599.99"_s }, Tone::text, { Action::linkEstimate } },
        LookCase { "acceptedEstimate", "estimates",
            R"({"id":"78","docNumber":"E-1001","status":"Accepted","totalAmount":100})", true,
            u"description"_s, Tone::green, true, {}, u"ACCEPTED"_s, Tone::green, { QString() },
            { u"$100.00"_s }, Tone::text, { Action::linkEstimate } },
        LookCase { "closedEstimate", "estimates", R"({"id":"79","status":"Closed"})", true,
            u"description"_s, Tone::grey, true, {}, u"CLOSED"_s, Tone::grey, { QString() },
            { u"$0.00"_s }, Tone::text, { Action::linkEstimate } },
        LookCase { "rejectedEstimate", "estimates", R"({"id":"80","status":"Rejected"})", true,
            u"description"_s, Tone::red, true, {}, u"REJECTED"_s, Tone::red, { QString() },
            { u"$0.00"_s }, Tone::text, { Action::linkEstimate } },
        LookCase { "item", "items",
            R"({"name":"Shaker door 24in","active":true,"description":"Painted maple, 3/4in",
                "type":"Inventory","sku":"SHK-24","taxable":true,"unitPrice":189.5,"qtyOnHand":14,
                "purchaseCost":92.75})",
            true, u"inventory_2"_s, Tone::primary, true, {}, u"Inventory"_s, Tone::primary,
            { u"Painted maple, 3/4in"_s, u"SKU: SHK-24 • Taxable"_s },
            { u"$189.50"_s, u"Qty: 14"_s, u"Cost: $92.75"_s }, Tone::text, {} },
        // A cost of 0 is not shown; an item without a type says so.
        LookCase { "inactiveItemWithoutTypeOrCost", "items",
            R"({"name":"Install labour","unitPrice":65,"purchaseCost":0,"taxable":"yes"})", true,
            u"inventory_2"_s, Tone::primary, true, u"Inactive"_s, u"N/A"_s, Tone::primary, {},
            { u"$65.00"_s }, Tone::text, {} },
        LookCase { "linkedVendor", "vendors",
            R"({"id":"9","name":"Hardwood Supply","active":true,"linkedSupplierId":"s-2",
                "supplierName":"Hardwood Supply Co","company":"","website":"hardwood.example",
                "acctNum":"HS-300","balance":420.1,"term":"Net 30"})",
            true, u"check_circle"_s, Tone::green, true, u"Linked"_s, {}, {},
            { u"hardwood.example"_s, u"Acct #HS-300"_s, u"→ Hardwood Supply Co"_s },
            { u"$420.10"_s, u"QB #9"_s, u"Net 30"_s }, Tone::amber, {} },
        LookCase { "activeVendorNotLinked", "vendors",
            R"({"id":"10","name":"Blum Hinges","active":true,"company":"Blum Inc","balance":0})",
            true, u"store"_s, Tone::gold, true, {}, {}, {}, { u"Blum Inc"_s },
            { u"$0.00"_s, u"QB #10"_s }, Tone::text, {} },
        LookCase { "inactiveVendor", "vendors", R"({"id":"11","name":"Old Lumber"})", true,
            u"store"_s, Tone::grey, false, u"Inactive"_s, {}, {}, {}, { u"$0.00"_s, u"QB #11"_s },
            Tone::text, {} },
        LookCase { "payment", "payments",
            R"({"id":"201","customerName":"Maple Street Kitchens","txnDate":"2026-03-20",
                "paymentMethod":"Check","paymentRefNum":"4471","totalAmount":2435.13})",
            true, u"payment"_s, Tone::green, true, {}, {}, {},
            { u"Mar 20, 2026"_s, u"Check"_s, u"Ref: 4471"_s }, { u"$2,435.13"_s }, Tone::green,
            { Action::linkPayment } },
        LookCase { "paymentHiddenWithoutCustomer", "payments",
            R"({"id":"202","totalAmount":99.95})", false, u"payment"_s, Tone::green, true, {}, {},
            {}, {}, { u"***"_s }, Tone::green, { Action::linkPayment } }),
    [](const auto &info) { return std::string(info.param.name); });

// Shares its suite name with the parameterized tests without clashing, because those are
// registered with the prefix "Browse/".
TEST(BrowseCardLooks, AKindWithoutACardOfItsOwnGetsNone)
{
    const AppLocalizations l10n(u"en"_s);
    // The record itself parses, so the empty result comes from the entity name alone; the formats
    // are left at their defaults.
    EXPECT_FALSE(cardLookOf(u"accounts"_s, Json::parse(R"({"id":"1"})"), {}, l10n).has_value());
}

} // namespace browsecardlookstest
