/*
 * Drives the user settings holder over HTTP against a scripted server and checks the state it
 * exposes, the requests it sends and the values it passes on to ShopUnits and
 * CurrencyInputFormatter. Most tests script a GET, call loaded(), then await an update whose PUT
 * reply is scripted too, and read the result through settings(). ShopUnits and
 * CurrencyInputFormatter hold static state, which the fixture resets after each test. The
 * parameterized suite at the end needs no server: it calls notificationGroupBody directly.
 */
#include "presentation/common/settings/user_settings_provider.h"

#include "core/errors/app_exception.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/session/pending_user_settings.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include "../../../core/network/network_fixture.h"

#include "support/wait.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace usersettingsprovidertest {

using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Reads and updates share this path, so the scripts and the request counts tell them apart by
// method.
const QString kSettingsPath = u"/api/v1/auth/settings"_s;

// Wraps the given fields in the "settings" envelope with status 200, the form in which both GET
// and PUT answer.
ScriptedReply settingsReply(const Json &settings)
{
    return ScriptedReply::json(200, Json { { "settings", settings } });
}

// The user settings over the real client against a scripted server; `signedIn` picks whether a
// user is signed in, as the session's selection tells the holder.
class UserSettingsState : public nettest::SharedClientTest {
protected:
    UserSettingsState()
    {
        container.overrideWithValue(httpClientProvider, client);
        // The lambda looks at `signedIn` when the provider is built, so a test has to set the flag
        // before its first loaded().
        container.overrideWith(signedInUserIdProvider,
            [this](state::Ref &) { return signedIn ? std::optional(u"7"_s) : std::nullopt; });
    }
    // Both values are static and outlive the container. Without the reset, a test that loaded
    // metric units or "cents" would change the starting point of the next one in the same process.
    ~UserSettingsState() override
    {
        layout::ShopUnits::sync(UserSettings {});
        CurrencyInputFormatter::wholeUnitMode = true;
    }

    // Reads the settings and waits until the first build has settled.
    state::AsyncValue<UserSettings> loaded()
    {
        // The listener is empty because results are read through the container. The subscription
        // is kept in a member, and a second call to loaded() replaces it.
        _watch = state::watch(container, userSettingsProvider, &_owner, [](const auto &) {});
        // On a timeout this records a failure but still returns the loading value, so callers
        // check hasValue() or hasError() where it matters.
        EXPECT_TRUE(waitUntil([this] { return !settings().isLoading(); }));
        return settings();
    }

    state::AsyncValue<UserSettings> settings() { return container.read(userSettingsProvider); }
    std::shared_ptr<UserSettingsNotifier> notifier()
    {
        return container.notifier(userSettingsProvider);
    }
    // Compares the method only; the path plays no part in the count.
    qsizetype requestsTo(const QByteArray &method)
    {
        return std::ranges::count_if(
            server.requests(), [&](const auto &request) { return request.method == method; });
    }

    bool signedIn = true;

private:
    QObject _owner;
    // Declared after `_owner`, so it is destroyed first and the subscription ends while its owner
    // still exists.
    state::Subscription _watch;
};

TEST_F(UserSettingsState, SignedOutGivesTheDefaultsWithoutARequest)
{
    signedIn = false;
    const auto value = loaded();
    ASSERT_TRUE(value.hasValue());
    EXPECT_EQ(value.valueOrNull()->locale, u"en-US"_s);
    EXPECT_FALSE(value.valueOrNull()->timezone.isEmpty());
    EXPECT_EQ(server.requests().size(), 0);
}

// The prefetched value has to be in place before the first build, which takes it and empties the
// pending slot.
TEST_F(UserSettingsState, PrefetchedSettingsAreTakenOnceAndKeptAcrossSessionChanges)
{
    UserSettings prefetched;
    prefetched.currency = u"BRL"_s;
    prefetched.priceEntryMode = u"whole"_s;
    container.read(pendingUserSettingsProvider)->set(prefetched);
    EXPECT_EQ(loaded().valueOrNull()->currency, u"BRL"_s);
    EXPECT_FALSE(container.read(pendingUserSettingsProvider)->value());
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitMode);

    // A profile reload or a company switch rebuilds the holder: still no request.
    container.invalidate(userSettingsProvider);
    // The pending slot is empty by now and no request is made, so BRL can only be what the holder
    // kept through the invalidation.
    EXPECT_EQ(loaded().valueOrNull()->currency, u"BRL"_s);
    EXPECT_EQ(server.requests().size(), 0);

    // A reload asks the backend; the typing stays as it was.
    server.script("GET", kSettingsPath, settingsReply(Json { { "currency", "EUR" } }));
    awaitTask(notifier()->refresh());
    EXPECT_EQ(settings().valueOrNull()->currency, u"EUR"_s);
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitMode);
}

TEST_F(UserSettingsState, AnUpdateTakesTheBackendsWholeReplyAndAnnouncesIt)
{
    server.script("GET", kSettingsPath, settingsReply(Json::object()));
    server.script("PUT", kSettingsPath,
        settingsReply(Json { { "theme", "dark" }, { "measurement_unit", "metric" } }));
    // An update needs loaded settings, so the GET has to settle before updateTheme is called.
    loaded();
    awaitTask(notifier()->updateTheme(u"dark"_s));
    // The body carries the changed field alone, not the whole settings.
    EXPECT_EQ(server.requests().back().json(), (Json { { "theme", "dark" } }));
    EXPECT_EQ(settings().valueOrNull()->theme, u"dark"_s);
    // "metric" was neither loaded nor sent, so it can only come from the PUT reply.
    EXPECT_EQ(settings().valueOrNull()->measurementUnit, u"metric"_s) << "the reply, not a merge";
    EXPECT_TRUE(layout::ShopUnits::current().metric);
    const auto signal = container.read(autoSaveFeedbackProvider);
    ASSERT_TRUE(signal);
    EXPECT_FALSE(signal->failed);
}

// A refused update once put an error in the state beside the last settings, so pages showed
// the error in place of the settings; it now keeps them and throws to the page that asked,
// which tells the user (the background save announces nothing then).
TEST_F(UserSettingsState, ARefusedUpdateKeepsTheLoadedSettingsAndThrows)
{
    // The metric unit is loaded first so that the later ShopUnits check can show that the refused
    // update left it alone.
    server.script("GET", kSettingsPath, settingsReply(Json { { "measurement_unit", "metric" } }));
    server.script("PUT", kSettingsPath,
        ScriptedReply::json(422, Json { { "message", "The locale is invalid." } }));
    loaded();
    EXPECT_THROW(awaitTask(notifier()->updateLocale(u"xx"_s)), AppException);
    EXPECT_FALSE(settings().hasError());
    ASSERT_TRUE(settings().hasValue());
    // The GET named no locale, so this is the default; the refused "xx" never reaches the state.
    EXPECT_EQ(settings().valueOrNull()->locale, u"en-US"_s);
    EXPECT_TRUE(layout::ShopUnits::current().metric);
    EXPECT_FALSE(container.read(autoSaveFeedbackProvider));
}

TEST_F(UserSettingsState, PriceTypingFollowsOnlyAnAcceptedChange)
{
    server.script("GET", kSettingsPath, settingsReply(Json::object()));
    // Replies to the same method and path are used in the order they are scripted: the first
    // update gets the 500, the second is accepted.
    server.script("PUT", kSettingsPath, ScriptedReply::json(500, Json::object()));
    server.script("PUT", kSettingsPath, settingsReply(Json { { "price_entry_mode", "cents" } }));
    // Starts as false so that the true after loading proves the load wrote it.
    CurrencyInputFormatter::wholeUnitMode = false;
    loaded();
    // Settings that say nothing of it take money as written.
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitMode);
    // The refused change leaves whole-unit typing on; only the accepted one below switches it off.
    EXPECT_THROW(awaitTask(notifier()->updatePriceEntryMode(u"cents"_s)), AppException);
    EXPECT_TRUE(CurrencyInputFormatter::wholeUnitMode);
    awaitTask(notifier()->updatePriceEntryMode(u"cents"_s));
    EXPECT_FALSE(CurrencyInputFormatter::wholeUnitMode);
}

TEST_F(UserSettingsState, TheReplyThatArrivesLastDecides)
{
    server.script("GET", kSettingsPath, settingsReply(Json::object()));
    // The EUR reply is held back 300 ms, so the BRL reply, asked for later, arrives before it.
    server.script(
        "PUT", kSettingsPath, settingsReply(Json { { "currency", "EUR" } }).withDelay(300));
    server.script("PUT", kSettingsPath, settingsReply(Json { { "currency", "BRL" } }));
    loaded();
    auto first = notifier()->updateCurrency(u"EUR"_s);
    // Two requests are the GET and the first PUT. Waiting for them makes sure the EUR update takes
    // the delayed reply before the BRL update is sent.
    ASSERT_TRUE(server.waitForRequests(2));
    auto second = notifier()->updateCurrency(u"BRL"_s);
    // The state takes BRL first, then the late EUR reply replaces it, so the order of arrival
    // counts and not the order of the calls.
    awaitTask(std::move(second));
    awaitTask(std::move(first));
    EXPECT_EQ(settings().valueOrNull()->currency, u"EUR"_s);
}

// Without loaded settings a change is refused with the read's own failure.
TEST_F(UserSettingsState, NothingIsSentBeforeTheSettingsLoaded)
{
    // The failed read leaves the holder with an error and no settings to build an update on.
    server.script("GET", kSettingsPath, ScriptedReply::json(500, Json::object()));
    EXPECT_TRUE(loaded().hasError());
    EXPECT_THROW(awaitTask(notifier()->updateNotificationGroup(u"quotes"_s, u"push"_s, false)),
        AppException);
    EXPECT_THROW(awaitTask(notifier()->updateTimezone(u"Europe/Paris"_s)), AppException);
    // Both updates throw before anything goes out: the GET is the only request made.
    EXPECT_EQ(requestsTo("PUT"), 0);
}

TEST_F(UserSettingsState, TheConfirmationSendsEverySettingAndKeepsWhatTheUserSetElsewhere)
{
    // These fields are stored beforehand. The confirmation passes a new locale, while theme and
    // rounding are not among its arguments and have to survive from here.
    Json stored = { { "locale", "en-US" }, { "theme", "dark" }, { "default_rounding", "1/4" },
        { "time_format", "24h" } };
    server.script("GET", kSettingsPath, settingsReply(stored));
    server.script("PUT", kSettingsPath, settingsReply(Json::object()));
    loaded();
    awaitTask(
        notifier()->confirmSettings(u"BRL"_s, u"pt-BR"_s, u"metric"_s, u"America/Sao_Paulo"_s));
    const Json body = server.requests().back().json();
    // Pins the size of the whole body, so a setting added to or dropped from the confirmation
    // changes this number.
    EXPECT_EQ(body.size(), 22);
    EXPECT_EQ(body["confirm_settings"], true);
    EXPECT_EQ(body["needs_settings_confirmation"], false);
    EXPECT_EQ(body["currency"], "BRL");
    EXPECT_EQ(body["theme"], "dark");
    EXPECT_EQ(body["default_rounding"], "1/4");
    EXPECT_EQ(body["time_format"], "24h");
    // Nothing was stored for the price entry mode, so its default is sent rather than left out.
    EXPECT_EQ(body["price_entry_mode"], "whole");
    // The notification preferences stay out of the confirmation, even though the other settings
    // are sent.
    EXPECT_FALSE(body.contains("notification_prefs"));
    EXPECT_FALSE(container.read(autoSaveFeedbackProvider)) << "the first run announces nothing";
}

// A new user's clock is his language's: the confirmation of a Brazilian user sends the 24-hour
// clock, of an American one the 12-hour clock.
TEST_F(UserSettingsState, TheConfirmedLanguageBringsItsClock)
{
    for (const auto &[language, clock] : { std::pair { "pt-BR", "24h" }, { "en-US", "12h" } }) {
        server.script("GET", kSettingsPath, settingsReply(Json::object()));
        server.script("PUT", kSettingsPath, settingsReply(Json::object()));
        // The container lives through both turns. Reloading empty settings first keeps a clock
        // from the turn before out of the next confirmation.
        awaitTask(notifier()->refresh());
        awaitTask(notifier()->confirmSettings(
            u"USD"_s, QString::fromLatin1(language), u"imperial"_s, u"America/New_York"_s));
        EXPECT_EQ(server.requests().back().json()["time_format"], clock) << language;
    }
}

struct GroupCase {
    const char *name;
    const char *stored; // notification_prefs, or null
    const char *group;
    const char *channel;
    bool enabled;
    // The JSON expected under "notification_prefs", holding the one group that was changed.
    const char *expected;
};

class NotificationGroupBody : public testing::TestWithParam<GroupCase> { };

TEST_P(NotificationGroupBody, SendsTheOneGroupWithBothChannels)
{
    const GroupCase &c = GetParam();
    UserSettings settings;
    const Json stored = Json::parse(c.stored);
    // The text "null" parses to a JSON null, and the preferences then stay unset, as for a user
    // who never stored any.
    if (!stored.is_null())
        settings.notificationPrefs = OpaqueJson(stored);
    const Json body = notificationGroupBody(
        settings, QString::fromUtf8(c.group), QString::fromUtf8(c.channel), c.enabled);
    EXPECT_EQ(body, (Json { { "notification_prefs", Json::parse(c.expected) } }));
}

// In the last case both quotes and chat are stored and push is switched on for chat: the body
// holds chat with push true and its stored email false, and quotes is absent. A channel that is
// not stored takes the default of its group, so email is off for time_clock.
INSTANTIATE_TEST_SUITE_P(Groups, NotificationGroupBody,
    testing::Values(GroupCase { "unstoredGroupPushDefaultsOn", "null", "quotes", "email", false,
                        R"({"quotes":{"push":true,"email":false}})" },
        GroupCase { "timeClockEmailDefaultsOff", "null", "time_clock", "push", false,
            R"({"time_clock":{"push":false,"email":false}})" },
        GroupCase { "storedChannelKept", R"({"quotes":{"push":false,"email":true}})", "quotes",
            "email", false, R"({"quotes":{"push":false,"email":false}})" },
        GroupCase { "otherGroupsNotSent",
            R"({"quotes":{"push":false},"chat":{"push":false,"email":false}})", "chat", "push",
            true, R"({"chat":{"push":true,"email":false}})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace usersettingsprovidertest
