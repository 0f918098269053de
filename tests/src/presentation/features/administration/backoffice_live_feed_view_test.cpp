/*
 * Checks how the live feed looks: the colour and emoji for each event type, then the whole section
 * in a real window. The section tests script the backend's reply, build the section with show(),
 * and find its widgets by object name. Later replies arrive through tick(), which advances the
 * manual clock by a poll interval, or through a click on refresh. Replies must be scripted before
 * the step that fetches them, and tests wait for the rows to change because tick() returns as soon
 * as the request is seen.
 */
#include "presentation/features/administration/backoffice/backoffice_styles.h"
#include "presentation/features/administration/backoffice/live_event_list.h"
#include "presentation/features/administration/backoffice/live_feed_section.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <QLabel>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backofficelivefeedviewtest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

struct StyleCase {
    const char *type;
    QRgb color;
    // UTF-16 text rather than a single character: most of these emoji need a surrogate pair, and
    // some join several code points.
    const char16_t *emoji;
};

class EventStyle : public testing::TestWithParam<StyleCase> { };

TEST_P(EventStyle, IsTheTypesColourAndEmoji)
{
    const StyleCase &c = GetParam();
    const BackofficeEventStyle style = backofficeEventStyle(QString::fromLatin1(c.type));
    EXPECT_EQ(style.color.rgba(), c.color);
    EXPECT_EQ(style.emoji, QString::fromUtf16(c.emoji));
}

// Types that are not known, the empty one included, fall back to the grey bell. Matching is
// case-sensitive, so "Admin_New_Company" gets the bell and not the building. "admin_new_piece" has
// the same grey but its own emoji, which is why both values are compared.
INSTANTIATE_TEST_SUITE_P(Types, EventStyle,
    testing::Values(StyleCase { "admin_new_company", 0xFF2196F3, u"\U0001F3E2" },
        StyleCase { "admin_company_pending", 0xFFFFA000, u"\u23F3" },
        StyleCase { "admin_new_user", 0xFF3F51B5, u"\U0001F464" },
        StyleCase { "admin_new_quote", 0xFF4CAF50, u"\U0001F4CA" },
        StyleCase { "admin_new_project", 0xFF9C27B0, u"\U0001F4C1" },
        StyleCase { "admin_new_client", 0xFF00BCD4, u"\U0001F9D1\u200D\U0001F4BC" },
        StyleCase { "admin_new_piece", 0xFF757575, u"\U0001FAA8" },
        StyleCase { "admin_review_pending", 0xFFFFA000, u"\u2B50" },
        StyleCase { "admin_report_flagged", 0xFFF44336, u"\U0001F6A9" },
        StyleCase { "admin_system", 0xFF2196F3, u"\u2139\uFE0F" },
        StyleCase { "admin_user_login", 0xFF757575, u"\U0001F514" },
        StyleCase { "Admin_New_Company", 0xFF757575, u"\U0001F514" },
        StyleCase { "", 0xFF757575, u"\U0001F514" }),
    [](const auto &info) {
        // GoogleTest refuses empty and duplicate names, so the empty type gets a word of its own
        // and the others their index, as in "admin_new_company0".
        std::string name = info.param.type;
        return name.empty() ? std::string("empty") : name + std::to_string(info.index);
    });

// The default is set while reading the JSON: a missing type key becomes the system event, whereas
// an empty type handed straight to the style function gives the bell.
TEST(EventStyle, AnEventWithoutATypeIsASystemEvent)
{
    const AdminLiveFeedEvent read = AdminLiveFeedEvent::fromJson(
        Json { { "id", 4 }, { "type_label", "Sistema" }, { "message", "Manutenção às 22h" } });
    EXPECT_EQ(backofficeEventStyle(read.type).emoji, u"\u2139\uFE0F"_s);
}

Json eventJson(int id, const char *type, const char *at)
{
    return { { "id", id }, { "type", type }, { "type_label", "Novo orçamento" },
        { "message", "Cozinha planejada — São João" }, { "created_at", at } };
}

Json user(int id, const char *name)
{
    return { { "id", id }, { "name", name }, { "email", "ana@cozinhas.com.br" },
        { "company_name", "Cozinhas Árvore" }, { "last_active_at", "2026-03-08T08:58:00Z" } };
}

// The default `online` is an empty object, with neither list nor count, which is the reply that
// hides the online panel.
ScriptedReply feedReply(Json events, Json online = Json::object())
{
    return ScriptedReply::json(200,
        Json { { "success", true },
            { "data",
                { { "events", std::move(events) },
                    { "stats",
                        { { "today", 41 }, { "last_hour", 7 }, { "quotes_today", 12 },
                            { "online_now", 3 } } },
                    { "online", std::move(online) } } } });
}

// The feed's section in a window, over a scripted backend and a clock the test moves.
class LiveFeedView : public testing::Test, protected providertest::ScratchContainer {
protected:
    LiveFeedView()
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
        window.resize(900, 1400);
        // Set on the window before a section is built in it, so the English texts compared below
        // do not depend on the machine's language. The window owns it as its parent.
        new LocalizationScope(&window, QLocale(QLocale::English));
    }

    // Returns once either the data or the error card is visible, so tests of a failed first read
    // can use it too. The window owns the section; callers must not delete it.
    LiveFeedSection *show()
    {
        auto *section = new LiveFeedSection(container, &window);
        section->resize(window.size());
        window.show();
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(waitUntil([&] {
            return window.findChild<QWidget *>(u"liveFeedData"_s)->isVisible()
                || window.findChild<QWidget *>(u"liveFeedError"_s)->isVisible();
        }));
        return section;
    }

    void tick()
    {
        // Taken before the clock moves, so that the poll's own request is what raises the count.
        const qsizetype asked = server.requests().size();
        clock->advance(10'000);
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() > asked; }));
    }

    testsupport::ScriptedServer server;
    std::shared_ptr<ManualClock> clock
        = std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 8), QTime(9, 0), Qt::UTC));
    // Declared last and so destroyed first, together with the section inside it, while the clock,
    // the server and the container still exist.
    QWidget window;
};

TEST_F(LiveFeedView, WithoutEventsOrAnyoneOnlineSaysSoAndShowsNoPanel)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s, feedReply(Json::array()));
    LiveFeedSection *section = show();
    auto *empty = section->findChild<QLabel *>(u"liveEventsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), u"No activity yet"_s);
    EXPECT_FALSE(section->findChild<QWidget *>(u"onlineUsersPanel"_s)->isVisible());
    // The value label is looked up inside its own tile, so the 41 is tied to today's counter and
    // not to another number.
    EXPECT_EQ(section->findChild<QWidget *>(u"liveStatToday"_s)
                  ->findChild<QLabel *>(u"liveStatValue"_s)
                  ->text(),
        u"41"_s);
}

TEST_F(LiveFeedView, OnlyTheEventsThatArriveFadeIn)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(2, "admin_new_quote", "2026-03-08T08:59:00Z"),
                      eventJson(1, "admin_new_user", "2026-03-08T08:55:00Z") }),
            Json { { "online_now", Json::array({ user(7, "Ana Souza") }) },
                { "recently_active", Json::array() }, { "active_today", 4 } }));
    LiveFeedSection *section = show();
    EXPECT_TRUE(section->findChild<QWidget *>(u"onlineUsersPanel"_s)->isVisible());
    ASSERT_EQ(section->events()->shown().size(), 2);
    // Lets running animations end before the snapshot, so a row found fading later does so because
    // of the poll.
    ASSERT_TRUE(testsupport::finishAnimations(window));
    const auto before = section->events()->shown();
    for (const auto &row : before)
        EXPECT_FALSE(row->fading());

    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(3, "admin_report_flagged", "2026-03-08T08:59:05Z"),
            eventJson(2, "admin_new_quote", "2026-03-08T08:59:00Z") })));
    tick();
    // The fade is checked as soon as the third row appears; any longer wait could let it finish
    // first.
    ASSERT_TRUE(waitUntil([&] { return section->events()->shown().size() == 3; }));
    const auto after = section->events()->shown();
    EXPECT_TRUE(after[0]->fading()) << "the new event fades in";
    // Compares the row objects themselves: the new event pushes each old row down by one, so
    // before[0] must now be after[1]. Rebuilding the rows would break this even with the same
    // texts.
    EXPECT_EQ(after[1], before[0]) << "the events shown keep their rows";
    EXPECT_EQ(after[2], before[1]);
    EXPECT_FALSE(after[1]->fading());
    EXPECT_FALSE(after[2]->fading());
    const auto &row = after[0];
    EXPECT_EQ(row->emoji(), u"\U0001F6A9"_s);
    // The clock started at 09:00:00 and the tick added 10 seconds, so an event of 08:59:05 is 65
    // seconds old.
    EXPECT_EQ(row->age(), u"a minute ago"_s);
    EXPECT_FALSE(section->findChild<QWidget *>(u"onlineUsersPanel"_s)->isVisible())
        << "nobody online in the last poll";
}

TEST_F(LiveFeedView, AFailedReadShowsItsCardAndTheRefreshReadsAgain)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    LiveFeedSection *section = show();
    auto *error = section->findChild<QWidget *>(u"liveFeedError"_s);
    EXPECT_TRUE(error->isVisible());
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array({ eventJson(1, "admin_new_user", "2026-03-08T08:55:00Z") })));
    // Far enough for the shared client to send a new read, yet short of the 10,000 ms poll, so the
    // row that appears comes from the click.
    clock->advance(1'000);
    QTest::mouseClick(section->findChild<QWidget *>(u"liveFeedRefresh"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return section->events()->shown().size() == 1; }));
    EXPECT_FALSE(error->isVisible());
}

TEST_F(LiveFeedView, TheOnlinePanelFoldsAndListsTheRecentlyActive)
{
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        feedReply(Json::array(),
            Json { { "online_now", Json::array() },
                { "recently_active", Json::array({ user(8, "João Pereira") }) },
                { "active_today", 2 } }));
    LiveFeedSection *section = show();
    auto *panel = section->findChild<QWidget *>(u"onlineUsersPanel"_s);
    ASSERT_TRUE(panel->isVisible());
    // The title counts the `online_now` list, which is empty here, and not the counter of the same
    // name in the stats, which says 3. The panel still shows, because someone was recently active.
    EXPECT_EQ(panel->findChild<QLabel *>(u"onlineUsersTitle"_s)->text(), u"0 Online Now"_s);
    EXPECT_EQ(panel->findChild<QLabel *>(u"onlineUsersActiveToday"_s)->text(), u"2 active today"_s);
    EXPECT_TRUE(panel->findChild<QLabel *>(u"onlineUsersNone"_s)->isVisible());
    EXPECT_EQ(panel->findChild<QLabel *>(u"onlineUsersRecent"_s)->text(), u"Recently Active (1)"_s);
    // The row's object name ends in the user's id, 8 in the scripted reply.
    QWidget *recent = panel->findChild<QWidget *>(u"onlineUser_8"_s);
    ASSERT_NE(recent, nullptr);
    EXPECT_NE(recent->findChild<QWidget *>(u"onlineUserDotRecent"_s), nullptr);
    QTest::mouseClick(panel->findChild<QWidget *>(u"onlineUsersHeader"_s), Qt::LeftButton);
    // Checked right after the click with no wait, so folding has to hide the rows at once.
    EXPECT_FALSE(recent->isVisible());
}

} // namespace backofficelivefeedviewtest
