#include "trash_fixture.h"

#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/features/administration/trash/trash_kinds.h"
#include "presentation/features/administration/trash/trash_list_notifier.h"
#include "presentation/features/administration/trash/trash_screen.h"
#include "presentation/features/administration/trash/trash_tab.h"

#include "support/wait.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace trashscreentest {

using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using trashtest::Json;
using trashtest::trashPage;
using trashtest::TrashTest;

const QString kDefaultQuery = u"page=1&per_page=20&sort=recent"_s;
// Longer than the shared client keeps the answer of a read for a like read.
constexpr int kPastTheClientsMemoryMs = 1000;

struct TabCase {
    const char *name;
    const char *location;
    std::optional<TrashEntityType> kind;
};

TEST(TrashRoute, TheTabOfTheRouteNamesTheFirstKindShown)
{
    const TabCase cases[] {
        { "invoices", "/settings/trash?tab=invoices", TrashEntityType::invoices },
        { "quotes", "/settings/trash?tab=quotes", TrashEntityType::quotes },
        { "tasksByName", "/settings/trash?tab=tasks", TrashEntityType::tasks },
        { "unknown", "/settings/trash?tab=archive", std::nullopt },
        { "slugCaseMatters", "/settings/trash?tab=Quotes", std::nullopt },
        { "absent", "/settings/trash", std::nullopt },
    };
    for (const TabCase &c : cases) {
        router::RouteState route;
        route.uri = QUrl(QString::fromLatin1(c.location));
        for (const auto &[key, value] : QUrlQuery(route.uri).queryItems())
            route.queryParameters.insert(key, value);
        EXPECT_EQ(TrashScreen::initialKind(route), c.kind) << c.name;
    }
    EXPECT_EQ(trashTabIndex(TrashEntityType::invoices), 4);
}

class TrashQueries : public TrashTest {
public:
    using TrashTest::shown;

    /// Taps the chip once the client's memory of the last answers has passed: each tap that
    /// asks again for a list shown a moment ago reaches the backend.
    void chip(const QString &name)
    {
        clock->moveAhead(kPastTheClientsMemoryMs);
        click(shown<ui::Chip>(name));
    }

    void search(const QString &typed)
    {
        QLineEdit *box = shown<SearchFilterPanel>(u"searchFilterPanel"_s)->searchBox();
        QTest::keyClicks(box, typed);
        // Nothing is asked while the pause after the last keystroke lasts.
        const qsizetype before = clientQueries().size();
        QCoreApplication::processEvents();
        EXPECT_EQ(clientQueries().size(), before);
        clock->moveAhead(TrashTab::kSearchPauseMs + kPastTheClientsMemoryMs);
    }
};

struct QueryCase {
    const char *name;
    std::function<void(TrashQueries &)> act;
    QStringList sent; // the list requests the action makes, in order
};

class TrashQueryCase : public TrashQueries, public testing::WithParamInterface<QueryCase> { };

// Each filter and sort is sent as the backend reads it, and every change starts at page 1.
TEST_P(TrashQueryCase, EachFilterSortAndPageIsSentAsAsked)
{
    const QueryCase &c = GetParam();
    signInScripted();
    scriptShop();
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    ASSERT_EQ(nextClientQuery(0), kDefaultQuery) << "the tab's first request";
    ASSERT_TRUE(waitUntil([this] { return shownItems().size() == 20; }));
    ASSERT_NE(shown<ui::Chip>(u"trashDeleter_12"_s), nullptr);
    c.act(*this);
    for (qsizetype i = 0; i < c.sent.size(); ++i)
        EXPECT_EQ(nextClientQuery(i + 1), c.sent.at(i)) << i;
    ASSERT_TRUE(waitUntil([this] { return !shownItems().isEmpty(); }));
    EXPECT_EQ(clientQueries().size(), c.sent.size() + 1)
        << clientQueries().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Trash, TrashQueryCase,
    testing::Values(
        QueryCase { "periodToday", [](TrashQueries &t) { t.chip(u"trashPeriod_today"_s); },
            { u"page=1&per_page=20&period=today&sort=recent"_s } },
        QueryCase { "periodThirtyDays", [](TrashQueries &t) { t.chip(u"trashPeriod_30d"_s); },
            { u"page=1&per_page=20&period=30d&sort=recent"_s } },
        QueryCase { "allTimeSendsNoPeriod",
            [](TrashQueries &q) {
                q.chip(u"trashPeriod_7d"_s);
                q.chip(u"trashPeriod_all"_s);
            },
            { u"page=1&per_page=20&period=7d&sort=recent"_s, kDefaultQuery } },
        QueryCase { "sortByName", [](TrashQueries &t) { t.chip(u"trashSort_name"_s); },
            { u"page=1&per_page=20&sort=name"_s } },
        QueryCase { "newestTappedAgainReloads",
            [](TrashQueries &t) { t.chip(u"trashSort_recent"_s); }, { kDefaultQuery } },
        QueryCase { "deleterTappedTwiceIsCleared",
            [](TrashQueries &q) {
                q.chip(u"trashDeleter_12"_s);
                q.chip(u"trashDeleter_12"_s);
            },
            { u"page=1&per_page=20&deleted_by=12&sort=recent"_s, kDefaultQuery } },
        QueryCase { "anotherDeleterReplacesTheFirst",
            [](TrashQueries &q) {
                q.chip(u"trashDeleter_12"_s);
                q.chip(u"trashDeleter_14"_s);
            },
            { u"page=1&per_page=20&deleted_by=12&sort=recent"_s,
                u"page=1&per_page=20&deleted_by=14&sort=recent"_s } },
        QueryCase { "searchTrimmed", [](TrashQueries &t) { t.search(u"  Álvares  "_s); },
            { u"page=1&per_page=20&q=Álvares&sort=recent"_s } },
        QueryCase {
            "blankSearchSendsNoQ", [](TrashQueries &t) { t.search(u"   "_s); }, { kDefaultQuery } },
        QueryCase { "filtersCombine",
            [](TrashQueries &q) {
                q.chip(u"trashSort_oldest"_s);
                q.chip(u"trashPeriod_today"_s);
            },
            { u"page=1&per_page=20&sort=oldest"_s,
                u"page=1&per_page=20&period=today&sort=oldest"_s } },
        QueryCase { "scrolledToTheEnd",
            [](TrashQueries &t) {
                auto *scroll = t.shown<QScrollArea>(u"trashList_clientsScroll"_s);
                ASSERT_NE(scroll, nullptr);
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            },
            { u"page=2&per_page=20&sort=recent"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The answer that names the last page ends the paging: no loader row, nothing more asked.
TEST_F(TrashQueries, ThePageThatIsTheLastEndsThePaging)
{
    signInScripted();
    scriptShop(trashPage(20, 1, 1));
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    ASSERT_TRUE(waitUntil([this] { return shownItems().size() == 20; }));
    auto *scroll = shown<QScrollArea>(u"trashList_clientsScroll"_s);
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(clientQueries(), QStringList { kDefaultQuery });
    auto *loader = window->findChild<QWidget *>(u"trashList_clientsLoadingMore"_s);
    EXPECT_TRUE(!loader || !loader->isVisible());
}

// A filter chosen while the first page of the earlier one is on its way asks for its own first
// page at once, and the late answer of the earlier filter is not shown.
TEST_F(TrashQueries, AnAnswerToAnEarlierFilterIsDropped)
{
    signInScripted();
    scriptShop();
    auto gate = std::make_shared<ReplyGate>();
    server.script("GET", u"/api/v1/trash/clients?"_s + kDefaultQuery,
        ScriptedReply::json(200, trashPage(20, 1, 2)).heldBy(gate));
    // Both answers wait until the gate opens, then come in the order they were asked.
    server.script("GET", u"/api/v1/trash/clients?page=1&per_page=20&period=today&sort=recent"_s,
        ScriptedReply::json(200, trashPage(1, 1, 1)).heldBy(gate));
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    ASSERT_EQ(nextClientQuery(0), kDefaultQuery);
    // Every list the tab was given, so that one shown for a moment is seen too.
    QList<qsizetype> listed;
    const state::Subscription heard = state::watch(
        container, trashListProvider(u"clients"_s), window.data(), [&listed](const auto &list) {
            if (list.hasValue() && !list.isLoading())
                listed.append(list.value().size());
        });
    chip(u"trashPeriod_today"_s);
    EXPECT_EQ(nextClientQuery(1), u"page=1&per_page=20&period=today&sort=recent"_s)
        << "asked at once, while the earlier page is on its way";
    gate->open();
    ASSERT_TRUE(waitUntil([this] { return !shownItems().isEmpty(); }));
    EXPECT_EQ(shownItems(), QStringList { u"101"_s });
    EXPECT_FALSE(listed.contains(20)) << "the earlier filter's page was dropped";
    EXPECT_TRUE(shown<ui::Chip>(u"trashPeriod_today"_s)->isChecked());
}

// A first page that failed shows the failure with its retry, never an empty tab; counts that
// failed show no badge, never a zero. The retry reads the page again.
TEST_F(TrashQueries, AFailedFirstPageShowsItsErrorWithRetry)
{
    signInScripted();
    server.script("GET", u"/api/v1/trash/summary"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/trash/*"_s, ScriptedReply::json(200, trashPage(0, 1, 1)));
    server.script("GET", u"/api/v1/trash/clients"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/trash/clients"_s, ScriptedReply::json(200, trashPage(3, 1, 1)));
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    QWidget *failure = shown<QWidget>(u"trashList_clientsError"_s);
    ASSERT_NE(failure, nullptr);
    auto *empty = window->findChild<QWidget *>(u"trashList_clientsEmpty"_s);
    EXPECT_TRUE(!empty || !empty->isVisible());
    EXPECT_TRUE(shownItems().isEmpty());
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(strip()->countText(tab), QString()) << tab;

    click(failure->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    ASSERT_TRUE(waitUntil([this] { return shownItems().size() == 3; }));
    EXPECT_EQ(clientQueries(), (QStringList { kDefaultQuery, kDefaultQuery }));
}

// The badges tell each kind's count; a kind with none has no badge.
TEST_F(TrashQueries, EachTabTellsItsCount)
{
    signInScripted();
    scriptShop();
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    ASSERT_TRUE(waitUntil([this] { return strip()->countText(0) == u"25"_s; }));
    EXPECT_EQ(strip()->countText(1), u"3"_s);
    EXPECT_EQ(strip()->countText(3), QString());
    EXPECT_EQ(strip()->countText(4), u"2"_s);
}

// A refused restore says so and keeps the row; the list is not asked for again.
TEST_F(TrashQueries, AFailedRestoreSaysSoAndKeepsTheItem)
{
    signInScripted();
    scriptShop(trashPage(3, 1, 1));
    server.script("POST", u"/api/v1/trash/clients/102/restore"_s,
        ScriptedReply::json(403,
            Json { { "success", false }, { "message", "You may not restore clients." },
                { "error_code", "permission_denied" } }));
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    ASSERT_TRUE(waitUntil([this] { return shownItems().size() == 3; }));
    QWidget *card = shown<QWidget>(u"trashItem_102"_s);
    ASSERT_NE(card, nullptr);
    confirm([&] { click(card->findChild<QAbstractButton *>(u"trashItemRestore"_s)); }, true);
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Restored successfully"_s);
    EXPECT_EQ(shownItems().size(), 3);
    EXPECT_TRUE(shownItems().contains(u"102"_s));
    EXPECT_EQ(clientQueries().size(), 1);
}

// Cancelling the question restores nothing.
TEST_F(TrashQueries, ACancelledRestoreSendsNothing)
{
    signInScripted();
    scriptShop(trashPage(3, 1, 1));
    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(1280, 700));
    QWidget *card = shown<QWidget>(u"trashItem_101"_s);
    ASSERT_NE(card, nullptr);
    confirm([&] { click(card->findChild<QAbstractButton *>(u"trashItemRestore"_s)); }, false);
    QCoreApplication::processEvents();
    for (const testsupport::RecordedRequest &request : server.requests())
        EXPECT_NE(request.method, "POST") << request.path.toStdString();
    EXPECT_EQ(shownItems().size(), 3);
}

} // namespace trashscreentest
