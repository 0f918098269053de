/*
 * Drives the browse page with mouse and keyboard against a scripted server and checks both what is
 * drawn and which requests went out. A test scripts its replies first, then signs in and opens the
 * page, then acts and waits, since answers arrive asynchronously. The recorded queries are as
 * important as the cards: a page already read has to come from the cache, and a missing or extra
 * request fails the test. The parameterised tests hold back one tab's reply to prove that a late
 * answer cannot disturb the tab on show. The last tests follow a card's import, unlink and link
 * buttons to the request they send, or must not send.
 */
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"
#include "presentation/features/integrations/quickbooks/browse/quickbooks_browse_screen.h"

#include "../quickbooks_screen_fixture.h"

#include "support/when_shown.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/chip.h"
#include "ui/navigation/tab_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbooksbrowsescreentest {

using quickbookstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Without the "/api/v1" prefix, as requestsTo() is given it; the server scripts add the prefix
// themselves.
const QString kCustomers = u"/quickbooks/browse/customers"_s;

// A page of QuickBooks customers as the backend relays them, `total` matching in all.
Json customersPage(int first, int count, qint64 total)
{
    // Started as an array so that a count of 0 would give [] and not null. The ids run on from
    // `first`: customersPage(26, 1, 26) is the single row 26 of a list of 26.
    Json rows = Json::array();
    for (int id = first; id < first + count; ++id)
        rows.push_back({ { "id", std::to_string(id) },
            { "name", "Maple Street Kitchens " + std::to_string(id) }, { "active", true },
            { "city", "Austin" }, { "state", "TX" }, { "balance", 1234.5 } });
    return Json { { "success", true },
        { "data", { { "data", rows }, { "meta", { { "total", total } } } } } };
}

class QuickBooksBrowseScreenTest : public quickbookstest::QuickBooksScreenTest {
protected:
    // Replies have to be scripted before this call, because opening the page sends the first
    // customers request at once.
    void openBrowse()
    {
        signInToShop();
        open(routeids::quickbooksBrowse.path.toString(), QLocale::English, QSize(1280, 720));
    }

    // Counts the cards that exist as widgets, which for a long page need not be as many as its
    // rows; exact counts are therefore expected of short pages only.
    [[nodiscard]] qsizetype cardCount() const
    {
        return window->findChildren<BrowseRecordCard *>().size();
    }

    [[nodiscard]] QString pageLine() const
    {
        // A hidden or absent label reads as an empty text, so a wait for a certain page line
        // simply goes on until the label is there.
        auto *label = window->findChild<QLabel *>(u"quickBooksBrowsePageOfPages"_s);
        return label && label->isVisible() ? label->text() : QString();
    }

    /// The queries of the browse requests for `path`, in order ("limit=25&offset=26").
    [[nodiscard]] QStringList queriesTo(const QString &path) const
    {
        QStringList queries;
        // Decoded in full, so the expected queries can be written as plain text.
        for (const testsupport::RecordedRequest &request : requestsTo(path))
            queries.append(request.query.toString(QUrl::FullyDecoded));
        return queries;
    }

    // The button is looked up at each call, as a reload may have replaced it. ASSERT_NE leaves
    // only this helper: after a missing button the test is marked failed but its next lines still
    // run.
    void click(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickTab(int index)
    {
        auto *tabs = window->findChild<ui::TabBar *>(u"quickBooksBrowseTabs"_s);
        ASSERT_NE(tabs, nullptr);
        // Clicks the middle of the tab's own rectangle, so the strip's mouse handling is exercised
        // and not just its index setter. The index follows the order of kTabKeys.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    void search(const QString &text)
    {
        auto *field = window->findChild<ui::TextField *>(u"quickBooksBrowseSearch"_s);
        ASSERT_NE(field, nullptr);
        // Emptied first, so the typed text replaces an earlier search and is not appended to it.
        // Return then submits the search.
        field->setText(QString());
        QTest::keyClicks(field->lineEdit(), text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }

    [[nodiscard]] HolderArea::Shown shown() const
    {
        // The area is used without a null check, so call this only once the page has been opened.
        return window->findChild<HolderArea *>()->shown();
    }
};

TEST_F(QuickBooksBrowseScreenTest, PagesForwardAskOnceAndPagingBackAsksNothing)
{
    // The reply on the bare path serves the first page, the one scripted with a query serves the
    // second. Offsets count from 1: with 25 to a page, page 2 starts at 26, which is also the last
    // of the 26 customers.
    server.script(
        "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 25, 26)));
    server.script("GET", u"/api/v1"_s + kCustomers + u"?limit=25&offset=26"_s,
        ScriptedReply::json(200, customersPage(26, 1, 26)));
    openBrowse();
    // Any card will do here; a wait for all 25 would rest on how many the list builds at once.
    ASSERT_TRUE(waitUntil([this] { return cardCount() > 0; }));
    EXPECT_EQ(pageLine(), u"Page 1 of 2 • 26 total"_s);

    click(u"browsePage_2"_s);
    ASSERT_TRUE(waitUntil([this] { return pageLine() == u"Page 2 of 2 • 26 total"_s; }));
    // The page line may change before the rows do, so the single card of page 2 is waited for as
    // well.
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 1; }));
    click(u"browsePreviousPage"_s);
    ASSERT_TRUE(waitUntil([this] { return pageLine() == u"Page 1 of 2 • 26 total"_s; }));
    // Two queries after three page views: the way back to page 1 was answered from the cache.
    EXPECT_EQ(
        queriesTo(kCustomers), (QStringList { u"limit=25&offset=1"_s, u"limit=25&offset=26"_s }));
}

TEST_F(QuickBooksBrowseScreenTest, SearchFilterAndTabEachAskTheirOwnPage)
{
    server.script(
        "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 3, 3)));
    // The rows are shaped like customers even on the estimates tab; the test looks at the
    // estimates' queries and not at their cards.
    server.script("GET", u"/api/v1/quickbooks/browse/estimates"_s,
        ScriptedReply::json(200, customersPage(40, 2, 2)));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 3; }));

    search(u"maple"_s);
    // Each request is awaited before the next action, which fixes the order in which the queries
    // are compared below.
    ASSERT_TRUE(waitUntil([this] { return requestsTo(kCustomers).size() == 2; }));
    // Spaces alone are no search: that page was read already.
    search(u"   "_s);
    // The filter's query has no search part, so the spaces above did clear "maple", though
    // clearing it cost no request.
    click(u"quickBooksBrowseFilter_inactive"_s);
    ASSERT_TRUE(waitUntil([this] { return requestsTo(kCustomers).size() == 3; }));
    EXPECT_EQ(queriesTo(kCustomers),
        (QStringList { u"limit=25&offset=1"_s, u"limit=25&offset=1&search=maple"_s,
            u"limit=25&offset=1&status=inactive"_s }));

    // The estimates' statuses go capitalised; the customers' filter stays with its tab.
    clickTab(2);
    ASSERT_TRUE(
        waitUntil([this] { return requestsTo(u"/quickbooks/browse/estimates"_s).size() == 1; }));
    // The chip's name has "pending" in lower case while the query must say "Pending"; the
    // customers' "inactive" above went out in lower case.
    click(u"quickBooksBrowseFilter_pending"_s);
    ASSERT_TRUE(
        waitUntil([this] { return requestsTo(u"/quickbooks/browse/estimates"_s).size() == 2; }));
    EXPECT_EQ(
        queriesTo(u"/quickbooks/browse/estimates"_s).last(), u"limit=25&offset=1&status=Pending"_s);
    clickTab(0);
    // The chip is looked up inside the wait because the filter row changes with the tab: it may be
    // absent for the first few tries.
    ASSERT_TRUE(waitUntil([this] {
        auto *inactive = window->findChild<ui::Chip *>(u"quickBooksBrowseFilter_inactive"_s);
        return inactive && inactive->isChecked();
    }));
    // Still three: the inactive customers were read before the tab was left, and coming back shows
    // them from the cache.
    EXPECT_EQ(requestsTo(kCustomers).size(), 3);
}

TEST_F(QuickBooksBrowseScreenTest, AFailureShowsItsViewAndARetryShowsTheRows)
{
    // The three replies on one path are used up in order, one for each request: first not
    // connected, then a server error, then rows.
    server.script("GET", u"/api/v1"_s + kCustomers,
        ScriptedReply::json(
            404, Json { { "success", false }, { "message", "QuickBooks is not connected" } }));
    server.script("GET", u"/api/v1"_s + kCustomers,
        ScriptedReply::json(
            502, Json { { "success", false }, { "message", "QuickBooks did not answer" } }));
    server.script(
        "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 2, 2)));
    openBrowse();
    // A 404 with this message gets a view of its own, different from the general error view that
    // the 502 brings below.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s) != nullptr;
    }));
    EXPECT_EQ(cardCount(), 0);

    // The query has not changed, yet pressing search asks again, because a failed page is not kept
    // in the cache as a read one is.
    click(u"quickBooksBrowseSearchButton"_s);
    ASSERT_TRUE(waitUntil([this] { return shown() == HolderArea::Shown::error; }));
    EXPECT_EQ(cardCount(), 0);
    click(u"quickBooksBrowseSearchButton"_s);
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 2; }));
    EXPECT_EQ(pageLine(), u"Page 1 of 1 • 2 total"_s);
}

// In the order of the tab strip; LateTabCase::late and clickTab() use the same indexes.
const char *const kTabKeys[]
    = { "customers", "invoices", "estimates", "items", "vendors", "payments" };

QString browsePath(int tab)
{
    return u"/quickbooks/browse/"_s + QString::fromLatin1(kTabKeys[tab]);
}

// One tab whose reply is held back, and whether that reply is an error or three rows.
struct LateTabCase {
    const char *name;
    int late; // the tab whose answer comes after the user moved on
    bool fails;
};

// Derives from the screen fixture to reuse its helpers and takes its case through GoogleTest's
// parameter interface.
class QuickBooksBrowseLateAnswers : public QuickBooksBrowseScreenTest,
                                    public testing::WithParamInterface<LateTabCase> { };

// The user leaves a tab while its page is on its way and reads the next one: whatever the page
// left brings later, a failure or rows, shows nowhere; its rows only wait in the cache.
TEST_P(QuickBooksBrowseLateAnswers, ChangeNothingOnTheTabShown)
{
    const LateTabCase &c = GetParam();
    // Both tabs wrap round the strip. With late = 5 the next is 0 and the third 1. With late = 4
    // the next is 5, and the third would be 0, but the customers were read when the page opened,
    // so tab 1 is taken instead.
    const int next = (c.late + 1) % 6;
    // A tab not read yet, so that its page is asked for over the network.
    const int third = (c.late + 2) % 6 == 0 ? 1 : (c.late + 2) % 6;
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    // The customers are read on opening in every case. They get this reply of two rows only when
    // they are neither the late tab nor the next; otherwise one of the scripts below is theirs.
    // The pages hold 2, 3, 4 and 5 rows, so a card count tells which one is on show.
    if (c.late != 0 && next != 0)
        server.script(
            "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 2, 2)));
    const ScriptedReply lateAnswer = c.fails
        ? ScriptedReply::json(502, Json { { "success", false }, { "message", "Late and failed" } })
        : ScriptedReply::json(200, customersPage(10, 3, 3));
    // The request is received and recorded, but its answer waits until the gate opens.
    server.script("GET", u"/api/v1"_s + browsePath(c.late), lateAnswer.heldBy(gate));
    server.script(
        "GET", u"/api/v1"_s + browsePath(next), ScriptedReply::json(200, customersPage(20, 4, 4)));
    server.script(
        "GET", u"/api/v1"_s + browsePath(third), ScriptedReply::json(200, customersPage(30, 5, 5)));
    openBrowse();
    // With late = 0, opening the page already sent the request that is held, so there is nothing
    // to wait for and no tab to click.
    if (c.late != 0) {
        ASSERT_TRUE(waitUntil([this, next] { return cardCount() == (next == 0 ? 4 : 2); }));
        clickTab(c.late);
    }
    // The request must be on its way before the tab is left; otherwise no late answer would come
    // at all.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(browsePath(c.late)).size() == 1; }));
    EXPECT_EQ(shown(), HolderArea::Shown::loading);

    clickTab(next);
    // The next tab gets its four rows while the held answer is still out, so one waiting page does
    // not block another.
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 4; }));
    gate->open();
    // A page asked for after the late answer was sent is answered after it.
    clickTab(third);
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 5; }));
    // Back on the tab that was showing when the gate opened: three cards here, or an error view,
    // would mean that the late answer had been written over it.
    clickTab(next);
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 4; }));
    EXPECT_EQ(shown(), HolderArea::Shown::content);
    // The page line is checked too, since a late answer could leave the rows alone and still
    // change the total to 3.
    EXPECT_EQ(pageLine(), u"Page 1 of 1 • 4 total"_s);

    // The late rows were kept: the tab shows them without asking again.
    clickTab(c.late);
    // A failure left nothing in the cache, so returning to the tab sends a second request, where
    // kept rows send none.
    if (c.fails) {
        // Read again, it fails again: now the tab shows its failure, with its retry.
        ASSERT_TRUE(waitUntil([&] { return requestsTo(browsePath(c.late)).size() == 2; }));
        ASSERT_TRUE(waitUntil([this] { return shown() == HolderArea::Shown::error; }));
        EXPECT_NE(window->findChild<QAbstractButton *>(u"errorStateRetry"_s), nullptr);
    } else {
        ASSERT_TRUE(waitUntil([this] { return cardCount() == 3; }));
        EXPECT_EQ(requestsTo(browsePath(c.late)).size(), 1);
    }
}

// Each of the six tabs comes late twice, once failing and once with rows, which covers every wrap
// of the next and third tab.
INSTANTIATE_TEST_SUITE_P(Tabs, QuickBooksBrowseLateAnswers,
    testing::Values(LateTabCase { "customersFails", 0, true },
        LateTabCase { "customersSucceeds", 0, false }, LateTabCase { "invoicesFails", 1, true },
        LateTabCase { "invoicesSucceeds", 1, false }, LateTabCase { "estimatesFails", 2, true },
        LateTabCase { "estimatesSucceeds", 2, false }, LateTabCase { "itemsFails", 3, true },
        LateTabCase { "itemsSucceeds", 3, false }, LateTabCase { "vendorsFails", 4, true },
        LateTabCase { "vendorsSucceeds", 4, false }, LateTabCase { "paymentsFails", 5, true },
        LateTabCase { "paymentsSucceeds", 5, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksBrowseScreenTest, AnEmptyPageSaysWhatWasNotFound)
{
    // The reply has no meta and thus no total; the page line has to read that as 0 and still say
    // page 1 of 1.
    server.script("GET", u"/api/v1/quickbooks/browse/vendors"_s,
        ScriptedReply::json(
            200, Json { { "success", true }, { "data", { { "data", Json::array() } } } }));
    server.script(
        "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 1, 1)));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 1; }));
    clickTab(4);
    ASSERT_TRUE(waitUntil([this] { return shown() == HolderArea::Shown::empty; }));
    EXPECT_EQ(pageLine(), u"Page 1 of 1 • 0 total"_s);
    // With a single page there is nothing to turn to, so the pager is not built at all.
    EXPECT_EQ(window->findChild<QWidget *>(u"browsePager"_s), nullptr);
    const auto labels = window->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
        [](QLabel *label) { return label->text() == u"No vendors found in QuickBooks"_s; }));
}

TEST_F(QuickBooksBrowseScreenTest, TheTabStripLeavesTheCardsRoundedCornerShowing)
{
    server.script(
        "GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, customersPage(1, 1, 1)));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 1; }));
    auto *card = window->findChild<TabbedListCard *>();
    ASSERT_NE(card, nullptr);
    // Grabbing the card paints it with its children into an image, tabs included, so a tab strip
    // drawn over the corner shows up here.
    const QImage picture = card->grab().toImage();
    // Where the tabs start, the border curves round the card's top-left corner: some of it
    // differs from the surface beside it, unless the tabs paint over it.
    const QColor surface = picture.pixelColor(40, 12);
    bool curveShows = false;
    // Looks at the 14 by 14 pixels from (18, 10) to (31, 23). One pixel is enough, if its red,
    // green and blue together differ from the surface by more than 20: 6 in each makes 18 and does
    // not count, 7 in each makes 21 and does.
    for (int y = 10; y < 24; ++y)
        for (int x = 18; x < 32; ++x) {
            const QColor seen = picture.pixelColor(x, y);
            curveShows = curveShows
                || std::abs(seen.red() - surface.red()) + std::abs(seen.green() - surface.green())
                        + std::abs(seen.blue() - surface.blue())
                    > 20;
        }
    EXPECT_TRUE(curveShows);
}

// A linked customer and one that lives only in QuickBooks, with a mobile number and no email.
Json twoCustomers()
{
    // The two differ in linkedClientId, which decides the buttons tested below: the one without it
    // is imported, the one with it unlinked.
    return Json { { "success", true },
        { "data",
            { { "data", Json::parse(R"json([
                      {"id":"58","name":"Maple Street Kitchens","active":true,
                       "linkedClientId":"c-9","clientName":"Maple St. Kitchens LLC","balance":0},
                      {"id":"61","name":"Birch & Co Remodeling","active":true,
                       "mobile":"(971) 555-4123","city":"Portland","state":"OR",
                       "balance":1274.35}])json") },
                { "meta", { { "total", 2 } } } } } };
}

// Compares the title's tooltip, not the text drawn. Returns null while no such card exists, so
// callers wait for the card before they use it.
BrowseRecordCard *cardTitled(QWidget *window, const QString &title)
{
    for (auto *card : window->findChildren<BrowseRecordCard *>()) {
        auto *label = card->findChild<QLabel *>(u"browseCardTitle"_s);
        if (label && label->toolTip() == title)
            return card;
    }
    return nullptr;
}

TEST_F(QuickBooksBrowseScreenTest, ImportingACustomerSendsWhatItHasAndReadsThePageAgain)
{
    server.script("GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, twoCustomers()));
    server.script("POST", u"/api/v1/quickbooks/import-customer"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", { { "id", "c-12" } } } }));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardTitled(window, u"Birch & Co Remodeling"_s); }));
    QTest::mouseClick(cardTitled(window, u"Birch & Co Remodeling"_s)
                          ->findChild<QAbstractButton *>(u"browseImportCustomer"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Customer imported successfully"_s));
    const auto posted = requestsTo(u"/quickbooks/import-customer"_s);
    ASSERT_EQ(posted.size(), 1);
    // Compared as parsed JSON, so the order of the keys does not matter. The mobile number goes
    // out as "cell", the missing email is left out and not sent empty, and the balance is not
    // sent.
    EXPECT_EQ(Json::parse(posted.first().body),
        Json::parse(R"({"quickbooks_customer_id":"61","name":"Birch & Co Remodeling",
            "cell":"(971) 555-4123","city":"Portland","state":"OR"})"));
    // The second read of the list is what can bring the new link onto the card.
    ASSERT_TRUE(waitUntil([this] { return requestsTo(kCustomers).size() == 2; }));
}

TEST_F(QuickBooksBrowseScreenTest, UnlinkingAsksFirstAndOnlyAYesRemovesTheLink)
{
    server.script("GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, twoCustomers()));
    server.script("DELETE", u"/api/v1/quickbooks/mappings/customers/by-qb-id/58"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardTitled(window, u"Maple Street Kitchens"_s); }));
    // Finds the card anew on each click, so the second click does not depend on a widget from
    // before the first question.
    const auto unlink = [this] {
        QTest::mouseClick(cardTitled(window, u"Maple Street Kitchens"_s)
                              ->findChild<QAbstractButton *>(u"browseUnlinkCustomer"_s),
            Qt::LeftButton);
    };
    // Answering no comes first: had it sent the request, the count of one after the yes would be
    // wrong as well.
    confirm(unlink, false);
    EXPECT_TRUE(requestsTo(u"/quickbooks/mappings/customers/by-qb-id/58"_s).isEmpty());
    confirm(unlink, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Customer unlinked successfully"_s));
    EXPECT_EQ(requestsTo(u"/quickbooks/mappings/customers/by-qb-id/58"_s).size(), 1);
    // Unlinking, like importing, makes the page read its customers again.
    ASSERT_TRUE(waitUntil([this] { return requestsTo(kCustomers).size() == 2; }));
}

TEST_F(QuickBooksBrowseScreenTest, AnInvoiceWhoseTotalCannotBeReadIsNoOrderOfZero)
{
    server.script("GET", u"/api/v1"_s + kCustomers, ScriptedReply::json(200, twoCustomers()));
    // The total is text that holds no number. If it were taken as 0, the link sheet could create
    // an order of zero from this invoice.
    server.script("GET", u"/api/v1/quickbooks/browse/invoices"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data", { { "data", Json::parse(R"json([{"id":"140","docNumber":"1095",
                            "customerName":"Birch & Co Remodeling","totalAmount":"see attached",
                            "balance":0,"lineCount":2}])json") } } } }));
    // With no orders to offer, the sheet still has its create button, the one pressed below.
    server.script("GET", u"/api/v1/orders"_s, ScriptedReply::json(200, listReply(Json::array())));
    openBrowse();
    ASSERT_TRUE(waitUntil([this] { return cardCount() == 2; }));
    clickTab(1);
    ASSERT_TRUE(waitUntil([this] { return cardTitled(window, u"#1095"_s) != nullptr; }));
    // Set up before the click below, since that click is what opens the sheet.
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        auto *create = sheet->findChild<QAbstractButton *>(u"linkOrderCreate"_s);
        ASSERT_NE(create, nullptr);
        QTest::mouseClick(create, Qt::LeftButton);
    });
    QTest::mouseClick(
        cardTitled(window, u"#1095"_s)->findChild<QAbstractButton *>(u"browseLinkInvoice"_s),
        Qt::LeftButton);
    // The notice comes in place of an import. On failure the notice really shown is printed.
    ASSERT_TRUE(waitForNoticeContaining(u"cannot be read"_s)) << notice().toStdString();
    EXPECT_TRUE(requestsTo(u"/quickbooks/import-invoice"_s).isEmpty());
}

} // namespace quickbooksbrowsescreentest
