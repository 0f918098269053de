// The browse page's tabs, each with a few records of a shop, in the three languages at a wide and
// a narrow window: their texts read on the light and the dark theme and none is cut without an
// ellipsis. build/ui-renders/qb-browse-*.png.
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"

#include "../quickbooks_screen_fixture.h"

#include "support/cut_labels.h"

#include "ui/navigation/tab_bar.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbooksbrowserendertest {

using quickbookstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Three records of each kind, as the backend relays them; 61 customers match in all.
Json pageOf(const char *tab)
{
    // Copied into a std::string so that the comparisons below compare text; on the bare pointers,
    // == would compare addresses.
    const std::string entity = tab;
    Json rows;
    // Matches the three rows sent. Only the customers raise it: at 25 records a page, 61 make
    // three pages, so their pictures include a pager although just three cards are built.
    qint64 total = 3;
    if (entity == "customers") {
        total = 61;
        // The rows differ in what they carry: the first is linked to a client, the second has a
        // company and no active flag, the third has little but a name. Its balance is text with a
        // thousands comma while the others are numbers, so the card meets both forms.
        rows = Json::parse(R"json([
            {"id":"58","name":"Maple Street Kitchens","active":true,"linkedClientId":"c-9",
             "clientName":"Maple St. Kitchens LLC","email":"ana@maplestreet.example",
             "phone":"(512) 555-0182","city":"Austin","state":"TX","balance":0},
            {"id":"61","name":"Birch & Co Remodeling","company":"Birch Cabinet Works",
             "email":"office@birchco.example","city":"Round Rock","state":"TX","balance":1274.35},
            {"id":"62","name":"Oak Lane Homes","active":true,"balance":"2,310.00"}])json");
    } else if (entity == "invoices") {
        // The last invoice has no number, status, dates or line count, so its card is drawn from a
        // name and two amounts.
        rows = Json::parse(R"json([
            {"id":"130","docNumber":"1042","status":"Paid","customerName":"Maple Street Kitchens",
             "txnDate":"2026-03-05","dueDate":"2026-04-04","lineCount":4,"totalAmount":4870.25,
             "balance":0},
            {"id":"131","docNumber":"1043","status":"Open","customerName":"Birch & Co Remodeling",
             "txnDate":"2026-03-12","dueDate":"2026-04-11","lineCount":1,
             "totalAmount":"1,234.50","balance":617.25},
            {"id":"132","customerName":"Oak Lane Homes","totalAmount":980.4,"balance":980.4}])json");
    } else if (entity == "estimates") {
        rows = Json::parse(R"json([
            {"id":"77","docNumber":"E-1001","status":"Accepted","customerName":"Oak Lane Homes",
             "txnDate":"2026-02-11","expirationDate":"2026-03-13","lineCount":6,
             "totalAmount":12599.99},
            {"id":"78","docNumber":"E-1002","status":"Rejected","customerName":"Birch & Co",
             "txnDate":"2026-02-14","totalAmount":3100},
            {"id":"79","docNumber":"E-1003","customerName":"Maple Street Kitchens",
             "txnDate":"2026-02-20","totalAmount":845.5}])json");
    } else if (entity == "items") {
        // Items carry no id, unlike the rows of the other five kinds, so an item card has to be
        // built without one.
        rows = Json::parse(R"json([
            {"name":"Shaker door 24in","active":true,"description":"Painted maple, 3/4in panel",
             "type":"Inventory","sku":"SHK-24","taxable":true,"unitPrice":189.5,"qtyOnHand":14,
             "purchaseCost":92.75},
            {"name":"Install labour (per hour)","active":true,"type":"Service","unitPrice":65
    },
            {"name":"Crown moulding 8ft","unitPrice":42.3,"purchaseCost":18.1}])json");
    } else if (entity == "vendors") {
        rows = Json::parse(R"json([
            {"id":"9","name":"Hardwood Supply","active":true,"linkedSupplierId":"s-2",
             "supplierName":"Hardwood Supply Co","website":"hardwood.example","acctNum":"HS-300",
             "balance":420.1,"term":"Net 30"},
            {"id":"10","name":"Blum Hinges","active":true,"company":"Blum Inc",
             "email":"orders@blum.example","address":"7733 Old Plank Rd","city":"Stanley",
             "state":"NC","balance":0},
            {"id":"11","name":"Old Lumber Yard","balance":0}])json");
    } else {
        // Any name not matched above lands here; of kTabs that is only "payments". The last row
        // names no customer, date or method, which leaves its card just an amount.
        rows = Json::parse(R"json([
            {"id":"201","customerName":"Maple Street Kitchens","txnDate":"2026-03-20",
             "paymentMethod":"Check","paymentRefNum":"4471","totalAmount":2435.13},
            {"id":"202","customerName":"Birch & Co Remodeling","txnDate":"2026-03-22",
             "paymentMethod":"Credit Card","totalAmount":617.25},
            {"id":"203","totalAmount":99.95}])json");
    }
    // The rows sit two levels down, under data.data, with the count of all matches beside them in
    // data.meta.total.
    return Json { { "success", true },
        { "data", { { "data", rows }, { "meta", { { "total", total } } } } } };
}

// The order has to follow the tab strip, because RenderCase::tab indexes both this list and the
// tab bar.
const char *const kTabs[]
    = { "customers", "invoices", "estimates", "items", "vendors", "payments" };

// One picture: the tab to show, the language and the window width; the height is fixed at 720. The
// name becomes part of the picture's file name and, with its hyphens replaced, the test's name.
struct RenderCase {
    const char *name;
    int tab;
    const char *language;
    int width;
};

class QuickBooksBrowseRender : public quickbookstest::QuickBooksScreenTest,
                               public testing::WithParamInterface<RenderCase> { };

TEST_P(QuickBooksBrowseRender, ReadsAndFits)
{
    const RenderCase &c = GetParam();
    // Every tab is scripted before the page opens, since the first request goes out on opening and
    // another one when a tab is chosen.
    for (const char *tab : kTabs)
        server.script("GET", u"/api/v1/quickbooks/browse/"_s + QString::fromLatin1(tab),
            ScriptedReply::json(200, pageOf(tab)));
    signInToShop();
    open(routeids::quickbooksBrowse.path.toString(), QLocale(QString::fromLatin1(c.language)),
        QSize(c.width, 720));
    // The page opens on the customers, so this wait concerns tab 0 whichever tab the case is
    // about.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChildren<BrowseRecordCard *>().size() == 3; }));
    if (c.tab != 0) {
        auto *tabs = find<ui::TabBar>("quickBooksBrowseTabs");
        tabs->setCurrentIndex(c.tab);
        const QString path = u"/quickbooks/browse/"_s + QString::fromLatin1(kTabs[c.tab]);
        // Three cards alone would prove nothing, as the customers just left had three too; the
        // recorded request tells that the new tab has asked for its own page.
        ASSERT_TRUE(waitUntil([&] {
            return requestsTo(path).size() == 1
                && window->findChildren<BrowseRecordCard *>().size() == 3;
        }));
    }
    // The picture is made before the labels are checked, so it exists for looking at even when a
    // label turns out to be cut.
    render(u"qb-browse-"_s + QString::fromLatin1(c.name));
    EXPECT_EQ(testsupport::cutLabels(window.data()), QStringList()) << c.name;
}

// The customers are drawn in all three languages at both widths. Each other tab gets one wide and
// one narrow picture, in two different languages.
INSTANTIATE_TEST_SUITE_P(Pictures, QuickBooksBrowseRender,
    testing::Values(RenderCase { "customers-en-1280", 0, "en", 1280 },
        RenderCase { "customers-en-500", 0, "en", 500 },
        RenderCase { "customers-pt-1280", 0, "pt_BR", 1280 },
        RenderCase { "customers-pt-500", 0, "pt_BR", 500 },
        RenderCase { "customers-es-1280", 0, "es", 1280 },
        RenderCase { "customers-es-500", 0, "es", 500 },
        RenderCase { "invoices-en-1280", 1, "en", 1280 },
        RenderCase { "invoices-pt-500", 1, "pt_BR", 500 },
        RenderCase { "estimates-es-1280", 2, "es", 1280 },
        RenderCase { "estimates-en-500", 2, "en", 500 },
        RenderCase { "items-pt-1280", 3, "pt_BR", 1280 },
        RenderCase { "items-es-500", 3, "es", 500 },
        RenderCase { "vendors-en-1280", 4, "en", 1280 },
        RenderCase { "vendors-pt-500", 4, "pt_BR", 500 },
        RenderCase { "payments-es-1280", 5, "es", 1280 },
        RenderCase { "payments-en-500", 5, "en", 500 }),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "customers-en-500" becomes "customers_en_500" here while the picture keeps its hyphens.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace quickbooksbrowserendertest
