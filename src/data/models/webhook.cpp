/*
 * Maps webhooks, their event types, the reply to creating one and their delivery records between
 * JSON and plain structs. Each fromJson first insists on an object and then reads field by field,
 * and each toJson writes back the same keys. The creation result also has a text form that leaves
 * its secret out.
 */
#include "data/models/webhook.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

// A webhook without a "status" is taken as active, and one without a failure count as having 0
// consecutive failures. The four times are optional, so a webhook that has not delivered yet can
// still be read.
Webhook Webhook::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook");
    using namespace jsonio;
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .url = readString(json, "url"),
        .events = readStringList(json, "events"),
        .status = readStringOr(json, "status", u"active"_s),
        .consecutiveFailures = readIntOr(json, "consecutive_failures", 0),
        .lastSuccessAt = readOptionalDateTime(json, "last_success_at"),
        .lastFailureAt = readOptionalDateTime(json, "last_failure_at"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
    };
}

Json Webhook::toJson() const
{
    // Every element is a pair that starts with a string, which is what makes the JSON library
    // build an object from this list and not an array.
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "url", write(url) },
        { "events", write(events) },
        { "status", write(status) },
        { "consecutive_failures", consecutiveFailures },
        { "last_success_at", write(lastSuccessAt) },
        { "last_failure_at", write(lastFailureAt) },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
    };
}

WebhookEvent WebhookEvent::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook event");
    return { .event = jsonio::readString(json, "event"),
        .description = jsonio::readString(json, "description") };
}

Json WebhookEvent::toJson() const
{
    return { { "event", write(event) }, { "description", write(description) } };
}

// The secret is optional, so a reply without one still parses. The object check uses the same
// "webhook" label as Webhook::fromJson, so that label does not tell the two apart.
WebhookCreateResult WebhookCreateResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook");
    using namespace jsonio;
    return {
        .id = readIdText(json, "id"),
        .name = readString(json, "name"),
        .url = readString(json, "url"),
        .events = readStringList(json, "events"),
        .status = readStringOr(json, "status", u"active"_s),
        .secret = readOptionalString(json, "secret"),
    };
}

// This writes the secret itself, unlike toText, which shows only whether there is one.
Json WebhookCreateResult::toJson() const
{
    return {
        { "id", write(id) },
        { "name", write(name) },
        { "url", write(url) },
        { "events", write(events) },
        { "status", write(status) },
        { "secret", write(secret) },
    };
}

QString WebhookCreateResult::toText() const
{
    // One arg call with all the values fills the placeholders in a single pass. With chained
    // calls, a name containing "%3" would have the URL put into it.
    return u"WebhookCreateResult(id: %1, name: %2, url: %3, events: [%4], status: %5, "
           u"secret: %6)"_s.arg(
               id, name, url, events.join(u", "_s), status, secret ? u"<present>"_s : u"null"_s);
}

// The response status, the error and both times are optional, which lets a delivery that got no
// answer be read. A missing attempt count reads as 0.
WebhookDelivery WebhookDelivery::fromJson(const Json &json)
{
    jsonio::requireObject(json, "delivery");
    using namespace jsonio;
    return {
        .id = readIdText(json, "id"),
        .event = readString(json, "event"),
        .status = readString(json, "status"),
        .attempts = readIntOr(json, "attempts", 0),
        .responseStatus = readOptionalInt(json, "response_status"),
        .error = readOptionalString(json, "error"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .deliveredAt = readOptionalDateTime(json, "delivered_at"),
    };
}

Json WebhookDelivery::toJson() const
{
    return {
        { "id", write(id) },
        { "event", write(event) },
        { "status", write(status) },
        { "attempts", attempts },
        { "response_status", write(responseStatus) },
        { "error", write(error) },
        { "created_at", write(createdAt) },
        { "delivered_at", write(deliveredAt) },
    };
}
