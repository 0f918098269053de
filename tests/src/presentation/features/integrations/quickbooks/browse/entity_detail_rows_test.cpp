/*
 * Checks what the QuickBooks detail sheets list, by flattening the DetailLine list into texts and
 * comparing it whole, so a missing, extra or moved row fails. The table cases parse a JSON record
 * and pass it through entityDetailLines in English, with money shown or hidden. Separate tests
 * cover translated statuses, the shop's own client record, which goes through
 * localClientDetailLines with a time zone, and the titles.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_rows.h"

#include "core/services/timezone_service.h"
#include "core/utils/time/date_time.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace entitydetailrowstest {

using browsevalues::Json;

// Gives each kind its own mark, so the expected lists pin the kind of a line as well as its words.
// A row with an empty value keeps its label and separator, as in "Date: " with the space at the
// end.
QStringList textsOf(const QList<DetailLine> &lines)
{
    QStringList texts;
    for (const DetailLine &line : lines) {
        // There is no default branch: a kind added to the enum without a case here would add no
        // text, and the comparisons would not see its lines.
        switch (line.kind) {
        case DetailLine::Kind::Row:
            texts << line.label + u": "_s + line.value;
            break;
        case DetailLine::Kind::Divider:
            texts << u"—"_s;
            break;
        case DetailLine::Kind::Section:
            texts << u"# "_s + line.label;
            break;
        // Only the item's name is compared; a line's other values do not reach the text.
        case DetailLine::Kind::LineItem:
            texts << u"line "_s + browsevalues::textOf(line.lineItem, "itemName");
            break;
        }
    }
    return texts;
}

// The currency is left empty, and the amounts expected below are then in dollars.
browsevalues::Formats formats(bool moneyShown)
{
    return { .moneyShown = moneyShown, .currency = {} };
}

struct DetailCase {
    const char *name;
    const char *entity;
    // Amounts come as numbers or as texts, and for most rows both read alike. The deposit differs:
    // the number 450 gives a Deposit row, the text "500" gives none.
    const char *item;
    // False turns the figures into *** but keeps their rows: an unapplied 12.5 still lists
    // "Unapplied: ***", whereas an unapplied 0 has no row even with money shown.
    bool moneyShown;
    // Some rows stay without data: a customer holding only a null balance still lists an empty
    // display name, the status Inactive and a balance of $0.00. Two dividers in a row are expected
    // where the group between them is empty.
    QStringList expected;
};

class EntityDetailLines : public testing::TestWithParam<DetailCase> { };

TEST_P(EntityDetailLines, ShowsTheRowsOfItsKind)
{
    const DetailCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(textsOf(entityDetailLines(
                  QString::fromLatin1(c.entity), Json::parse(c.item), formats(c.moneyShown), l10n)),
        c.expected);
}

// A day is read as the stamp writes it: 2026-03-06T20:15:00-08:00 is already Mar 7 in UTC but
// shows Mar 6. A date that cannot be read, "next week", is shown unchanged. Half a cent goes up:
// 48.125 gives $48.13, where rounding to even would give $48.12. A shipping state alone opens no
// shipping section, a city does. An unknown kind lists its values in the record's own order and
// skips nulls, so Json has to keep insertion order: sorted keys would put posted before total.
INSTANTIATE_TEST_SUITE_P(QuickBooksRows, EntityDetailLines,
    testing::Values(
        DetailCase { "paymentOnItsOwnUtcDay", "payments",
            R"({"customerName":"Maple Street Kitchens","totalAmount":"1,234.50","unappliedAmount":0,
                "txnDate":"2026-03-05","paymentMethod":"Check","paymentRefNum":"4471",
                "createTime":"2026-03-05T23:30:00Z","lastUpdatedTime":"2026-03-06T20:15:00-08:00"})",
            true,
            { u"Customer: Maple Street Kitchens"_s, u"Amount: $1,234.50"_s, u"—"_s,
                u"Date: Mar 5, 2026"_s, u"Payment Method: Check"_s, u"Reference #: 4471"_s, u"—"_s,
                u"Created: Mar 5, 2026"_s, u"Last Updated: Mar 6, 2026"_s } },
        DetailCase { "paymentWithFiguresHidden", "payments",
            R"({"customerName":"Maple Street Kitchens","totalAmount":1234.5,"unappliedAmount":12.5})",
            false,
            { u"Customer: Maple Street Kitchens"_s, u"Amount: ***"_s, u"Unapplied: ***"_s, u"—"_s,
                u"—"_s } },
        DetailCase { "emptyCustomerShowsItsAlwaysRows", "customers", R"({"balance":null})", true,
            { u"Display Name: "_s, u"Status: Inactive"_s, u"Balance: $0.00"_s, u"—"_s,
                u"# Contact"_s, u"—"_s, u"# Billing Address"_s, u"Taxable: No"_s, u"—"_s } },
        DetailCase { "customerGivenNameAloneAndNoShippingForAState", "customers",
            R"({"name":"Ana Souza","givenName":"Ana","active":true,"balance":"2,480.00",
                "email":"ana@maplestreet.com","city":"Portland","shipState":"OR","taxable":true,
                "notes":"Gate code 4471"})",
            true,
            { u"Display Name: Ana Souza"_s, u"Full Name: Ana"_s, u"Status: Active"_s,
                u"Balance: $2,480.00"_s, u"—"_s, u"# Contact"_s, u"Email: ana@maplestreet.com"_s,
                u"—"_s, u"# Billing Address"_s, u"City: Portland"_s, u"—"_s,
                u"Notes: Gate code 4471"_s, u"Taxable: Yes"_s, u"—"_s } },
        DetailCase { "customerShippingSection", "customers",
            R"({"name":"Harbor Cabinet Co","familyName":"Reyes","shipCity":"Salem","shipZipCode":"97301"})",
            true,
            { u"Display Name: Harbor Cabinet Co"_s, u"Full Name: Reyes"_s, u"Status: Inactive"_s,
                u"Balance: $0.00"_s, u"—"_s, u"# Contact"_s, u"—"_s, u"# Billing Address"_s, u"—"_s,
                u"# Shipping Address"_s, u"City: Salem"_s, u"Zip Code: 97301"_s, u"Taxable: No"_s,
                u"—"_s } },
        DetailCase { "vendorAccountAndTerms", "vendors",
            R"({"name":"Blum Hardware","company":"Blum Hardware","active":true,"balance":815.4,
                "acctNum":"BH-220","taxId":"93-1234567","term":"Net 30"})",
            true,
            { u"Display Name: Blum Hardware"_s, u"Company: Blum Hardware"_s, u"Status: Active"_s,
                u"Balance: $815.40"_s, u"—"_s, u"# Contact"_s, u"—"_s, u"# Address"_s, u"—"_s,
                u"Account #: BH-220"_s, u"Tax ID: 93-1234567"_s, u"Payment Terms: Net 30"_s,
                u"—"_s } },
        DetailCase { "itemWithItsOwnFullName", "items",
            R"({"name":"Soft-close hinge","fullyQualifiedName":"Soft-close hinge","type":"Inventory",
                "active":true,"sku":"HG-110","unitPrice":"12.75","purchaseCost":6.4,"qtyOnHand":140,
                "description":"Full overlay","incomeAccountName":"Sales","invStartDate":"2025-01-02"})",
            true,
            { u"Name: Soft-close hinge"_s, u"Type: Inventory"_s, u"Status: Active"_s,
                u"SKU: HG-110"_s, u"—"_s, u"Sales Price: $12.75"_s, u"Purchase Cost: $6.40"_s,
                u"Qty on Hand: 140"_s, u"Taxable: No"_s, u"—"_s,
                u"Sales Description: Full overlay"_s, u"—"_s, u"# Accounts"_s,
                u"Income Account: Sales"_s, u"—"_s, u"Inventory Start Date: Jan 2, 2025"_s } },
        DetailCase { "itemPricesHalfACentUpToTheNextCent", "items",
            R"({"name":"Shaker door","type":"NonInventory","unitPrice":48.125,"purchaseCost":"12.745"})",
            true,
            { u"Name: Shaker door"_s, u"Type: NonInventory"_s, u"Status: Inactive"_s, u"—"_s,
                u"Sales Price: $48.13"_s, u"Purchase Cost: $12.75"_s, u"Taxable: No"_s, u"—"_s,
                u"# Accounts"_s, u"—"_s } },
        DetailCase { "invoiceWithLinesAndATextThatIsNoDate", "invoices",
            R"({"id":"1045","docNumber":"INV-1045","customerName":"Maple Street Kitchens","status":"Open",
                "totalAmount":4180.25,"balance":"1,180.25","depositAmount":"500","txnDate":"next week",
                "dueDate":"2024-03-05","lines":[{"itemName":"Base cabinet"},{"itemName":"Crown molding"},
                {"itemName":"Install"}]})",
            true,
            { u"Invoice #: INV-1045"_s, u"Customer: Maple Street Kitchens"_s, u"Status: Open"_s,
                u"Total: $4,180.25"_s, u"Balance Due: $1,180.25"_s, u"—"_s, u"Date: next week"_s,
                u"Due Date: Mar 5, 2024"_s, u"—"_s, u"# Line Items (3)"_s, u"line Base cabinet"_s,
                u"line Crown molding"_s, u"line Install"_s, u"—"_s } },
        DetailCase { "invoiceDepositAsANumber", "invoices",
            R"({"id":"1046","totalAmount":900,"depositAmount":450,"lines":[]})", false,
            { u"Invoice #: 1046"_s, u"Customer: "_s, u"Status: "_s, u"Total: ***"_s,
                u"Balance Due: ***"_s, u"Deposit: ***"_s, u"—"_s, u"Date: "_s, u"—"_s } },
        DetailCase { "estimateWithoutNumberOrLines", "estimates",
            R"({"id":"311","customerName":"Oak Hill","status":"Pending","totalAmount":"2,250.00",
                "txnDate":"2026-02-10","expirationDate":"2026-03-12","lines":[]})",
            true,
            { u"Estimate #: 311"_s, u"Customer: Oak Hill"_s, u"Status: Pending"_s,
                u"Total: $2,250.00"_s, u"—"_s, u"Date: Feb 10, 2026"_s,
                u"Expiration: Mar 12, 2026"_s, u"—"_s } },
        DetailCase { "anotherKindListsEveryValue", "journalEntries",
            R"({"id":"77","memo":"Year end","total":12.5,"posted":true,"note":null})", true,
            { u"id: 77"_s, u"memo: Year end"_s, u"total: 12.5"_s, u"posted: true"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// A document's status reads in the user's words, as the list's filters name it; a word they do
// not name stays QuickBooks' own.
TEST(EntityDetailStatus, IsInTheUsersWordsAsTheFiltersNameIt)
{
    const struct {
        const char *entity;
        const char *status;
        const char *language;
        QString shown;
    } cases[] = {
        { "invoices", "Open", "pt", u"Em aberto"_s },
        { "invoices", "Paid", "es", u"Pagado"_s },
        { "estimates", "Pending", "es", u"Pendiente"_s },
        { "estimates", "Accepted", "pt", u"Aceito"_s },
        { "invoices", "Voided", "pt", u"Voided"_s },
    };
    for (const auto &c : cases) {
        const AppLocalizations l10n(QString::fromLatin1(c.language));
        // No customer is given, yet its row is still listed, which keeps the status third, after
        // the number and the customer.
        Json item { { "id", "9" }, { "status", c.status }, { "lines", Json::array() } };
        const QList<DetailLine> lines
            = entityDetailLines(QString::fromLatin1(c.entity), item, formats(true), l10n);
        // Stops the test before lines[2] is read from a list that is too short.
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines[2].value, c.shown) << c.status << ' ' << c.language;
    }
}

TEST(LocalClientDetailLines, ShowsTheShopsRecordWithItsFiguresAndDays)
{
    // Waits for the time zone service first, because the created day below is worked out in a
    // named zone.
    testsupport::awaitTask(TimezoneService::initialize());
    Client client;
    client.name = u"Maple Street Kitchens"_s;
    client.type = ClientType::Dealer;
    client.email = u"orders@maplestreet.com"_s;
    client.city = u"Portland"_s;
    // A null text leaves no row: the expected list has no notes line.
    client.notes = QString();
    client.projectsCount = 4;
    client.quotesCount = 7;
    client.ordersCount = 3;
    client.totalRevenue = 18240.5;
    client.quickbooksCustomerId = u"58"_s;
    // Still the evening of Nov 30 in the shop's zone.
    client.createdAt = DateTime::parse(u"2025-12-01T02:15:00Z"_s);
    // Eight hours behind UTC in winter, this zone turns 02:15 on Dec 1 into 18:15 on Nov 30. The
    // shop's record thus shows the local day, unlike the QuickBooks stamps above, which keep the
    // day they are written with.
    const QString zone = u"America/Los_Angeles"_s;
    const AppLocalizations l10n(u"en"_s);
    const QStringList shown { u"Name: Maple Street Kitchens"_s, u"Type: Dealer"_s, u"—"_s,
        u"# Contact"_s, u"Email: orders@maplestreet.com"_s, u"—"_s, u"# Address"_s,
        u"City: Portland"_s, u"—"_s, u"# Statistics"_s, u"Projects: 4"_s, u"Quotes: 7"_s,
        u"Orders: 3"_s, u"Total Revenue: $18,240.50"_s, u"—"_s, u"# QuickBooks"_s,
        u"QB Customer ID: 58"_s, u"—"_s, u"Created at: Nov 30, 2025"_s };
    EXPECT_EQ(textsOf(localClientDetailLines(client, formats(true), zone, l10n)), shown);
    // Only the revenue is replaced, so this also pins that the project, quote and order counts
    // stay readable when money is hidden. The searched text must match its entry in the list
    // exactly, since indexOf gives -1 otherwise and replace needs a valid index.
    QStringList hidden = shown;
    hidden.replace(hidden.indexOf(u"Total Revenue: $18,240.50"_s), u"Total Revenue: ***"_s);
    EXPECT_EQ(textsOf(localClientDetailLines(client, formats(false), zone, l10n)), hidden);
}

struct TitleCase {
    const char *entity;
    const char *item;
    QString title;
};

TEST(EntityTitle, NamesTheRowByItsKind)
{
    const AppLocalizations l10n(u"en"_s);
    // The document number goes before the id: INV-1045 is used although the id is 1045, while the
    // estimate without a number falls back to 311. A missing name and a null one both read
    // Unknown. A kind without a title of its own is called Details, even when the record has a
    // name.
    for (const TitleCase &c : { TitleCase { "customers", R"({"name":"Oak Hill"})", u"Oak Hill"_s },
             TitleCase { "vendors", R"({})", u"Unknown"_s },
             TitleCase {
                 "invoices", R"({"id":"1045","docNumber":"INV-1045"})", u"Invoice #INV-1045"_s },
             TitleCase { "estimates", R"({"id":"311"})", u"Estimate #311"_s },
             TitleCase { "payments", R"({"customerName":null})", u"Payment — Unknown"_s },
             TitleCase { "journalEntries", R"({"name":"Year end"})", u"Details"_s } }) {
        // The entity is added to the message because the cases share this one check; each entity
        // occurs once, so it tells which case failed.
        EXPECT_EQ(entityTitle(QString::fromLatin1(c.entity), Json::parse(c.item), l10n), c.title)
            << c.entity;
    }
}

} // namespace entitydetailrowstest
