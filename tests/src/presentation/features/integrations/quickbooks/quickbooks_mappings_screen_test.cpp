/*
 * Checks the QuickBooks mappings page at three levels: the text lines worked out from one
 * mapping's JSON, the merging of the customer and product reads into one state, and the whole
 * screen driven by mouse and keyboard against a scripted server. The first two levels are tables
 * of cases over plain functions. The screen tests share a fixture that signs in, scripts replies,
 * opens the route and finds widgets by object name, so a reply has to be scripted before the step
 * that requests it. Results are read from the widgets, the notice text and the server's log of
 * requests.
 */
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lines.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lists.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_screen.h"

#include "core/storage/secure_storage_service.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include "ui/navigation/tab_bar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quickbooksmappingsscreentest {

using authtest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// One mapping as the server sends it, beside the four texts its card should show: row id, title,
// second line and QuickBooks line. The product flag picks which of the two line functions reads
// it.
struct LinesCase {
    const char *name;
    const char *mapping;
    bool product;
    QuickBooksMappingLines expected;
};

class MappingCardLines : public testing::TestWithParam<LinesCase> { };

TEST_P(MappingCardLines, AbsentFieldsFallBackAsTheCardsSay)
{
    const LinesCase &c = GetParam();
    // The language is fixed because the fallback titles "Client" and "Material" and the
    // "QuickBooks ID: " prefix are compared as English text.
    const AppLocalizations l10n(u"en"_s);
    const Json mapping = Json::parse(c.mapping);
    EXPECT_EQ(c.product ? productMappingLines(mapping, l10n) : customerMappingLines(mapping, l10n),
        c.expected);
}

// Ids may come as numbers or strings and both end as text: 12 gives "12" and "m3" stays "m3". A
// client's title is the name, then the company name, then the word "Client": with name null and
// company_name "Harbor Homes LLC" the company is shown. A missing id or email leaves an empty text
// and still yields a card.
INSTANTIATE_TEST_SUITE_P(QuickBooks, MappingCardLines,
    testing::Values(
        LinesCase { "clientWithEverything",
            R"({"id":12,"quickbooks_customer_id":"58","client":{"name":"Marta Reis",
                "company_name":"Reis Kitchens","email":"marta@reis.com"}})",
            false, { u"12"_s, u"Marta Reis"_s, u"marta@reis.com"_s, u"QuickBooks ID: 58"_s } },
        LinesCase { "clientKnownByItsCompany",
            R"({"id":"m3","quickbooks_customer_id":71,"client":{"name":null,
                "company_name":"Harbor Homes LLC","email":""}})",
            false, { u"m3"_s, u"Harbor Homes LLC"_s, u""_s, u"QuickBooks ID: 71"_s } },
        LinesCase { "noClientNoCustomerId", R"({"id":"m4"})", false,
            { u"m4"_s, u"Client"_s, u""_s, u"QuickBooks ID: "_s } },
        LinesCase { "materialWithType",
            R"({"id":"p1","quickbooks_product_id":"9","material":{"name":"Maple shaker door",
                "type":"door"}})",
            true, { u"p1"_s, u"Maple shaker door"_s, u"door"_s, u"QuickBooks ID: 9"_s } },
        LinesCase { "materialWithEmptyType",
            R"({"id":"p2","quickbooks_product_id":"10","material":{"name":"Quartz top",
                "type":""}})",
            true, { u"p2"_s, u"Quartz top"_s, u""_s, u"QuickBooks ID: 10"_s } },
        LinesCase { "noMaterialNoId", R"({"quickbooks_product_id":"11","material":null})", true,
            { u""_s, u"Material"_s, u""_s, u"QuickBooks ID: 11"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

using Rows = state::AsyncValue<QList<Json>>;

// The two reads that go in and the flags the merged state should carry. No products at all
// (nullopt) means the company has no product integration, which differs from a product read that
// came back empty.
struct ListsCase {
    const char *name;
    Rows customers;
    std::optional<Rows> products;
    bool loading;
    bool failed;
};

// The exception is only stored in the state, never thrown, so the merge sees a failure as plain
// data.
Rows failedRows()
{
    return Rows::error(std::make_exception_ptr(std::runtime_error("502 from QuickBooks")));
}

class MappingListsTogether : public testing::TestWithParam<ListsCase> { };

// The page is one read of both lists: a failure of either is the page's failure, even beside a
// list that came, and a retry is loading (the page shows the loader, not the failure it retries).
TEST_P(MappingListsTogether, ThePageShowsBothOrWhyNot)
{
    const ListsCase &c = GetParam();
    const auto lists = mappingListsOf(c.customers, c.products);
    // Both flags are compared in each case because they are not exclusive: a retry after a failure
    // is loading and still holds its error.
    EXPECT_EQ(lists.isLoading(), c.loading);
    EXPECT_EQ(lists.hasError(), c.failed);
    // A value is looked at only when the case expects one.
    if (!c.loading && !c.failed) {
        ASSERT_TRUE(lists.hasValue());
        EXPECT_EQ(lists.value().customers, c.customers.value());
        // Without the integration the products should come out as an empty list, so a missing read
        // is compared as if it had brought no rows.
        EXPECT_EQ(lists.value().products, c.products.value_or(Rows::data({})).value());
    }
}

// The nested braces build an object with one key, not an array. The merge tests only compare
// lists, so an id is enough.
const Json kOneMapping = Json { { "id", "m1" } };

// The first case has one customer and two products, so a merge that swapped the lists would fail.
// In the last case asLoading() keeps the earlier error, which is why loading and failed are both
// expected true.
INSTANTIATE_TEST_SUITE_P(QuickBooks, MappingListsTogether,
    testing::Values(ListsCase { "bothCame", Rows::data({ kOneMapping }),
                        Rows::data({ kOneMapping, kOneMapping }), false, false },
        ListsCase {
            "noProductIntegration", Rows::data({ kOneMapping }), std::nullopt, false, false },
        ListsCase {
            "productsStillLoading", Rows::data({ kOneMapping }), Rows::loading(), true, false },
        ListsCase { "productsFailedAlone", Rows::data({ kOneMapping }), failedRows(), false, true },
        ListsCase { "customersFailed", failedRows(), Rows::data({}), false, true },
        ListsCase { "retryingAFailure", failedRows().asLoading(), Rows::data({}), true, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Ana's shop on the scripted server, with the product integration when asked: two clients
// linked to QuickBooks customers, one known only by its company, and a material linked to a
// product.
class QuickBooksMappingsPage : public authtest::AuthScreenTest {
protected:
    // Signs in by putting a token and user id in secure storage and scripting the replies for the
    // user and the settings, then waiting for the auth state to turn authenticated. The storage
    // writes are awaited so that the session is in place before that wait begins.
    void signIn(bool products)
    {
        connectTo(server.url(u"/api/v1"_s).toString());
        const auto storage = container.read(secureStorageServiceProvider);
        testsupport::awaitTask(storage->write(u"auth_token"_s, u"tok"_s));
        testsupport::awaitTask(storage->write(u"user_id"_s, u"7"_s));
        Json user = authtest::userJson(true);
        // The company's integration list decides whether the page has a products tab, so it must
        // be set before the user reply is scripted.
        user["company"]["available_integrations"]
            = products ? Json::array({ "quickbooks_products" }) : Json::array();
        server.script("GET", u"/api/v1/auth/user"_s,
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        server.script("GET", u"/api/v1/auth/settings"_s,
            ScriptedReply::json(200, Json { { "settings", Json::object() } }));
        ASSERT_TRUE(waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    // Scripts one reply under /api/v1. Below 300 the data goes under "data"; otherwise it becomes
    // the "message", so a failure is given as text: "Not found" with 404 sends success false and
    // message "Not found". Replies for one path are served in the order scripted, and the last one
    // goes on serving later reads, so a list that does not change needs scripting once.
    void answer(const QByteArray &method, const QString &path, const Json &data, int status = 200)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::json(status,
                status < 300 ? Json { { "success", true }, { "data", data } }
                             : Json { { "success", false }, { "message", data } }));
    }

    // One client with a name and email, one known only by its company. The row ids 12 and 13
    // differ from the QuickBooks ids 58 and 71, so a removal built from the wrong id would go to
    // another path.
    static Json customers()
    {
        return Json::array(
            { { { "id", 12 }, { "quickbooks_customer_id", "58" },
                  { "client",
                      { { "name", "Marta Reis" }, { "email", "marta@reis-kitchens.com" } } } },
                { { "id", 13 }, { "quickbooks_customer_id", "71" },
                    { "client", { { "company_name", "Harbor Homes LLC" } } } } });
    }

    // A single row whose own id, 30, differs from its QuickBooks product id, 9, for the same
    // reason.
    static Json products()
    {
        return Json::array({ { { "id", 30 }, { "quickbooks_product_id", "9" },
            { "material", { { "name", "Maple shaker door" }, { "type", "door" } } } } });
    }

    // The replies for the lists must be scripted before this call, since opening the route makes
    // the page read them.
    QuickBooksMappingsScreen *openPage(
        bool products, const QLocale &locale = QLocale::English, QSize size = QSize(1280, 720))
    {
        signIn(products);
        open(routeids::quickbooksMappings.path.toString(), locale, size);
        return find<QuickBooksMappingsScreen>("quickBooksMappingsScreen");
    }

    // Counts matching requests in the server's whole log, so the number is a total since the test
    // began: a page opened and reloaded once gives 2. The path is written without /api/v1, as in
    // answer().
    [[nodiscard]] qsizetype sent(const QByteArray &method, const QString &path) const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [&](const auto &r) { return r.method == method && r.path == u"/api/v1"_s + path; });
    }

    // Collects the cards under one tab by the prefix of their names, whatever id follows. A tab
    // that is not built yet gives an empty list, so this can be polled while the page loads.
    // Visibility is not considered: cards of a tab in the background count too.
    QList<QWidget *> cards(const char *tab) const
    {
        QList<QWidget *> shown;
        const auto *list = window->findChild<QWidget *>(QString::fromLatin1(tab));
        if (!list)
            return shown;
        for (QWidget *each : list->findChildren<QWidget *>()) {
            if (each->objectName().startsWith(u"quickBooksMappingCard_"_s))
                shown.append(each);
        }
        return shown;
    }

    // Waits for exactly this many cards; false means the count was not reached in time.
    bool cardsShown(const char *tab, qsizetype count) const
    {
        return waitUntil([&] { return cards(tab).size() == count; });
    }

    void clickRemoveOn(const QString &mappingId)
    {
        // The button is searched for inside the card because the remove buttons share one object
        // name; only the card's name carries the mapping id.
        auto *card = window->findChild<QWidget *>(u"quickBooksMappingCard_"_s + mappingId);
        ASSERT_NE(card, nullptr) << mappingId.toStdString();
        QTest::mouseClick(
            card->findChild<QAbstractButton *>(u"quickBooksMappingRemove"_s), Qt::LeftButton);
    }

    // The confirmation the remove button opened, once it shows.
    static ConfirmationDialogView *question()
    {
        // The dialog appears some time after the click, so it is polled for. The cast gives null
        // for another kind of modal window as well as for none, and null is returned when the wait
        // runs out.
        ConfirmationDialogView *dialog = nullptr;
        waitUntil([&] {
            dialog = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        return dialog;
    }

    // The tab bar, once the lists came.
    ui::TabBar *tabs() const
    {
        ui::TabBar *bar = nullptr;
        // The bar is missing while the page loads and when it shows a failure, so the result is
        // null if the wait runs out.
        waitUntil([&] {
            bar = window->findChild<ui::TabBar *>(u"quickBooksMappingsTabs"_s);
            return bar != nullptr;
        });
        return bar;
    }

    static void press(ConfirmationDialogView *dialog, const char *button)
    {
        // A confirmation that never opened is reported here as a failed assertion instead of being
        // dereferenced.
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
};

// What one setting of the product integration should lead to: the number of tabs and the number of
// product reads sent.
struct TabsCase {
    const char *name;
    bool products;
    int tabs;
    qsizetype productReads;
};

// The base fixture is already a gtest test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class MappingTabs : public QuickBooksMappingsPage, public testing::WithParamInterface<TabsCase> { };

TEST_P(MappingTabs, TheProductsTabAndItsRequestOnlyWithTheIntegration)
{
    // Both replies are scripted in both cases, so a count of 0 product reads shows that the page
    // did not ask.
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    answer("GET", u"/quickbooks/mappings/products"_s, products());
    openPage(GetParam().products);
    // The requests are counted only after the customer cards show, when the page's read is over.
    ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
    EXPECT_EQ(tabs()->count(), GetParam().tabs);
    EXPECT_EQ(sent("GET", u"/quickbooks/mappings/products"_s), GetParam().productReads);
}

INSTANTIATE_TEST_SUITE_P(QuickBooks, MappingTabs,
    testing::Values(
        TabsCase { "withProducts", true, 2, 1 }, TabsCase { "withoutProducts", false, 1, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksMappingsPage, EachEmptyTabSaysHowMappingsCome)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, Json::array());
    answer("GET", u"/quickbooks/mappings/products"_s, Json::array());
    openPage(true);
    ui::TabBar *bar = tabs();
    ASSERT_NE(bar, nullptr);
    // In the order of the tabs, since the index below picks both the tab to click and the texts to
    // expect.
    const std::pair<const char *, QString> expected[] {
        { "quickBooksCustomerMappings", u"No customer mappings"_s },
        { "quickBooksProductMappings", u"No product mappings"_s },
    };
    for (int index = 0; index < 2; ++index) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(index).center());
        auto *tab = window->findChild<QWidget *>(QString::fromLatin1(expected[index].first));
        ASSERT_NE(tab, nullptr);
        // The tab's widget may exist while another tab is in front, so being found is not enough:
        // it has to become visible.
        ASSERT_TRUE(waitUntil([tab] { return tab->isVisible(); }));
        EXPECT_EQ(tab->findChild<QLabel *>(u"emptyStateTitle"_s)->text(), expected[index].second);
        EXPECT_EQ(tab->findChild<QLabel *>(u"emptyStateMessage"_s)->text(),
            u"Mappings are automatically created when you export orders to QuickBooks."_s);
    }
}

TEST_F(QuickBooksMappingsPage, ARemovalAskedAndDeclinedSendsNothing)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    openPage(false);
    ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
    clickRemoveOn(u"12"_s);
    // Declined in two ways, first by the Cancel button and then by the Escape key, because each
    // closes the dialog along its own path.
    press(question(), "confirmationCancel");
    clickRemoveOn(u"12"_s);
    ConfirmationDialogView *dismissed = question();
    ASSERT_NE(dismissed, nullptr);
    QTest::keyClick(dismissed, Qt::Key_Escape);
    // The count is taken once no modal window is left, so a request sent by the closing dialog
    // would have been made by then.
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(sent("DELETE", u"/quickbooks/mappings/customers/12"_s), 0);
    EXPECT_EQ(cards("quickBooksCustomerMappings").size(), 2);
}

TEST_F(QuickBooksMappingsPage, AConfirmedRemovalDeletesByTheRowsIdReloadsAndSaysSo)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    answer("GET", u"/quickbooks/mappings/products"_s, products());
    openPage(true);
    ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
    // Scripted after the page has read its lists, so this empty list answers the reload that
    // follows the removal, not the first read.
    answer("GET", u"/quickbooks/mappings/products"_s, Json::array());
    answer("DELETE", u"/quickbooks/mappings/products/30"_s, nullptr);
    ui::TabBar *bar = tabs();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(1).center());
    ASSERT_TRUE(cardsShown("quickBooksProductMappings", 1));
    clickRemoveOn(u"30"_s);
    press(question(), "confirmationConfirm");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Mapping removed successfully"_s; }));
    // The path ends in the row's own id, 30, not in the QuickBooks id, 9. The two product reads
    // below are the opening one and the reload.
    EXPECT_EQ(sent("DELETE", u"/quickbooks/mappings/products/30"_s), 1);
    EXPECT_EQ(sent("GET", u"/quickbooks/mappings/products"_s), 2);
    // The reload came before the word, and the page stays on the tab it was on.
    EXPECT_TRUE(cards("quickBooksProductMappings").isEmpty());
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(QuickBooksMappingsPage, ARefusedRemovalSaysWhyAndKeepsTheList)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    openPage(false);
    ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
    // With status 409 the text travels as the reply's message, and the notice must repeat it after
    // its own prefix.
    answer("DELETE", u"/quickbooks/mappings/customers/13"_s, "The mapping is in use by an export.",
        409);
    clickRemoveOn(u"13"_s);
    press(question(), "confirmationConfirm");
    ASSERT_TRUE(waitUntil([this] { return notice().startsWith(u"Error removing mapping: "_s); }));
    EXPECT_TRUE(notice().contains(u"in use by an export"_s)) << notice().toStdString();
    // Still the single read from opening the page: a refused removal does not reload, and both
    // cards stay.
    EXPECT_EQ(sent("GET", u"/quickbooks/mappings/customers"_s), 1);
    EXPECT_EQ(cards("quickBooksCustomerMappings").size(), 2);
}

TEST_F(QuickBooksMappingsPage, AFailedProductReadFailsThePageUntilTheRetryReadsBoth)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    // Two replies for one path: the 502 meets the opening read and the list meets the retry.
    answer("GET", u"/quickbooks/mappings/products"_s, "QuickBooks did not answer.", 502);
    answer("GET", u"/quickbooks/mappings/products"_s, products());
    openPage(true);
    QWidget *error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = window->findChild<QWidget *>(u"quickBooksMappingsError"_s);
        return error && error->isVisible();
    }));
    // The customers did arrive, yet none of them may show beside the failure.
    EXPECT_TRUE(cards("quickBooksCustomerMappings").isEmpty());
    QTest::mouseClick(error->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
    // The customers are read again although their first read succeeded, because the retry repeats
    // the whole page read.
    EXPECT_EQ(sent("GET", u"/quickbooks/mappings/customers"_s), 2);
    EXPECT_EQ(sent("GET", u"/quickbooks/mappings/products"_s), 2);
}

// A status for the customers read and the object name of the widget that should appear for it.
struct FailureCase {
    const char *name;
    int status;
    const char *shown;
};

class MappingReadFailures : public QuickBooksMappingsPage,
                            public testing::WithParamInterface<FailureCase> { };

// A 404 under /quickbooks/ is a company no longer connected, which leads to the QuickBooks
// page; any other failure is shown as the failure it is, never as "not connected".
TEST_P(MappingReadFailures, NotConnectedIsToldFromOtherFailures)
{
    // The message is "Not found" in each case, so only the status can tell the cases apart: a 403
    // with this text must still show the plain failure.
    answer("GET", u"/quickbooks/mappings/customers"_s, "Not found", GetParam().status);
    openPage(false);
    ASSERT_TRUE(waitUntil([this] {
        auto *shown = window->findChild<QWidget *>(QString::fromLatin1(GetParam().shown));
        return shown && shown->isVisible();
    }));
    EXPECT_EQ(window->findChild<QWidget *>(u"quickBooksMappingsTabs"_s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(QuickBooks, MappingReadFailures,
    testing::Values(FailureCase { "notConnected", 404, "quickBooksNotConnectedView" },
        FailureCase { "refused", 403, "quickBooksMappingsError" },
        FailureCase { "serverFailed", 500, "quickBooksMappingsError" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksMappingsPage, BackWithNothingToGoBackToGoesToTheHub)
{
    answer("GET", u"/quickbooks/mappings/customers"_s, customers());
    openPage(false);
    // The page was opened directly by its route, so there is no earlier page, and Back has to fall
    // to the QuickBooks page.
    clickWhenEnabled("quickBooksMappingsBack");
    ASSERT_TRUE(waitUntil([this] { return location() == routeids::quickbooks.path.toString(); }));
}

// Every state of the page in each language and at a wide and a narrow width, light and dark,
// as build/ui-renders/quickbooks-mappings-<state>-<language>-<width>-<theme>.png; each picture's
// texts must be readable.
TEST_F(QuickBooksMappingsPage, PicturesOfEachStateReadInEveryLanguageAndWidth)
{
    // Signed in once for all rounds, so the loop calls open() itself; openPage() would sign in
    // again each time.
    signIn(true);
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Three languages by two widths make 6 rounds, each with 6 calls to render.
        for (const int width : { 1280, 500 }) {
            // The first two letters of the locale name give the language: "pt_BR" at width 500
            // becomes "-pt-500".
            const QString suffix = u"-"_s + locale.name().left(2) + u"-"_s + QString::number(width);
            // The lists of the page before go with it: this page reads its own.
            delete window;
            container.settle();
            // The round before ended with a 404 for the customers, so both lists are scripted
            // again before the page opens.
            answer("GET", u"/quickbooks/mappings/customers"_s, customers());
            answer("GET", u"/quickbooks/mappings/products"_s, products());
            open(routeids::quickbooksMappings.path.toString(), locale, QSize(width, 720));
            ASSERT_TRUE(cardsShown("quickBooksCustomerMappings", 2));
            render(u"quickbooks-mappings-customers"_s + suffix);
            ui::TabBar *bar = tabs();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(1).center());
            ASSERT_TRUE(cardsShown("quickBooksProductMappings", 1));
            render(u"quickbooks-mappings-products"_s + suffix);
            clickRemoveOn(u"30"_s);
            ConfirmationDialogView *dialog = question();
            ASSERT_NE(dialog, nullptr);
            // The dialog is passed on its own because it is a separate window from the page.
            render(u"quickbooks-mappings-confirm"_s + suffix, dialog);
            // The dialog must be closed before the next steps, as a modal window blocks input to
            // the page behind it.
            press(dialog, "confirmationCancel");

            // Failing one of the two reads is enough to bring up the failure of the whole page.
            answer("GET", u"/quickbooks/mappings/customers"_s, "QuickBooks did not answer.", 502);
            clickWhenEnabled("quickBooksMappingsRefresh");
            QWidget *error = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                error = window->findChild<QWidget *>(u"quickBooksMappingsError"_s);
                return error && error->isVisible();
            }));
            render(u"quickbooks-mappings-failure"_s + suffix);

            // Both empty lists have to be in place before the retry is clicked, since that click
            // sends the reads.
            answer("GET", u"/quickbooks/mappings/customers"_s, Json::array());
            answer("GET", u"/quickbooks/mappings/products"_s, Json::array());
            QTest::mouseClick(
                error->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
            // The wait is for the title of the empty state, because the tab widget alone would not
            // tell an empty list from a filled one.
            ASSERT_TRUE(waitUntil([this] {
                auto *tab = window->findChild<QWidget *>(u"quickBooksCustomerMappings"_s);
                return tab && tab->findChild<QLabel *>(u"emptyStateTitle"_s);
            }));
            render(u"quickbooks-mappings-empty"_s + suffix);

            // Last in the round, because the not-connected view takes the place of the tabs.
            answer("GET", u"/quickbooks/mappings/customers"_s, "Not found", 404);
            clickWhenEnabled("quickBooksMappingsRefresh");
            ASSERT_TRUE(waitUntil([this] {
                auto *view = window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s);
                return view && view->isVisible();
            }));
            render(u"quickbooks-mappings-not-connected"_s + suffix);
        }
    }
}

} // namespace quickbooksmappingsscreentest
