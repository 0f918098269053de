/*
 * Tests reading payment tokens from JSON and the answers a token gives about its expiry,
 * usability, status and display name. Reading is checked from a table of JSON texts and outcomes.
 * The answers that depend on the date take a clock as an argument, so the tests pass a ManualClock
 * set to a fixed moment and don't depend on the day they run. Two further tables use such clocks,
 * one for the expiry boundary and one for the order of the status rules.
 */
#include "data/models/accounting/qb_payment_token.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace qbpaymenttokentest {

class QbPaymentTokenRead : public testing::TestWithParam<ReadCase<QbPaymentToken>> { };

TEST_P(QbPaymentTokenRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An unknown or absent token_type gives Argument, and so does "checking", because account types
// are matched in upper case. Expiry months have to be JSON numbers: "3" as text gives Type. An
// absent last_four gives Missing.
INSTANTIATE_TEST_SUITE_P(Json, QbPaymentTokenRead,
    testing::Values(ReadCase<QbPaymentToken> { "minimal",
                        R"({"token_type":"card","last_four":"1234"})", Outcome::Value,
                        [](const QbPaymentToken &t) {
                            EXPECT_EQ(t.gateway, u"quickbooks"_s);
                            // QString compares null and empty strings as equal, so this accepts
                            // either for an absent id.
                            EXPECT_EQ(t.id, QString());
                            // A token whose JSON says nothing about verification counts as
                            // verified.
                            EXPECT_TRUE(t.isVerified);
                            EXPECT_FALSE(t.formattedExpiry());
                        } },
        ReadCase<QbPaymentToken> { "wholeNumberKeepsFour",
            R"({"token_type":"card","last_four":"4111111111111111"})", Outcome::Value,
            [](const QbPaymentToken &t) { EXPECT_EQ(t.lastFour, u"1111"_s); } },
        ReadCase<QbPaymentToken> { "bankDefaults",
            R"({"token_type":"bank_account","last_four":"6789","id":12})", Outcome::Value,
            [](const QbPaymentToken &t) {
                EXPECT_EQ(t.id, u"12"_s);
                // Neither bank_name nor account_type is given, so both words before "ending in"
                // are defaults: "Bank" and "Checking".
                EXPECT_EQ(t.displayName(), u"Bank Checking ending in 6789"_s);
            } },
        ReadCase<QbPaymentToken> { "accountTypeLowerCase",
            R"({"token_type":"bank_account","last_four":"6789","account_type":"checking"})",
            Outcome::Argument },
        ReadCase<QbPaymentToken> { "typeMissing", R"({"last_four":"1234"})", Outcome::Argument },
        ReadCase<QbPaymentToken> {
            "lastFourMissing", R"({"token_type":"card"})", Outcome::Missing },
        ReadCase<QbPaymentToken> { "monthText",
            R"({"token_type":"card","last_four":"1","expiry_month":"3"})", Outcome::Type },
        ReadCase<QbPaymentToken> { "dateNotIso",
            R"({"token_type":"card","last_four":"1","created_at":"x"})", Outcome::Format }),
    CaseName());

// Builds a card token with the given expiry. extra is pasted in front of card_brand, so it has to
// be empty or end with a comma. Month and year are set after parsing and would replace the same
// keys in extra; being qint64, they can carry values far outside the calendar.
QbPaymentToken card(qint64 month, qint64 year, const char *extra = "")
{
    Json json = Json::parse(std::string(R"({"token_type":"card","last_four":"1234",)") + extra
        + R"("card_brand":"Visa"})");
    json["expiry_month"] = month;
    json["expiry_year"] = year;
    return QbPaymentToken::fromJson(json);
}

// A QDateTime built without a time zone is in local time, so the tests run against the machine's
// own zone.
ManualClock localClock(int year, int month, int day, int hour, int minute)
{
    return ManualClock(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// One moment at which a card with the given month and year is asked whether it has expired. day
// and time form the clock's local time.
struct ExpiryCase {
    const char *name;
    qint64 month;
    qint64 year;
    QDate day;
    QTime time;
    bool expired;
};

class QbPaymentTokenExpiry : public testing::TestWithParam<ExpiryCase> { };

TEST_P(QbPaymentTokenExpiry, ExpiresAtTheStartOfTheMonthAfterItsExpiry)
{
    const ExpiryCase &c = GetParam();
    const ManualClock clock(QDateTime(c.day, c.time));
    // A card stays valid through its whole expiry month. For 3/2025 the limit is 2025-04-01 00:00:
    // at 23:59:59.999 on March 31 it is still valid, and at the limit itself it has expired.
    EXPECT_EQ(card(c.month, c.year).isExpired(clock), c.expired);
}

// Months past 12 run on into the next year: 13/2025 acts as January 2026 and expires on
// 2026-02-01. The years of plus and minus 10^18 lie beyond what QDate can hold, yet must still
// compare as far future and far past and not wrap round.
INSTANTIATE_TEST_SUITE_P(Clock, QbPaymentTokenExpiry,
    testing::Values(
        ExpiryCase { "lastDayOfItsMonth", 3, 2025, QDate(2025, 3, 31), QTime(0, 1), false },
        ExpiryCase {
            "lastMillisecond", 3, 2025, QDate(2025, 3, 31), QTime(23, 59, 59, 999), false },
        ExpiryCase { "firstDayAfter", 3, 2025, QDate(2025, 4, 1), QTime(0, 0), true },
        ExpiryCase { "decemberLastDay", 12, 2025, QDate(2025, 12, 31), QTime(23, 59), false },
        ExpiryCase { "januaryAfterDecember", 12, 2025, QDate(2026, 1, 1), QTime(0, 0), true },
        ExpiryCase { "leapFebruaryLastDay", 2, 2024, QDate(2024, 2, 29), QTime(23, 59), false },
        ExpiryCase { "marchAfterLeapFebruary", 2, 2024, QDate(2024, 3, 1), QTime(0, 0), true },
        ExpiryCase { "monthThirteenIsJanuary", 13, 2025, QDate(2026, 1, 31), QTime(12, 0), false },
        ExpiryCase { "afterMonthThirteen", 13, 2025, QDate(2026, 2, 1), QTime(0, 0), true },
        ExpiryCase {
            "farFutureYear", 1, 1000000000000000000, QDate(2026, 1, 1), QTime(0, 0), false },
        ExpiryCase {
            "farPastYear", 1, -1000000000000000000, QDate(2026, 1, 1), QTime(0, 0), true }),
    CaseName());

// A token as JSON with the three answers it must give at the same moment.
struct StatusCase {
    const char *name;
    const char *json;
    bool usable;
    quint32 color;
    const char *text;
};

class QbPaymentTokenStatus : public testing::TestWithParam<StatusCase> { };

TEST_P(QbPaymentTokenStatus, FirstRuleThatAppliesDecides)
{
    const StatusCase &c = GetParam();
    const QbPaymentToken token = QbPaymentToken::fromJson(Json::parse(c.json));
    // Noon on 2025-06-15 is after the end of 5/2025, so the card in the table with that expiry has
    // expired.
    const ManualClock clock = localClock(2025, 6, 15, 12, 0);
    EXPECT_EQ(token.canBeUsed(clock), c.usable);
    EXPECT_EQ(token.statusColor(clock), c.color);
    EXPECT_EQ(token.statusText(clock), QString::fromUtf8(c.text));
}

// The tokens are chosen so that several rules compete. Pending verification and expiry both win
// over is_default. Verification holds back bank accounts only: the unverified card is still usable
// and shows "Default".
INSTANTIATE_TEST_SUITE_P(Clock, QbPaymentTokenStatus,
    testing::Values(StatusCase { "unverifiedDefaultBank",
                        R"({"token_type":"bank_account","last_four":"1","is_verified":false,
            "is_default":true})",
                        false, 0xFFFF9800, "Pending Verification" },
        StatusCase { "expiredDefaultCard",
            R"({"token_type":"card","last_four":"1","expiry_month":5,"expiry_year":2025,
            "is_default":true})",
            false, 0xFFF44336, "Expired" },
        StatusCase { "unverifiedCard",
            R"({"token_type":"card","last_four":"1","is_verified":false,"is_default":true})", true,
            0xFF4CAF50, "Default" },
        StatusCase { "verifiedBank", R"({"token_type":"bank_account","last_four":"1"})", true,
            0xFF9E9E9E, "" }),
    CaseName());

TEST(QbPaymentToken, ShowsItsNameAndExpiry)
{
    EXPECT_EQ(card(3, 2027).formattedExpiry(), u"03/27"_s);
    // The year is cut to its last two digits, so 2100 shows as "00".
    EXPECT_EQ(card(11, 2100).formattedExpiry(), u"11/00"_s);
    // The brand was read as "Visa" and is shown in capitals.
    EXPECT_EQ(card(3, 2027).displayName(), u"VISA ending in 1234"_s);
    const auto savings = QbPaymentToken::fromJson(Json::parse(R"({"token_type":"bank_account",
        "last_four":"6789","bank_name":"Chase","account_type":"SAVINGS","expiry_month":1,
        "expiry_year":2020})"));
    EXPECT_EQ(savings.displayName(), u"Chase Savings ending in 6789"_s);
    EXPECT_FALSE(savings.formattedExpiry());
    // This bank account carries an expiry of 1/2020, but expiry applies to cards: even in 2030 it
    // hasn't expired, and it has no expiry text.
    EXPECT_FALSE(savings.isExpired(localClock(2030, 1, 1, 0, 0)));
    EXPECT_TRUE(savings.toText().contains(u"accountType: BankAccountType.savings"_s));
}

TEST(QbPaymentToken, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<QbPaymentToken>(R"({"id":"1","company_id":"2","client_id":"3",
        "quickbooks_customer_id":"77","token_type":"bank_account","last_four":"6789",
        "card_brand":null,"expiry_month":null,"expiry_year":null,"bank_name":"Chase",
        "account_type":"CHECKING","gateway":"finix","is_default":true,"is_verified":false,
        "created_at":"2025-01-01T00:00:00.000Z","updated_at":null})");
}

} // namespace qbpaymenttokentest
