/*
 * Renders the back office page to named images in three languages at a wide and a narrow window,
 * and checks on the way that its parts have loaded. The scripted server answers the page's reads,
 * so its replies are put in place before the operator signs in and the page opens. The scripted
 * times count back from the test's clock, the same clock that is later moved ahead to let the
 * quick search's pause run out. Each pass opens the page afresh, waits for the feed and the
 * figures, renders, then types a search and renders again.
 */
#include "backoffice_fixture.h"

#include "core/route_ids/workspace_route_ids.h"

#include "presentation/features/administration/backoffice/live_event_list.h"
#include "support/wait.h"

#include "ui/text_field.h"

#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backofficerendertest {

using backofficetest::Json;
using backofficetest::ScriptedReply;
using backofficetest::userRow;
using testsupport::waitUntil;

// Wraps `data` in the envelope the dashboard and the live feed are answered with. The users list
// does not go through here, because its `meta` has to sit beside `data` and not inside it.
ScriptedReply ok(Json data)
{
    return ScriptedReply::json(200, Json { { "success", true }, { "data", std::move(data) } });
}

// `at` is UTC text such as `ago` gives, and `label` is the text the service words itself, so it
// stays Portuguese whichever language the page is rendered in.
Json event(
    const char *id, const char *type, const char *label, const char *message, const std::string &at)
{
    return { { "id", id }, { "type", type }, { "type_label", label }, { "message", message },
        { "created_at", at } };
}

// A null `screen` becomes a JSON null, so the key is still present for someone whose screen is not
// known. The test of the pointer comes first because building a string from a null pointer is
// undefined.
Json onlineUser(int id, const std::string &name, const char *screen, const std::string &at)
{
    Json user = userRow(id, name, "Marcenaria Ipê & Filhos");
    user["current_screen"] = screen ? Json(screen) : Json();
    user["last_active_at"] = at;
    return user;
}

// A busy morning on the service: every kind of event, people online and recently active, the
// totals with companies waiting and the newest users.
void scriptBusyService(testsupport::ScriptedServer &server, const QDateTime &now)
{
    // Turns minutes back from `now` into UTC text with milliseconds: `ago(65)` is one hour and
    // five minutes earlier. Going through UTC makes the text end in Z, so it reads the same in any
    // time zone the test runs in.
    const auto ago = [&now](int minutes) {
        return now.addSecs(-60 * minutes).toUTC().toString(Qt::ISODateWithMs).toStdString();
    };
    Json recent = Json::array({ userRow(21, "Ana Souza"), userRow(20, "José Álvares Cabral"),
        userRow(19, "María Fernanda López", "Cocinas del Sur S.A.") });
    // Just the first row gets its own login time here. It has to be set before `recent` goes into
    // the reply below, which takes a copy of the array.
    recent[0]["last_login_at"] = ago(20);
    server.script("GET", u"/api/v1/admin/dashboard"_s,
        ok({ { "metrics",
                 { { "users", { { "total", 12840 }, { "this_month", 37 }, { "last_month", 52 } } },
                     { "companies",
                         { { "total", 418 }, { "this_month", 6 }, { "pending_approval", 3 },
                             { "verified", 390 } } },
                     { "clients", { { "total", 98231 }, { "this_month", 0 } } },
                     { "projects", { { "total", 23504 }, { "this_month", 311 } } },
                     { "quotes", { { "total", 41077 }, { "this_month", 520 } } } } },
            { "pending_companies",
                Json::array(
                    { { { "name", "Marcenaria Ipê & Filhos" }, { "user_name", "Joana Lima" } },
                        { { "name", "Cocinas del Sur S.A." }, { "user_name", "Luis Peña" } },
                        { { "name", "Oak & Maple Cabinetry" }, { "user_name", "" } } }) },
            { "recent_users", recent } }));
    // Newest first, with ids falling from 9 to 3 as the ages grow from 2 to 180 minutes. The test
    // waits for id 9, so that event must stay in the list.
    const Json events = Json::array({
        event(
            "9", "admin_new_quote", "Orçamento", "Orçamento #1042 de R$ 18.430,50 criado", ago(2)),
        event(
            "8", "admin_new_company", "Nova empresa", "Cocinas del Sur S.A. se cadastrou", ago(9)),
        event("7", "admin_new_user", "Novo usuário", "José Álvares Cabral criou a conta", ago(20)),
        event("6", "admin_new_client", "Cliente", "Cliente Conceição Araújo adicionado", ago(29)),
        event("5", "admin_report_flagged", "Denúncia", "Avaliação denunciada para moderação",
            ago(48)),
        event("4", "admin_user_login", "Login", "Ana Souza entrou", ago(65)),
        event("3", "admin_system", "Sistema", "Manutenção programada às 22h", ago(180)),
    });
    // The three lists overlap on purpose of their meaning: 21 and 22 are online now, 23 was active
    // 40 minutes ago, and all three count as active today, which matches `active_today`. User 23
    // is the one the test looks for among the chips.
    server.script("GET", u"/api/v1/admin/live-feed"_s,
        ok({ { "events", events },
            { "stats",
                { { "today", 184 }, { "last_hour", 23 }, { "quotes_today", 41 },
                    { "online_now", 2 } } },
            { "online",
                { { "online_now",
                      Json::array({ onlineUser(21, "Ana Souza", "Quotes", ago(1)),
                          onlineUser(22, "Luis Peña", nullptr, ago(3)) }) },
                    { "recently_active",
                        Json::array({ onlineUser(23, "Joana Lima", "Calendar", ago(40)) }) },
                    { "active_today_users",
                        Json::array({ onlineUser(21, "Ana Souza", nullptr, ago(1)),
                            onlineUser(22, "Luis Peña", nullptr, ago(3)),
                            onlineUser(23, "Joana Lima", nullptr, ago(40)) }) },
                    { "active_today", 3 } } } }));
    Json users = Json::array();
    // Six users, with ids 31 to 36, are one more than the five rows the quick search shows, so the
    // link to the whole list appears and is part of the rendered image.
    for (int id = 1; id <= 6; ++id)
        users.push_back(userRow(30 + id, "Ana Maria Conceição " + std::to_string(id)));
    server.script("GET", u"/api/v1/admin/users"_s,
        ScriptedReply::json(200,
            Json { { "success", true }, { "data", users },
                { "meta", { { "current_page", 1 }, { "last_page", 1 }, { "total", 6 } } } }));
}

using BackofficeRender = backofficetest::BackofficeTest;

TEST_F(BackofficeRender, ThePageIsReadableInEveryLanguageAndWidth)
{
    // The clock is stopped before its time is read for the script, so the ages in the replies are
    // counted from the time the page is drawn at.
    clock->stop();
    scriptBusyService(server, clock->now());
    signInAsScriptedOperator();
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        // The heights leave room for the page at each width, the narrow one being taller. The
        // width goes into the image's name, as in `pt_BR-500`, so the six passes do not overwrite
        // one another.
        for (const QSize size : { QSize(1280, 2300), QSize(500, 3600) }) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            // A fatal check inside a helper leaves only that helper, so the macro is what ends the
            // test here when the page did not open.
            ASSERT_NO_FATAL_FAILURE(openAsOperator(locationOf(routeids::backoffice), locale, size));
            ASSERT_NE(shown<QWidget>(u"metricUsers"_s), nullptr);
            // The list may exist before its events have arrived. Waiting for the newest one keeps
            // a half-loaded feed out of the image.
            ASSERT_TRUE(testsupport::waitUntil([&] {
                auto *events = window->findChild<LiveEventList *>(u"liveEventList"_s);
                return events
                    && std::ranges::any_of(events->events(),
                        [](const AdminLiveFeedEvent &event) { return event.id == u"9"_s; });
            }));
            ASSERT_NE(shown<QWidget>(u"onlineToday_23"_s), nullptr);
            render(u"backoffice-page-"_s + suffix);

            auto *field = shown<ui::TextField>(u"impersonationSearch"_s);
            ASSERT_NE(field, nullptr);
            QTest::keyClicks(field->lineEdit(), u"Ana"_s);
            // The search waits for a pause in typing, measured on this clock. Without the step
            // forward no request would go out and the results would not show.
            clock->moveAhead(300);
            ASSERT_NE(shown<QWidget>(u"impersonationViewAll"_s), nullptr);
            render(u"backoffice-search-"_s + suffix);
        }
    }
}

} // namespace backofficerendertest
