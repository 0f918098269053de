/*
 * Captures the context of a support ticket from a widget and checks the JSON it yields, down to
 * its key order. A capture reads the route through the router attached to the page, the window's
 * size, and the fixed app details and clock given to the service. The result stays pending in the
 * service until it is taken or replaced by a later capture. The mapping from route to module is
 * tested on its own.
 */
#include "core/services/ticket_context_service.h"

#include "core/navigation/router_of.h"
#include "core/utils/app_info.h"
#include "core/utils/time/app_clock.h"

#include "router/router.h"
#include "support/printers.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Works as an order check because ordered_json keeps keys as they were inserted, whereas the plain
// json type would sort them.
std::vector<std::string> contextKeysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}

class TicketContextTest : public testing::Test {
protected:
    // The caller must keep the returned router alive while it captures, since the page belongs to
    // it.
    std::unique_ptr<router::Router> routerAt(const QString &location)
    {
        router::Route page;
        page.path = u"/quotes"_s;
        page.builder = [](const router::RouteState &) { return new QWidget; };
        router::RouterOptions options;
        options.initialLocation = location;
        auto router = std::make_unique<router::Router>(std::vector { page }, options);
        // Makes the router known to code that has only a widget, which is how the capture finds
        // the route.
        attachRouter(*router);
        return router;
    }

    TicketContextService service {
        std::make_shared<AppInfo>(AppInfo { .version = u"2.4.1"_s,
            .buildNumber = u"87"_s,
            .device = { { u"os"_s, u"windows"_s } } }),
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(10, 0))),
    };
};

TEST_F(TicketContextTest, CapturesEverythingItCanSeeInTheAgreedOrder)
{
    const auto router = routerAt(u"/quotes?status=draft"_s);
    // Sized before the capture, which records 1280x800 and derives the breakpoint from it.
    router->view()->resize(1280, 800);
    service.capture(router->currentPage(), u"support_sidebar"_s,
        Json { { "id", "u1" }, { "name", "Ana" } }, Json { { "id", "c1" } });

    const Json context = service.pendingContext().value();
    EXPECT_EQ(contextKeysOf(context),
        (std::vector<std::string> { "platform", "captured_at", "capture_source", "app_version",
            "device", "route", "route_query", "inferred_module", "screen_size", "breakpoint",
            "locale", "timezone", "tz_offset_minutes", "user", "company" }));
    EXPECT_EQ(context["captured_at"], "2026-03-01T10:00:00.000");
    EXPECT_EQ(context["capture_source"], "support_sidebar");
    // Version "2.4.1" and build "87" are joined by a plus.
    EXPECT_EQ(context["app_version"], "2.4.1+87");
    EXPECT_EQ(context["device"], (Json { { "os", "windows" } }));
    EXPECT_EQ(context["route"], "/quotes");
    EXPECT_EQ(context["route_query"], (Json { { "status", "draft" } }));
    EXPECT_EQ(context["inferred_module"], "invoicing");
    EXPECT_EQ(context["screen_size"], "1280x800");
    EXPECT_EQ(context["breakpoint"], "desktop");
}

TEST_F(TicketContextTest, WithoutARouterOrPartiesTheRestIsStillCaptured)
{
    QWidget window;
    window.resize(700, 500);
    // The plain window has no router, so the route, its query and the module are left out. An
    // empty user object and an absent company both drop their keys too, rather than leaving nulls.
    service.capture(&window, u"ticket_form_fallback"_s, Json::object(), std::nullopt);

    const Json context = service.pendingContext().value();
    EXPECT_EQ(contextKeysOf(context),
        (std::vector<std::string> { "platform", "captured_at", "capture_source", "app_version",
            "device", "screen_size", "breakpoint", "locale", "timezone", "tz_offset_minutes" }));
    // A width of 700 falls in the tablet range, while 1280 above counts as desktop.
    EXPECT_EQ(context["breakpoint"], "tablet");
}

TEST_F(TicketContextTest, ARouteWithoutQueryHasNoQueryKey)
{
    const auto router = routerAt(u"/quotes"_s);
    service.capture(router->currentPage(), u"support_sidebar"_s, {}, {});
    EXPECT_FALSE(service.pendingContext()->contains("route_query"));
}

TEST_F(TicketContextTest, OneCaptureServesOneTicketAndTheLatestWins)
{
    // A null widget is accepted, so a capture can be made without a page.
    service.capture(nullptr, u"support_ticket_list"_s, {}, {});
    service.capture(nullptr, u"support_sidebar"_s, {}, {});

    const std::optional<Json> taken = service.takePendingContext();
    ASSERT_TRUE(taken);
    EXPECT_EQ((*taken)["capture_source"], "support_sidebar");
    // Taking the context also clears it, so a second ticket cannot reuse it.
    EXPECT_FALSE(service.pendingContext());
}

TEST_F(TicketContextTest, TheTimeZoneIsNamedNotAbbreviated)
{
    // Put back before the assertions, so a failing check cannot leave the changed zone to later
    // tests. An empty earlier value is treated as unset.
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    service.capture(nullptr, u"support_sidebar"_s, {}, {});
    if (before.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);

    const Json context = service.pendingContext().value();
    EXPECT_EQ(context["timezone"], "America/Sao_Paulo");
    // São Paulo is three hours behind UTC on the clock's date: -3 × 60 = -180, so zones west of
    // UTC are negative.
    EXPECT_EQ(context["tz_offset_minutes"], -180);
}

struct ContextCase {
    const char *route;
    const char *module;
};

class TicketContextModule : public testing::TestWithParam<ContextCase> { };

TEST_P(TicketContextModule, TheFirstMatchingFragmentDecides)
{
    EXPECT_EQ(TicketContextService::inferModule(QString::fromUtf8(GetParam().route)),
        QString::fromUtf8(GetParam().module));
}

// The order of the fragments shows where a route matches two: "/settings/client-portal" is "crm",
// so the portal is tried before the settings, but "/settings/time-clock" is "settings", so those
// come before the time clock. "/projects" alone is "other" and becomes "drawing_tool" only with
// "drawing" in it. Matching is case-sensitive, so "/Quotes" is "other".
INSTANTIATE_TEST_SUITE_P(Routes, TicketContextModule,
    testing::Values(ContextCase { "/quotes", "invoicing" }, ContextCase { "/projects", "other" },
        ContextCase { "/calendar", "scheduling" }, ContextCase { "/settings/client-portal", "crm" },
        ContextCase { "/projects/7/drawing", "drawing_tool" },
        ContextCase { "/client-portal", "crm" }, ContextCase { "/portal/preview", "client_portal" },
        ContextCase { "/settings/time-clock", "settings" },
        ContextCase { "/time-clock", "time_clock" }, ContextCase { "/ai/chat", "ai_assistant" },
        ContextCase { "/Quotes", "other" }));

} // namespace
