/*
 * Checks which price figures the backend puts into its replies for three people of one company
 * with different rights. The suite set-up starts one backend, makes the accounts, prices a starter
 * line and opens a quote; the ids and tokens are kept in static members that the rows share. Each
 * row names a person, a request and a JSON pointer, and the test asks only whether the reply holds
 * that pointer.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Rows name a person by this enum because the table is built before the suite set-up runs, when no
// token exists yet; the test turns the name into a token.
enum class Who { Ann, Dee, Mia };

struct PriceFieldCase {
    const char *name;
    Who who;
    const char *method;
    const char *path; // "{line}", "{item}" and "{quote}" are filled in
    const char *field; // a JSON pointer into the reply
    // True when the member must be in the reply. Presence alone counts: a member that is there
    // with a null value is also "shown".
    bool shown;
};

// Ann owns "Oak" and priced the starter line at 120 a foot of base; Dee, a facility manager,
// sees prices but not costs; Mia, a plain member, sees neither.
class CatalogPriceRights : public testing::TestWithParam<PriceFieldCase> {
protected:
    // Each step leans on the one before: the two other accounts join Ann's company, the rate needs
    // the starter line, and the quote needs a project.
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        ann = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        dee = shared->memberOf(ann, u"dee@example.com"_s, u"facility_manager"_s);
        mia = shared->memberOf(ann, u"mia@example.com"_s, u"member"_s);
        line = idIn(shared->json("POST", u"/catalog/starter"_s, Json::object(), ann).data());
        // Prices the starter boxes by their width in feet: B30 is 30 inches wide, so 30 / 12 × 120
        // = 300.
        shared->json("POST", u"/catalog/starter/rates"_s, Json { { "base", 120 } }, ann);
        // Finds B30 by its SKU, since its id is known only to the backend. The item goes into the
        // body of the price requests and into the single item's path.
        for (const Json &found :
            shared->get(u"/catalog/items?per_page=100&line_id="_s + line, ann).data()) {
            if (found["sku"] == "B30")
                item = idIn(found);
        }
        const QString project = idIn(
            shared->json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data());
        quote = idIn(
            shared->json(
                      "POST", u"/quotes"_s, Json { { "project_id", project.toStdString() } }, ann)
                .data());
    }
    // The backend lives from the first row to the last and is owned by the raw pointer, so it is
    // released here and not in a per-test tear-down.
    static void TearDownTestSuite() { delete shared; }
    // A record without an id gives an empty string, while an id that is not text makes value()
    // throw.
    static QString idIn(const Json &record)
    {
        return QString::fromStdString(record.value("id", std::string()));
    }

    // Shared by the rows, which therefore must not depend on their order. The PUT rows keep to
    // this: they save the same two boxes to the same quote.
    static inline BackendProcess *shared = nullptr;
    static inline QString ann, dee, mia, line, item, quote;
};

TEST_P(CatalogPriceRights, ShowsAFigureOnlyToWhoMaySeeIt)
{
    const PriceFieldCase &c = GetParam();
    const QString &token = c.who == Who::Ann ? ann : c.who == Who::Dee ? dee : mia;
    // The replacements work on a temporary string, and path takes its own copy of the result.
    const QString path = QString::fromUtf8(c.path)
                             .replace(u"{line}"_s, line)
                             .replace(u"{item}"_s, item)
                             .replace(u"{quote}"_s, quote);
    // Two boxes of the priced item, sent with the POST and PUT rows; a GET row sends no body.
    const Json boxes { { "items",
        Json::array({ Json { { "catalog_item_id", item.toStdString() }, { "qty", 2 } } }) } };
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    const Reply reply = c.method == std::string_view("GET")
        ? shared->get(path, token)
        : shared->json(c.method, path, boxes, token);
    // Has to stop the test here: an error reply holds none of the figures, so a row that expects a
    // figure to be hidden would otherwise pass on a failed request.
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(reply.json.contains(Json::json_pointer(c.field)), c.shown)
        << reply.bytes.left(400).toStdString();
}

// A row that expects a figure to be absent is matched by one that finds the same pointer for
// someone with more rights, so a misspelt pointer cannot pass unseen. Gross margin is the
// exception, looked for only where it must be hidden.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogPriceRights,
    testing::Values(PriceFieldCase { "ItemsWithoutPrices", Who::Mia, "GET",
                        "/catalog/items?line_id={line}", "/data/0/list_price", false },
        PriceFieldCase { "ItemsWithPrices", Who::Dee, "GET", "/catalog/items?line_id={line}",
            "/data/0/list_price", true },
        PriceFieldCase { "AnItemWithoutItsPrice", Who::Mia, "GET", "/catalog/items/{item}",
            "/data/list_price", false },
        PriceFieldCase { "AnItemWithItsPrice", Who::Dee, "GET", "/catalog/items/{item}",
            "/data/list_price", true },
        PriceFieldCase {
            "PriceWithoutCosts", Who::Dee, "POST", "/catalog/price", "/data/costs", false },
        PriceFieldCase {
            "PriceWithoutMargin", Who::Dee, "POST", "/catalog/price", "/data/gross_margin", false },
        PriceFieldCase {
            "PriceWithItsTotal", Who::Dee, "POST", "/catalog/price", "/data/total", true },
        PriceFieldCase {
            "PriceWithCosts", Who::Ann, "POST", "/catalog/price", "/data/costs", true },
        PriceFieldCase { "SavedPricingWithoutCosts", Who::Dee, "PUT",
            "/quotes/{quote}/catalog-pricing", "/data/pricing/costs", false },
        PriceFieldCase { "SavedPricingWithoutMargin", Who::Dee, "PUT",
            "/quotes/{quote}/catalog-pricing", "/data/pricing/gross_margin", false },
        PriceFieldCase { "SavedPricingWithCosts", Who::Ann, "PUT",
            "/quotes/{quote}/catalog-pricing", "/data/pricing/costs", true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
