#include "browse_sheets_fixture.h"

#include "presentation/features/integrations/quickbooks/browse/sheets/detail_line_views.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_sheet.h"

#include "ui/buttons/icon_button.h"
#include "ui/navigation/tab_bar.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace entitydetailsheettest {

using browsesheetstest::Json;
using browsesheetstest::ScriptedReply;

const Json kLinkedCustomer = Json::parse(R"({"id":"58","name":"Maple Street Kitchens",
    "givenName":"Ana","familyName":"Souza","company":"Maple Street Kitchens LLC","active":true,
    "balance":"2,480.00","email":"ana@maplestreet.com","phone":"503-555-0142",
    "address":"1450 Northwest Everett Street, Suite 210","city":"Portland",
    "state":"OR","zipCode":"97205","linkedClientId":"c1","clientName":"Maple Street Kitchens",
    "fax":"503-555-0199","website":"maplestreet.example",
    "taxable":true,"createTime":"2025-11-30T23:45:00Z"})");

const Json kInvoice = Json::parse(R"({"id":"1045","docNumber":"INV-1045",
    "customerName":"Maple Street Kitchens","status":"Open","totalAmount":4180.25,
    "balance":"1,180.25","txnDate":"2026-03-05","dueDate":"2026-04-04","billEmail":"ana@maplestreet.com",
    "lines":[{"itemName":"Shaker base cabinet 36\"","description":"Maple, soft-close","qty":3,
    "unitPrice":412.5,"amount":1237.5},{"description":"Crown molding, 8 ft","qty":6,"unitPrice":48.75,
    "amount":292.5},{"itemName":"Installation","amount":2650.25}]})");

Json localClient()
{
    return Json { { "id", "c1" }, { "company_id", "3" }, { "type", "customer" },
        { "name", "Maple Street Kitchens" }, { "email", "orders@maplestreet.com" },
        { "phone", "503-555-0142" }, { "city", "Portland" }, { "state", "OR" },
        { "projects_count", 4 }, { "quotes_count", 7 }, { "orders_count", 3 },
        { "total_revenue", 18240.5 }, { "pending_amount", 1180.25 },
        { "quickbooks_customer_id", "58" }, { "quickbooks_sync_status", "synced" },
        { "created_at", "2025-11-30T23:45:00Z" } };
}

// The backend's answer for the linked client: its record, or a failure.
ScriptedReply clientReply(int status = 200)
{
    if (status != 200)
        return ScriptedReply::json(
            status, Json { { "success", false }, { "message", "Server error" } });
    return ScriptedReply::json(200, Json { { "success", true }, { "data", localClient() } });
}

class EntityDetailSheetTest : public browsesheetstest::BrowseSheetsTest {
protected:
    void scriptClient(int status = 200)
    {
        server.script("GET", u"/api/v1/clients/c1"_s, clientReply(status));
    }
};

TEST_F(EntityDetailSheetTest, LinkedCustomerStandsBesideItsClientFromSixHundredWideAndInTabsBelow)
{
    scriptClient();
    signInToShop();
    testsupport::whenShown<ui::BottomSheet>([this](ui::BottomSheet *sheet) {
        EXPECT_EQ(sheet->findChild<QLabel *>(u"detailQuickBooksId"_s)->text(), u"QB #58"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [sheet] { return sheet->findChild<QWidget *>(u"detailColumns"_s) != nullptr; }));
        QWidget *local = sheet->findChild<QWidget *>(u"detailLocalSide"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [local] { return rowTexts(local).contains(u"orders@maplestreet.com"_s); }));
        EXPECT_TRUE(rowTexts(sheet->findChild<QWidget *>(u"detailQuickBooksSide"_s))
                        .contains(u"Ana Souza"_s));
        EXPECT_TRUE(rowTexts(local).contains(u"$18,240.50"_s));
        // A long value wraps in its column instead of scrolling the column sideways.
        testsupport::settleWindow(*sheet);
        for (const char *side : { "detailQuickBooksSide", "detailLocalSide" }) {
            EXPECT_FALSE(sheet->findChild<QScrollArea *>(QString::fromLatin1(side))
                             ->horizontalScrollBar()
                             ->isVisible())
                << side;
        }

        window->resize(599, 720);
        ASSERT_TRUE(testsupport::waitUntil([sheet] {
            return sheet->findChild<ui::TabBar *>(u"detailComparisonTabs"_s) != nullptr;
        }));
        auto *tabs = sheet->findChild<ui::TabBar *>(u"detailComparisonTabs"_s);
        local = sheet->findChild<QWidget *>(u"detailLocalSide"_s);
        ASSERT_TRUE(testsupport::waitUntil([tabs] { return tabs->isVisible(); }));
        EXPECT_FALSE(local->isVisible());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
        EXPECT_TRUE(testsupport::waitUntil([local] { return local->isVisible(); }));
        EXPECT_EQ(requestsFor(u"/clients/c1"_s), 1);
        closeSheet(sheet);
    });
    showEntityDetailSheet(container, host({ 600, 720 }), u"customers"_s, kLinkedCustomer);
}

TEST_F(EntityDetailSheetTest, AClientThatFailsToLoadShowsItsErrorBesideTheQuickBooksRows)
{
    scriptClient(500);
    signInToShop();
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        ASSERT_TRUE(testsupport::waitUntil([sheet] {
            const QWidget *error = sheet->findChild<QWidget *>(u"detailLocalClientError"_s);
            return error && error->isVisible();
        }));
        EXPECT_TRUE(rowTexts(sheet->findChild<QWidget *>(u"detailQuickBooksSide"_s))
                        .contains(u"ana@maplestreet.com"_s));
        closeSheet(sheet);
    });
    showEntityDetailSheet(container, host(), u"customers"_s, kLinkedCustomer);
}

TEST_F(EntityDetailSheetTest, AnInvoiceListsItsLineItemsAndAskesForNoClient)
{
    signInToShop();
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        EXPECT_EQ(sheet->findChild<QWidget *>(u"detailComparison"_s), nullptr);
        const QList<LineItemRow *> lines = sheet->findChildren<LineItemRow *>();
        ASSERT_EQ(lines.size(), 3);
        const auto textOf = [](const QWidget *line, const char *name) {
            const auto *label = line->findChild<QLabel *>(QString::fromLatin1(name));
            return label ? label->text() : u"(none)"_s;
        };
        EXPECT_EQ(textOf(lines[0], "lineItemTitle"), u"Shaker base cabinet 36\""_s);
        EXPECT_EQ(textOf(lines[0], "lineItemDescription"), u"Maple, soft-close"_s);
        EXPECT_EQ(textOf(lines[0], "lineItemQuantity"), u"Qty: 3 @ $412.50"_s);
        EXPECT_EQ(textOf(lines[0], "lineItemAmount"), u"$1,237.50"_s);
        EXPECT_EQ(textOf(lines[1], "lineItemTitle"), u"Crown molding, 8 ft"_s);
        EXPECT_EQ(textOf(lines[1], "lineItemDescription"), u"(none)"_s);
        EXPECT_EQ(textOf(lines[2], "lineItemQuantity"), u"(none)"_s);
        closeSheet(sheet);
    });
    showEntityDetailSheet(container, host(), u"invoices"_s, kInvoice);
    EXPECT_EQ(requestsFor(u"/clients/c1"_s), 0);
}

TEST_F(EntityDetailSheetTest, ALinkedVendorShowsOnlyItsQuickBooksRows)
{
    signInToShop();
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        EXPECT_EQ(sheet->findChild<QWidget *>(u"detailComparison"_s), nullptr);
        EXPECT_TRUE(rowTexts(sheet).contains(u"Net 30"_s));
        closeSheet(sheet);
    });
    showEntityDetailSheet(container, host({ 600, 720 }), u"vendors"_s,
        Json::parse(
            R"({"id":"91","name":"Blum Hardware","linkedSupplierId":"s4","term":"Net 30"})"));
}

struct SheetWordsCase {
    const char *name;
    QLocale locale;
    QStringList words; // among the texts of the sheet
};

class DetailSheetWords : public EntityDetailSheetTest,
                         public testing::WithParamInterface<SheetWordsCase> { };

// The rows' labels and the local side's heading are in the user's language.
TEST_P(DetailSheetWords, AreTheUsersLanguage)
{
    const SheetWordsCase &c = GetParam();
    scriptClient();
    signInToShop();
    auto seen = std::make_shared<QStringList>();
    testsupport::whenShown<ui::BottomSheet>([seen](ui::BottomSheet *sheet) {
        ASSERT_TRUE(testsupport::waitUntil(
            [sheet] { return sheet->findChild<QWidget *>(u"detailColumns"_s) != nullptr; }));
        for (const QLabel *label : sheet->findChildren<QLabel *>())
            seen->append(label->text());
        closeSheet(sheet);
    });
    showEntityDetailSheet(
        container, host({ 1280, 720 }, c.locale), u"customers"_s, kLinkedCustomer);
    // A row's label ends in a colon and a space.
    for (const QString &word : c.words)
        EXPECT_TRUE(seen->contains(word) || seen->contains(word + u": "_s))
            << word.toStdString() << " in " << seen->join(u" | "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailSheetWords,
    testing::Values(SheetWordsCase { "english", QLocale(QLocale::English),
                        { u"System"_s, u"Status"_s, u"Email"_s, u"Fax"_s, u"Website"_s } },
        SheetWordsCase { "portuguese", QLocale(u"pt_BR"_s),
            { u"Sistema"_s, u"Status"_s, u"E-mail"_s, u"Fax"_s, u"Site"_s } },
        SheetWordsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            { u"Sistema"_s, u"Estado"_s, u"Correo electrónico"_s, u"Fax"_s, u"Sitio web"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

class DetailSheetPictures : public browsesheetstest::BrowseSheetPictureTest {
protected:
    void SetUp() override
    {
        server.script("GET", u"/api/v1/clients/c1"_s, clientReply());
        signIn();
    }
};

TEST_P(DetailSheetPictures, SideBySideTabbedAndAnInvoice)
{
    pictureSheet(
        named("detail-side-by-side"),
        [](QWidget *sheet) {
            const QWidget *local = sheet->findChild<QWidget *>(u"detailLocalSide"_s);
            return sheet->findChild<QWidget *>(u"detailColumns"_s) && !rowTexts(local).isEmpty();
        },
        [this] {
            showEntityDetailSheet(
                container, host({ 600, 720 }, locale()), u"customers"_s, kLinkedCustomer);
        });
    pictureSheet(
        named("detail-tabbed"),
        [](QWidget *sheet) { return sheet->findChild<QWidget *>(u"detailTabs"_s) != nullptr; },
        [this] {
            showEntityDetailSheet(
                container, host({ 480, 720 }, locale()), u"customers"_s, kLinkedCustomer);
        });
    pictureSheet(
        named("detail-invoice"), [](QWidget *) { return true; },
        [this] {
            showEntityDetailSheet(
                container, host({ 1280, 720 }, locale()), u"invoices"_s, kInvoice);
        });
    pictureSheet(
        named("detail-invoice-narrow"), [](QWidget *) { return true; },
        [this] {
            showEntityDetailSheet(container, host({ 480, 720 }, locale()), u"invoices"_s, kInvoice);
        });
}

INSTANTIATE_TEST_SUITE_P(QuickBooksBrowse, DetailSheetPictures, browsesheetstest::kRenderLanguages,
    browsesheetstest::renderLanguageName);

} // namespace entitydetailsheettest
