/*
 * Converts webhooks, their event types, creation replies and deliveries between JSON and structs.
 * A field table per struct binds each JSON key to a member and a reader, and both fromJson and
 * toJson run over that same table, so the two directions cannot drift apart in their keys. Reading
 * first checks that the value is an object.
 */
#include "data/models/administration/webhook.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A key renamed here changes both what is read and what is written. The deduced return type needs
// this definition to come before the methods that call it.
const auto &webhookFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Webhook;
    // The fallbacks "active" and 0 repeat the member initializers of the struct. Change both
    // together, or a default-built webhook will differ from one read from JSON without these keys.
    static const auto fields
        = describe("Webhook", field("id", &R::id, readIdText), field("name", &R::name, readString),
            field("url", &R::url, readString), field("events", &R::events, readStringList),
            field("status", &R::status, readStringOr, u"active"_s),
            field("consecutive_failures", &R::consecutiveFailures, readIntOr, 0),
            field("last_success_at", &R::lastSuccessAt, readOptionalDateTime),
            field("last_failure_at", &R::lastFailureAt, readOptionalDateTime),
            field("created_at", &R::createdAt, readOptionalDateTime),
            field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

const auto &webhookEventFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = WebhookEvent;
    static const auto fields = describe("WebhookEvent", field("event", &R::event, readString),
        field("description", &R::description, readString));
    return fields;
}

const auto &webhookCreateResultFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = WebhookCreateResult;
    // The status fallback is the same as for Webhook and has to be kept in step with it by hand.
    // The secret is optional, so a reply can be read without one.
    static const auto fields = describe("WebhookCreateResult", field("id", &R::id, readIdText),
        field("name", &R::name, readString), field("url", &R::url, readString),
        field("events", &R::events, readStringList),
        field("status", &R::status, readStringOr, u"active"_s),
        field("secret", &R::secret, readOptionalString));
    return fields;
}

const auto &webhookDeliveryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = WebhookDelivery;
    // The response status has no fallback number, which keeps a delivery without a response apart
    // from one with a real code. Attempts fall back to 0 instead.
    static const auto fields = describe("WebhookDelivery", field("id", &R::id, readIdText),
        field("event", &R::event, readString), field("status", &R::status, readString),
        field("attempts", &R::attempts, readIntOr, 0),
        field("response_status", &R::responseStatus, readOptionalInt),
        field("error", &R::error, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("delivered_at", &R::deliveredAt, readOptionalDateTime));
    return fields;
}

} // namespace

Webhook Webhook::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook");
    return recordfields::readFields(json, webhookFields());
}

Json Webhook::toJson() const
{
    return recordfields::writeFields(*this, webhookFields());
}

WebhookEvent WebhookEvent::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook event");
    return recordfields::readFields(json, webhookEventFields());
}

Json WebhookEvent::toJson() const
{
    return recordfields::writeFields(*this, webhookEventFields());
}

WebhookCreateResult WebhookCreateResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "webhook");
    return recordfields::readFields(json, webhookCreateResultFields());
}

// The table lists the secret, so this output carries its real value; use toText where the value
// must not appear.
Json WebhookCreateResult::toJson() const
{
    return recordfields::writeFields(*this, webhookCreateResultFields());
}

QString WebhookCreateResult::toText() const
{
    // One arg call with all the values fills the places in a single pass. With chained calls, a
    // "%20" inside the url would be taken for a place marker by the next call. Events "a" and "b"
    // print as [a, b].
    return u"WebhookCreateResult(id: %1, name: %2, url: %3, events: [%4], status: %5, "
           u"secret: %6)"_s.arg(
               id, name, url, events.join(u", "_s), status, secret ? u"<present>"_s : u"null"_s);
}

WebhookDelivery WebhookDelivery::fromJson(const Json &json)
{
    jsonio::requireObject(json, "delivery");
    return recordfields::readFields(json, webhookDeliveryFields());
}

Json WebhookDelivery::toJson() const
{
    return recordfields::writeFields(*this, webhookDeliveryFields());
}
