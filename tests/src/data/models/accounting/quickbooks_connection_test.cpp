/*
 * Tests reading a QuickBooks connection from JSON and the state it derives from its flags and the
 * expiry of its refresh token. A helper supplies a valid connection to which the read cases add
 * keys and whose fields the state cases overwrite. The state cases compare the expiry with a
 * ManualClock in UTC, down to the millisecond. Equality, hashing and the round trip have tests of
 * their own.
 */
#include "data/models/accounting/quickbooks_connection.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/billing_test_json.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace quickbooksconnectiontest {

// Supplies the active flag and the four dates of a valid connection. extra follows the same form
// as in the tables below: "key":value pairs, the last with a trailing comma. Keys are in camel
// case here, but some others, such as needs_refresh, use underscores, and the spelling matters.
std::string connectionJson(const char *extra = "")
{
    return withKeys(R"({"isActive":true,"tokenExpiresAt":"2025-06-01T00:00:00Z",
        "refreshTokenExpiresAt":"2025-06-01T00:00:00Z","createdAt":"2025-01-01T00:00:00Z",
        "updatedAt":"2025-01-01T00:00:00Z"})",
        extra);
}

class QuickBooksConnectionRead : public testing::TestWithParam<ReadCase<QuickBooksConnection>> { };

TEST_P(QuickBooksConnectionRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Namespace scope keeps these strings alive while the test table holds pointers from c_str(). Two
// of them repeat a key of the base object, isActive and tokenExpiresAt, and need the added value
// to be the one that is read.
const std::string kMinimal = connectionJson();
const std::string kNumberIds = connectionJson(R"("id":3,"companyId":4,"realmId":123456,)");
const std::string kSettingsObject
    = connectionJson(R"("syncSettings":{"auto_sync_enabled":true,"unknown_key":[1]},)");
const std::string kSettingsEmptyList = connectionJson(R"("syncSettings":[],)");
const std::string kSettingsNumber = connectionJson(R"("syncSettings":5,)");
const std::string kActiveText = connectionJson(R"("isActive":"yes",)");
const std::string kExpiryNotIso = connectionJson(R"("tokenExpiresAt":"soon",)");
const std::string kFlagNumber = connectionJson(R"("connected":1,)");

// Sync settings are read leniently: an empty list or the number 5 just means no settings. The
// flags and dates are strict: "yes" for isActive or 1 for connected gives Type, "soon" gives
// Format, and leaving out isActive or refreshTokenExpiresAt gives Missing.
INSTANTIATE_TEST_SUITE_P(Json, QuickBooksConnectionRead,
    testing::Values(ReadCase<QuickBooksConnection> { "minimal", kMinimal.c_str(), Outcome::Value,
                        [](const QuickBooksConnection &c) {
                            EXPECT_EQ(c.environment, u"production"_s);
                            EXPECT_FALSE(c.connected);
                            EXPECT_FALSE(c.apiNeedsRefresh);
                            EXPECT_FALSE(c.apiRefreshTokenExpired);
                            EXPECT_FALSE(c.lastSyncedAt);
                            EXPECT_FALSE(c.syncSettings);
                            // An absent realmId turns into the text "null", so testing it for
                            // emptiness would not reveal that it is missing.
                            EXPECT_EQ(c.realmId, u"null"_s);
                        } },
        ReadCase<QuickBooksConnection> { "numberIds", kNumberIds.c_str(), Outcome::Value,
            [](const QuickBooksConnection &c) {
                EXPECT_EQ(c.realmId, u"123456"_s);
                // An id read from the number 4 is written back as the text "4"; the JSON type of
                // the input is not kept.
                EXPECT_EQ(c.toJson()["companyId"], Json("4"));
            } },
        ReadCase<QuickBooksConnection> { "settingsObject", kSettingsObject.c_str(), Outcome::Value,
            [](const QuickBooksConnection &c) {
                ASSERT_TRUE(c.syncSettings);
                // Keys without a meaning to the reader are kept in the settings with their value,
                // so they are not lost on writing.
                EXPECT_EQ(c.syncSettings->at("unknown_key"), Json::parse("[1]"));
            } },
        ReadCase<QuickBooksConnection> { "settingsEmptyList", kSettingsEmptyList.c_str(),
            Outcome::Value, [](const QuickBooksConnection &c) { EXPECT_FALSE(c.syncSettings); } },
        ReadCase<QuickBooksConnection> { "settingsNumber", kSettingsNumber.c_str(), Outcome::Value,
            [](const QuickBooksConnection &c) { EXPECT_FALSE(c.syncSettings); } },
        ReadCase<QuickBooksConnection> { "activeMissing",
            R"({"tokenExpiresAt":"2025-06-01","refreshTokenExpiresAt":"2025-06-01",
            "createdAt":"2025-01-01","updatedAt":"2025-01-01"})",
            Outcome::Missing },
        ReadCase<QuickBooksConnection> { "refreshExpiryMissing",
            R"({"isActive":true,"tokenExpiresAt":"2025-06-01","createdAt":"2025-01-01",
            "updatedAt":"2025-01-01"})",
            Outcome::Missing },
        ReadCase<QuickBooksConnection> { "activeText", kActiveText.c_str(), Outcome::Type },
        ReadCase<QuickBooksConnection> { "expiryNotIso", kExpiryNotIso.c_str(), Outcome::Format },
        ReadCase<QuickBooksConnection> { "flagNumber", kFlagNumber.c_str(), Outcome::Type }),
    CaseName());

// The refresh token expires at 2025-06-01T00:00:00.001Z; the clock reads whole milliseconds.
struct StateCase {
    const char *name;
    // Three flags from the JSON. refreshTokenExpired stands for the key refresh_token_expired and
    // can mark the token as expired whatever the date says.
    bool isActive;
    bool connected;
    bool refreshTokenExpired;
    // Kept as text so that a case can give fractions finer than a millisecond.
    const char *refreshExpiry;
    qint64 clockMilliseconds; // after 2025-06-01T00:00:00Z
    bool expired;
    // Expected from both isFullyConnected() and canSync().
    bool fullyConnected;
    const char *status;
};

class QuickBooksConnectionState : public testing::TestWithParam<StateCase> { };

TEST_P(QuickBooksConnectionState, FollowsTheFlagsAndTheRefreshTokenExpiry)
{
    const StateCase &c = GetParam();
    // A fresh valid connection is parsed for each case, then the four keys that decide the state
    // are replaced. The remaining keys only keep the read from failing.
    Json json = Json::parse(connectionJson());
    json["isActive"] = c.isActive;
    json["connected"] = c.connected;
    json["refresh_token_expired"] = c.refreshTokenExpired;
    json["refreshTokenExpiresAt"] = c.refreshExpiry;
    const QuickBooksConnection connection = QuickBooksConnection::fromJson(json);
    // The offset is added to midnight UTC, so -86400000 puts the clock exactly one day earlier.
    // With an explicit zone the result doesn't depend on the machine's own.
    const ManualClock clock(
        QDateTime(QDate(2025, 6, 1), QTime(0, 0), QTimeZone::utc()).addMSecs(c.clockMilliseconds));

    EXPECT_EQ(connection.isRefreshTokenExpired(clock), c.expired);
    EXPECT_EQ(connection.isFullyConnected(clock), c.fullyConnected);
    EXPECT_EQ(connection.canSync(clock), c.fullyConnected);
    EXPECT_EQ(connection.connectionStatus(clock), QString::fromUtf8(c.status));
}

constexpr const char *kAtOneMilli = "2025-06-01T00:00:00.001Z";
// This is 0.999 ms after midnight. Rounded up to 1 ms it would equal the clock in its case and the
// token would wrongly count as valid.
constexpr const char *kOneMicroBefore = "2025-06-01T00:00:00.000999Z";

// At the expiry itself the token is still valid; it expires only once the clock is later. Being
// fully connected takes isActive, connected and a valid token together. The status text ignores
// connected, so "notConnected" still reads "Connected", and it looks at isActive before expiry,
// which is why the last case says "Disconnected" and not "Expired".
INSTANTIATE_TEST_SUITE_P(Clock, QuickBooksConnectionState,
    testing::Values(
        StateCase { "atTheExpiry", true, true, false, kAtOneMilli, 1, false, true, "Connected" },
        StateCase {
            "oneMicrosecondAfter", true, true, false, kOneMicroBefore, 1, true, false, "Expired" },
        StateCase { "backendSaysExpired", true, true, true, kAtOneMilli, -86400000, true, false,
            "Expired" },
        StateCase { "notConnected", true, false, false, kAtOneMilli, 0, false, false, "Connected" },
        StateCase { "inactive", false, true, false, kAtOneMilli, 0, false, false, "Disconnected" },
        StateCase {
            "inactiveAndExpired", false, true, true, kAtOneMilli, 0, true, false, "Disconnected" }),
    CaseName());

TEST(QuickBooksConnection, EqualAndHashedAlikeUntilOneSettingDiffers)
{
    const Json json = Json::parse(kSettingsObject);
    const auto a = QuickBooksConnection::fromJson(json);
    const auto b = QuickBooksConnection::fromJson(json);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    Json changed = json;
    // Changes one nested flag from true to false. Equality therefore has to look inside the
    // settings and not just at whether they are present.
    changed["syncSettings"]["auto_sync_enabled"] = false;
    EXPECT_NE(a, QuickBooksConnection::fromJson(changed));
    EXPECT_TRUE(a.toText().startsWith(u"QuickBooksConnection(id: "_s));
}

TEST(QuickBooksConnection, WritesEveryKeyAndReadsBackEqual)
{
    // updatedAt has no trailing Z, unlike the other dates, so the round trip covers a time without
    // a zone as well as UTC times.
    expectRoundTrip<QuickBooksConnection>(R"({"id":"1","companyId":"2","realmId":"3",
        "environment":"sandbox","isActive":true,"lastSyncedAt":null,
        "tokenExpiresAt":"2025-06-01T00:00:00.000Z","refreshTokenExpiresAt":"2025-09-01T00:00:00.000Z",
        "syncSettings":{"auto_sync_interval":30},"createdAt":"2025-01-01T00:00:00.000Z",
        "updatedAt":"2025-01-01T00:00:00.000","connected":true,"needs_refresh":true,
        "refresh_token_expired":false})");
}

} // namespace quickbooksconnectiontest
