#include "backend_process.h"
#include "consent_page.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace googlecalendarbackendtest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

// Ann owns the shop; Sam sells for it and sees only his own activities; Bob owns another shop.
// The shop has three installs and measures: two of Ann's (one with Sam on it) and one of Sam's.
class GoogleCalendarStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Ash Cabinetry"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch Kitchens"_s);
        sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
        const std::string annId = backend.userId(ann).toStdString();
        const std::string samId = backend.userId(sam).toStdString();
        activity("2027-02-08", { { "type", "install" }, { "assigned_to", annId } });
        activity("2027-02-09",
            { { "type", "measurement" }, { "assigned_to", annId },
                { "participant_ids", Json::array({ samId }) } });
        activity("2027-02-10", { { "type", "install" }, { "assigned_to", samId } });
    }

    void activity(const char *day, Json fields)
    {
        fields["scheduled_date"] = day;
        fields["scheduled_time"] = "08:30";
        fields["duration_minutes"] = 240;
        const Reply made = backend.json("POST", u"/activities"_s, fields, ann);
        ASSERT_LT(made.status, 300) << made.bytes.toStdString();
    }

    QString newState(const QString &who)
    {
        return backendtest::consentState(backend,
            u"/google-calendar/auth-url?redirect_after=torvanel://gcal-callback"_s, "url", who);
    }
    Reply decide(const char *decision, const QString &state)
    {
        return backendtest::decideConsent(backend, "google-calendar", decision, state);
    }
    // Connects a Google account for `who` by the consent page; its id.
    std::string connect(const QString &who)
    {
        const Reply allowed = decide("allow", newState(who));
        EXPECT_EQ(allowed.location, "torvanel://gcal-callback?gcal_connected=1");
        return status(who)["accounts"].back()["id"];
    }
    Json status(const QString &who)
    {
        return backend.get(u"/google-calendar/status"_s, who).data();
    }
    Json calendarsOf(const QString &who, const std::string &account)
    {
        const Json accounts = backend.get(u"/google-calendar/calendars"_s, who).data()["accounts"];
        for (const Json &entry : accounts)
            if (entry["account_id"] == account)
                return entry;
        ADD_FAILURE() << "no calendars of account " << account;
        return Json::object();
    }
    Reply syncSettings(const QString &who, Json body)
    {
        return backend.json("PUT", u"/google-calendar/sync-settings"_s, body, who);
    }

    BackendProcess backend;
    QString ann, bob, sam;
};

TEST_F(GoogleCalendarStandIn, TheConsentPageRecordsAnAccountOfTheMemberWhoAsked)
{
    EXPECT_EQ(status(ann), Json({ { "connected", false }, { "accounts", Json::array() } }));

    const Reply deny = decide("deny", newState(ann));
    EXPECT_EQ(deny.status, 303);
    EXPECT_EQ(deny.location, "torvanel://gcal-callback?google-calendar_error=access_denied");
    EXPECT_EQ(status(ann)["connected"], false);

    const QString state = newState(ann);
    const Reply page = backend.send("GET",
        u"/google-calendar-consent?state="_s + QString::fromLatin1(QUrl::toPercentEncoding(state)));
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    EXPECT_TRUE(page.bytes.contains("Connect to Google Calendar"));
    EXPECT_TRUE(page.bytes.contains("action=\"google-calendar-consent/allow\""));
    const Reply allow = decide("allow", state);
    EXPECT_EQ(allow.status, 303) << allow.bytes.toStdString();
    EXPECT_EQ(allow.location, "torvanel://gcal-callback?gcal_connected=1");
    EXPECT_EQ(decide("allow", state).status, 400) << "a state is good once";

    const Json connected = status(ann);
    EXPECT_EQ(connected["connected"], true);
    ASSERT_EQ(connected["accounts"].size(), 1U);
    const Json account = connected["accounts"][0];
    EXPECT_EQ(account,
        Json({ { "id", account["id"] }, { "email", "ann@example.com" },
            { "selected_calendars", Json::array() }, { "sync_to_google", false },
            { "sync_calendar_id", nullptr }, { "sync_scope", "company" },
            { "event_visibility", "default" }, { "visible_to_team", true },
            { "visible_to_user_ids", nullptr } }));
    const Json calendars = calendarsOf(ann, account["id"]);
    ASSERT_EQ(calendars["calendars"].size(), 2U);
    EXPECT_EQ(calendars["calendars"][0]["id"], "ann@example.com");
    EXPECT_EQ(calendars["calendars"][0]["primary"], true);
    EXPECT_EQ(calendars["calendars"][1]["primary"], false);
    EXPECT_EQ(calendars["selected"], Json::array());

    // The accounts are each member's own; a second account has an address of its own.
    EXPECT_EQ(status(sam)["connected"], false);
    connect(sam);
    EXPECT_EQ(status(ann)["accounts"].size(), 1U);
    connect(ann);
    EXPECT_EQ(status(ann)["accounts"][1]["email"], "ann+2@example.com");
}

TEST_F(GoogleCalendarStandIn, StoresTheCalendarsReadAndTheSyncSettingsAndPushesByScope)
{
    const std::string account = connect(ann);
    const Json calendars = calendarsOf(ann, account)["calendars"];
    const std::string primary = calendars[0]["id"];
    const std::string jobs = calendars[1]["id"];

    ASSERT_EQ(backend
                  .json("PUT", u"/google-calendar/calendars"_s,
                      Json { { "account_id", account }, { "calendars", { jobs, primary, jobs } },
                          { "company_id", backend.companyId(ann).toStdString() } },
                      ann)
                  .status,
        200);
    EXPECT_EQ(calendarsOf(ann, account)["selected"], Json::array({ jobs, primary }));

    const std::int64_t samId = backend.userId(sam).toLongLong();
    const Reply assigned = syncSettings(ann,
        { { "account_id", account }, { "sync_to_google", true }, { "sync_calendar_id", jobs },
            { "sync_scope", "assigned" }, { "event_visibility", "private" },
            { "visible_to_team", true }, { "visible_to_user_ids", { samId } } });
    ASSERT_EQ(assigned.status, 200) << assigned.bytes.toStdString();
    EXPECT_EQ(assigned.data()["pushed"], 2) << "Ann's own two";
    const Json stored = status(ann)["accounts"][0];
    EXPECT_EQ(stored["sync_calendar_id"], jobs);
    EXPECT_EQ(stored["sync_scope"], "assigned");
    EXPECT_EQ(stored["event_visibility"], "private");
    EXPECT_EQ(stored["visible_to_user_ids"], Json::array({ samId }));

    const Reply company = syncSettings(ann,
        { { "account_id", account }, { "sync_to_google", true }, { "sync_calendar_id", "primary" },
            { "sync_scope", "company" }, { "visible_to_user_ids", nullptr } });
    ASSERT_EQ(company.status, 200) << company.bytes.toStdString();
    EXPECT_EQ(company.data()["pushed"], 3);
    EXPECT_EQ(company.data()["visible_to_user_ids"], nullptr);
    EXPECT_EQ(
        backend.json("POST", u"/google-calendar/sync"_s, Json { { "account_id", account } }, ann)
            .data()["pushed"],
        3);

    // Sam sees only his own activities: the whole company's scope pushes those alone.
    const std::string samsAccount = connect(sam);
    const Reply samsPush = syncSettings(sam,
        { { "account_id", samsAccount }, { "sync_to_google", true },
            { "sync_calendar_id", nullptr }, { "sync_scope", "company" } });
    ASSERT_EQ(samsPush.status, 200) << samsPush.bytes.toStdString();
    EXPECT_EQ(samsPush.data()["pushed"], 2);

    // A setting changed alone leaves the others as they are.
    const Reply visibility
        = syncSettings(ann, { { "account_id", account }, { "event_visibility", "confidential" } });
    ASSERT_EQ(visibility.status, 200) << visibility.bytes.toStdString();
    EXPECT_EQ(visibility.data()["sync_calendar_id"], "primary");
    EXPECT_EQ(visibility.data()["event_visibility"], "confidential");

    const Reply off = syncSettings(ann,
        { { "account_id", account }, { "sync_to_google", false }, { "sync_calendar_id", nullptr },
            { "visible_to_team", false }, { "visible_to_user_ids", Json::array() } });
    EXPECT_EQ(off.data()["pushed"], 0);
    EXPECT_EQ(status(ann)["accounts"][0]["visible_to_user_ids"], Json::array());
}

TEST_F(GoogleCalendarStandIn, RefusesWhatIsNotTheMembersOwnOrNotASetting)
{
    const std::string account = connect(ann);
    const std::string samsAccount = connect(sam);
    const std::string samsPrimary = calendarsOf(sam, samsAccount)["calendars"][0]["id"];
    const std::int64_t bobId = backend.userId(bob).toLongLong();
    const std::string bobsCompany = backend.companyId(bob).toStdString();
    const QString noCompany = backend.registerUser(u"nia@example.com"_s);
    const Json before = status(ann);
    const Json otherCalendars = Json(calendarsOf(ann, account)["selected"]);

    struct Refusal {
        const char *name;
        QByteArray method;
        QString path;
        Json body;
        QString who;
        int status;
    };
    const auto sync = [&](Json changes) {
        Json body { { "account_id", account }, { "sync_to_google", true },
            { "sync_calendar_id", nullptr } };
        body.update(changes);
        return body;
    };
    const QString calendars = u"/google-calendar/calendars"_s;
    const QString settings = u"/google-calendar/sync-settings"_s;
    const QString push = u"/google-calendar/sync"_s;
    const QString disconnect = u"/google-calendar/disconnect"_s;
    const std::vector<Refusal> refusals {
        { "AnotherAccountsCalendar", "PUT", calendars,
            { { "account_id", account }, { "calendars", { samsPrimary } } }, ann, 422 },
        { "UnknownCalendar", "PUT", calendars,
            { { "account_id", account }, { "calendars", { "holidays@google" } } }, ann, 422 },
        { "CalendarsNotAList", "PUT", calendars,
            { { "account_id", account }, { "calendars", "primary" } }, ann, 422 },
        { "NoAccount", "PUT", calendars, { { "calendars", Json::array() } }, ann, 422 },
        { "AnotherMembersAccountsCalendars", "PUT", calendars,
            { { "account_id", samsAccount }, { "calendars", Json::array() } }, ann, 404 },
        { "UnknownSetting", "PUT", settings, sync({ { "colour", "#ff0000" } }), ann, 422 },
        { "SyncNotABoolean", "PUT", settings, sync({ { "sync_to_google", "yes" } }), ann, 422 },
        { "UnknownScope", "PUT", settings, sync({ { "sync_scope", "everyone" } }), ann, 422 },
        { "UnknownVisibility", "PUT", settings, sync({ { "event_visibility", "secret" } }), ann,
            422 },
        { "AnotherAccountsTargetCalendar", "PUT", settings,
            sync({ { "sync_calendar_id", samsPrimary } }), ann, 422 },
        { "MembersAsTexts", "PUT", settings, sync({ { "visible_to_user_ids", { "5" } } }), ann,
            422 },
        { "MemberOfAnotherCompany", "PUT", settings, sync({ { "visible_to_user_ids", { bobId } } }),
            ann, 422 },
        { "AnotherMembersAccountsSettings", "PUT", settings,
            sync({ { "account_id", samsAccount } }), ann, 404 },
        { "AnotherCompanyNamed", "PUT", settings, sync({ { "company_id", bobsCompany } }), ann,
            404 },
        { "AnotherCompanysMember", "PUT", settings, sync(Json::object()), bob, 404 },
        { "PushWithSyncOff", "POST", push, { { "account_id", account } }, ann, 422 },
        { "PushToAnotherMembersAccount", "POST", push, { { "account_id", samsAccount } }, ann,
            404 },
        { "DisconnectAnotherMembersAccount", "DELETE", disconnect,
            { { "account_id", samsAccount }, { "remove_events", true } }, ann, 404 },
        { "RemoveEventsNotABoolean", "DELETE", disconnect,
            { { "account_id", account }, { "remove_events", "true" } }, ann, 422 },
        { "NoSession", "GET", u"/google-calendar/status"_s, nullptr, {}, 401 },
        { "NoCompany", "GET", u"/google-calendar/auth-url"_s, nullptr, noCompany, 403 },
        { "OtherMethod", "POST", u"/google-calendar/status"_s, Json::object(), ann, 405 },
        { "UnknownPath", "GET", u"/google-calendar/holidays"_s, nullptr, ann, 404 },
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        const Reply reply = r.body.is_null() ? backend.get(r.path, r.who)
                                             : backend.json(r.method, r.path, r.body, r.who);
        EXPECT_EQ(reply.status, r.status) << reply.bytes.toStdString();
    }
    EXPECT_EQ(status(ann), before) << "nothing refused changed the account";
    EXPECT_EQ(calendarsOf(ann, account)["selected"], otherCalendars);
    EXPECT_EQ(status(sam)["accounts"].size(), 1U);
}

struct DisconnectCase {
    const char *name;
    bool removeEvents;
    int removed;
    int kept;
};

class GoogleCalendarDisconnect : public GoogleCalendarStandIn,
                                 public testing::WithParamInterface<DisconnectCase> { };

TEST_P(GoogleCalendarDisconnect, RemovesOrKeepsThePushedEventsAsAsked)
{
    const DisconnectCase &c = GetParam();
    const std::string account = connect(ann);
    const std::string samsAccount = connect(sam);
    ASSERT_EQ(syncSettings(ann,
                  { { "account_id", account }, { "sync_to_google", true },
                      { "sync_calendar_id", nullptr } })
                  .data()["pushed"],
        3);

    const Reply gone = backend.json("DELETE", u"/google-calendar/disconnect"_s,
        Json { { "account_id", account }, { "remove_events", c.removeEvents } }, ann);
    ASSERT_EQ(gone.status, 200) << gone.bytes.toStdString();
    EXPECT_EQ(gone.data(),
        Json(
            { { "disconnected", 1 }, { "removed_events", c.removed }, { "kept_events", c.kept } }));
    EXPECT_EQ(status(ann), Json({ { "connected", false }, { "accounts", Json::array() } }));
    EXPECT_EQ(status(sam)["accounts"][0]["id"], samsAccount) << "Sam's account stays";

    // Connected again, the account starts with nothing pushed.
    connect(ann);
    const Reply none = backend.json("DELETE", u"/google-calendar/disconnect"_s,
        Json { { "remove_events", c.removeEvents } }, ann);
    EXPECT_EQ(none.data(),
        Json({ { "disconnected", 1 }, { "removed_events", 0 }, { "kept_events", 0 } }));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoogleCalendarDisconnect,
    testing::Values(DisconnectCase { "RemovingEvents", true, 3, 0 },
        DisconnectCase { "KeepingEvents", false, 0, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace googlecalendarbackendtest
