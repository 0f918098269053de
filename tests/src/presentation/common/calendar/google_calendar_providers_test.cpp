#include "presentation/common/calendar/google_calendar_providers.h"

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

} // namespace googlecalendarproviderstest
