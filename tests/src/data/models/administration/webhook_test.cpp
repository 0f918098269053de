/*
 * Checks webhooks, the result of creating one, and the record of a delivery attempt. ReadCase
 * suites cover defaults and failures, while plain tests cover writing, equality and the handling
 * of the secret in printed text. Dates are held to a stricter rule here than in the live feed: a
 * malformed delivery time fails the read.
 */
#include "data/models/administration/webhook.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class WebhookRead : public testing::TestWithParam<ReadCase<Webhook>> { };

TEST_P(WebhookRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A webhook needs a name and a url; the url case shows the failure. Status falls back to "active"
// and the events to an empty list, but one event that is not text rejects the row.
INSTANTIATE_TEST_SUITE_P(Json, WebhookRead,
    testing::Values(
        ReadCase<Webhook> { "defaults", R"({"id":9,"name":"n","url":"u"})", Outcome::Value,
            [](const Webhook &w) {
                EXPECT_EQ(w.id, u"9"_s);
                EXPECT_EQ(w.status, u"active"_s);
                EXPECT_TRUE(w.events.isEmpty());
            } },
        ReadCase<Webhook> { "urlMissing", R"({"id":9,"name":"n"})", Outcome::Missing },
        ReadCase<Webhook> {
            "eventNotText", R"({"name":"n","url":"u","events":[1]})", Outcome::Type }),
    CaseName());

TEST(Webhook, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<Webhook>(R"({"id":"w","name":"n","url":"u","events":["a","b"],
        "status":"paused","consecutive_failures":2,"last_success_at":"2024-01-01T00:00:00Z",
        "last_failure_at":null,"created_at":null,"updated_at":null})");
    expectRoundTrip<WebhookEvent>(R"({"event":"quote.sent","description":"d"})");
    const auto read = [](const char *text) { return Webhook::fromJson(Json::parse(text)); };
    // Equality depends on the order of the events: the same two names swapped make a different
    // webhook.
    EXPECT_NE(read(R"({"name":"n","url":"u","events":["a","b"]})"),
        read(R"({"name":"n","url":"u","events":["b","a"]})"));
}

TEST(WebhookCreateResult, ReadsDefaultsAndNeverPrintsTheSecret)
{
    const auto result = WebhookCreateResult::fromJson(
        Json::parse(R"({"id":12,"name":"n","url":"u","secret":"whsec_abc123"})"));
    EXPECT_EQ(result.id, u"12"_s);
    EXPECT_EQ(result.status, u"active"_s);
    EXPECT_TRUE(result.events.isEmpty());
    // The text form must leave the secret out because such text tends to end up in logs. The JSON
    // form keeps it, so toJson() output must be handled as confidential.
    EXPECT_FALSE(result.toText().contains(u"whsec_abc123"_s));
    EXPECT_EQ(result.toJson()["secret"], Json("whsec_abc123"));
    expectRoundTrip<WebhookCreateResult>(R"({"id":12,"name":"n","url":"u","secret":null})");
}

class WebhookDeliveryRead : public testing::TestWithParam<ReadCase<WebhookDelivery>> { };

TEST_P(WebhookDeliveryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Attempts may be written as 2.0 and read as 2, but the text "2" is a type failure. A delivery
// time of "x" gives Format, which separates a malformed date from a value of the wrong kind.
INSTANTIATE_TEST_SUITE_P(Json, WebhookDeliveryRead,
    testing::Values(
        ReadCase<WebhookDelivery> { "defaults", R"({"event":"e","status":"ok"})", Outcome::Value,
            [](const WebhookDelivery &d) {
                EXPECT_EQ(d.attempts, 0);
                // An absent delivery id becomes the text "null", so testing it for emptiness would
                // not detect the gap.
                EXPECT_EQ(d.id, u"null"_s);
            } },
        ReadCase<WebhookDelivery> { "realAttempts",
            R"({"event":"e","status":"ok","attempts":2.0,
                                  "response_status":404})",
            Outcome::Value,
            [](const WebhookDelivery &d) {
                EXPECT_EQ(d.attempts, 2);
                EXPECT_EQ(d.responseStatus, 404);
            } },
        ReadCase<WebhookDelivery> { "attemptsText", R"({"event":"e","status":"ok",
                                  "attempts":"2"})",
            Outcome::Type },
        ReadCase<WebhookDelivery> { "badDate", R"({"event":"e","status":"ok",
                                  "delivered_at":"x"})",
            Outcome::Format }),
    CaseName());

// Two deliveries that differ only in their delivery time must compare unequal; otherwise a change
// from pending to delivered could go unnoticed by code that compares them.
TEST(WebhookDelivery, DeliveryTimeTakesPartInEquality)
{
    const char *base = R"({"id":1,"event":"e","status":"ok","created_at":null,
        "delivered_at":"2024-01-01T00:00:00Z"})";
    expectRoundTrip<WebhookDelivery>(base);
    WebhookDelivery other = WebhookDelivery::fromJson(Json::parse(base));
    other.deliveredAt.reset();
    EXPECT_NE(other, WebhookDelivery::fromJson(Json::parse(base)));
}

} // namespace
