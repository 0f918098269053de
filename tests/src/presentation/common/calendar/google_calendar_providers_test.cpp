#include "presentation/common/calendar/google_calendar_providers.h"

#include "presentation/common/calendar/google_calendar_actions_notifier.h"

#include "core/providers/http_client_provider.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace googlecalendarproviderstest {

using Events = state::AsyncValue<QList<GoogleCalendarEvent>>;

class GoogleCalendarEvents : public nettest::SharedClientTest {
protected:
    GoogleCalendarEvents()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(
            googlecalendarproviders::currentCompanyIdProvider, std::optional<QString>(u"c7"_s));
    }

    void answerStatus(int status, const Json &body)
    {
        server.script(
            "GET", u"/api/v1/google-calendar/status"_s, ScriptedReply::json(status, body));
    }

    // The events of May 2024 once they settled.
    Events eventsOfMay()
    {
        const auto member = googleCalendarEventsProvider({ u"2024-05-01"_s, u"2024-05-31"_s });
        const state::Subscription keep
            = container.listen(member, [](const auto &, const auto &) {});
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(member).isLoading(); }));
        return container.read(member);
    }

    QStringList paths()
    {
        QStringList sent;
        for (const auto &request : server.requests())
            sent.append(request.path + u'?' + request.query.toString(QUrl::FullyDecoded));
        return sent;
    }
};

TEST_F(GoogleCalendarEvents, AreNotAskedForWhileNotConnected)
{
    answerStatus(200, { { "data", { { "connected", false } } } });

    const Events events = eventsOfMay();

    ASSERT_TRUE(events.hasValue());
    EXPECT_TRUE(events.value().isEmpty());
    EXPECT_EQ(paths(), QStringList { u"/api/v1/google-calendar/status?company_id=c7"_s });
}

TEST_F(GoogleCalendarEvents, OfTheRangeOnceConnected)
{
    answerStatus(200, { { "connected", true } });
    server.script("GET", u"/api/v1/google-calendar/events"_s,
        ScriptedReply::json(200, { { "data", { { "events", { { { "id", "e1" } } } } } } }));

    const Events events = eventsOfMay();

    ASSERT_TRUE(events.hasValue());
    ASSERT_EQ(events.value().size(), 1);
    EXPECT_EQ(paths(),
        (QStringList { u"/api/v1/google-calendar/status?company_id=c7"_s,
            u"/api/v1/google-calendar/events?start_date=2024-05-01&end_date=2024-05-31"
            u"&company_id=c7"_s }));
}

TEST_F(GoogleCalendarEvents, FailWhenTheStatusFails)
{
    answerStatus(500, Json::object());

    const Events events = eventsOfMay();

    EXPECT_TRUE(events.hasError());
    EXPECT_EQ(paths().size(), 1);
}

// What each change to the link reads again while its holders are shown: the status, the
// calendars of each account and the events beside the activities.
struct LinkChange {
    const char *name;
    const char *method;
    const char *path;
    std::function<QCoro::Task<>(GoogleCalendarActionsNotifier &)> change;
    QStringList readAgain;
};

class GoogleLinkChange : public GoogleCalendarEvents,
                         public testing::WithParamInterface<LinkChange> { };

TEST_P(GoogleLinkChange, ReadsAgainWhatItChanged)
{
    answerStatus(200, { { "connected", true } });
    server.script("GET", u"/api/v1/google-calendar/events"_s,
        ScriptedReply::json(200, { { "data", { { "events", Json::array() } } } }));
    server.script("GET", u"/api/v1/google-calendar/calendars"_s,
        ScriptedReply::json(200, { { "accounts", Json::array() } }));
    server.script(GetParam().method, QString::fromUtf8(GetParam().path),
        ScriptedReply::json(200, Json::object()));
    const auto events = googleCalendarEventsProvider({ u"2024-05-01"_s, u"2024-05-31"_s });
    const state::Subscription shownEvents
        = container.listen(events, [](const auto &, const auto &) {});
    const state::Subscription shownCalendars
        = container.listen(googleCalendarsProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(events).hasValue()
            && container.read(googleCalendarsProvider).hasValue();
    }));
    const qsizetype before = server.requests().size();

    testsupport::awaitTask(GetParam().change(*container.notifier(googleCalendarActionsProvider)));

    const auto readAfter = [&] {
        QStringList read;
        for (const auto &request : server.requests().mid(before))
            if (request.method == "GET")
                read.append(request.path.section(u'/', -1));
        read.sort();
        return read;
    };
    EXPECT_TRUE(testsupport::waitUntil([&] { return readAfter() == GetParam().readAgain; }))
        << readAfter().join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Actions, GoogleLinkChange,
    testing::Values(
        LinkChange { "disconnectTheCompany", "DELETE", "/api/v1/google-calendar/disconnect",
            [](GoogleCalendarActionsNotifier &actions) { return actions.disconnect(); },
            { u"calendars"_s, u"events"_s, u"status"_s } },
        LinkChange { "disconnectAnAccount", "DELETE", "/api/v1/google-calendar/disconnect",
            [](GoogleCalendarActionsNotifier &actions) {
                return actions.disconnectAccount(u"g1"_s, true);
            },
            { u"calendars"_s, u"events"_s, u"status"_s } },
        LinkChange { "chooseCalendars", "PUT", "/api/v1/google-calendar/calendars",
            [](GoogleCalendarActionsNotifier &actions) {
                return actions.selectCalendars({ { u"g1"_s, { u"primary"_s } } });
            },
            { u"calendars"_s, u"events"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace googlecalendarproviderstest
