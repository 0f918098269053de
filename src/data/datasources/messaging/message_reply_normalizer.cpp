/*
 * Rewrites conversation and message objects of the chat endpoints into the keys the records read.
 * A conversation is copied, its company ids are settled, and then its piece and latest message are
 * added in their rewritten form. Ids are passed on as JSON values, so a number stays a number.
 */
#include "data/datasources/messaging/message_reply_normalizer.h"

#include "core/utils/json/json_io.h"

namespace messagereplies {

namespace {

using Json = nlohmann::ordered_json;

// The member as an object, or null when it is absent or null; anything else is a type failure.
const Json *memberObject(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? &jsonio::requireObject(*value, key) : nullptr;
}

// The `id` of an object member; null when the member or its id is absent.
const Json *memberId(const Json &object, std::string_view key)
{
    const Json *member = memberObject(object, key);
    return member ? jsonio::find(*member, "id") : nullptr;
}

bool isUnset(const Json &object, const char *key)
{
    return jsonio::find(object, key) == nullptr;
}

Json firstPresent(std::initializer_list<const Json *> candidates)
{
    for (const Json *candidate : candidates) {
        if (candidate)
            return *candidate;
    }
    return "";
}

// With all three ids known, the own company is the one that is not `other`: other 7, a 7, b 3
// gives 3. If `other` matches neither, `a` wins.
Json ownCompany(const Json *other, const Json *a, const Json *b)
{
    if (other && a && b)
        return *a == *other ? *b : *a;
    return firstPresent({ a, b, other });
}

Json otherCompany(const Json &ownId, const Json *a, const Json *b)
{
    if (a && b)
        return ownId == *a ? *b : *a;
    return firstPresent({ a, b });
}

Json withImageUrl(Json piece)
{
    // Tests for the key, not its value: an `imageUrl` that is present but null stays null.
    if (!piece.contains("imageUrl")) {
        const Json *image = jsonio::find(piece, "primary_image");
        piece["imageUrl"] = image ? *image : Json();
    }
    return piece;
}

} // namespace

Json normalizeConversation(const Json &conversation)
{
    jsonio::requireObject(conversation, "conversation");
    Json result = conversation;
    // These pointers lead into `conversation`, not `result`, so the keys added to the copy below
    // cannot invalidate them.
    const Json *other = memberId(conversation, "other_company");
    const Json *a = memberId(conversation, "company_a");
    const Json *b = memberId(conversation, "company_b");
    // Replaces even an `other_company_id` the backend sent, which is why it runs before the unset
    // check.
    if (other)
        result["other_company_id"] = *other;
    if (isUnset(result, "company_id"))
        result["company_id"] = ownCompany(other, a, b);
    // Must follow the `company_id` step, whose result it compares: own 3, a 3, b 7 gives 7.
    if (isUnset(result, "other_company_id"))
        result["other_company_id"] = otherCompany(result["company_id"], a, b);
    if (const Json *piece = memberObject(conversation, "piece")) {
        if (const Json *pieceId = jsonio::find(*piece, "id"))
            result["piece_id"] = *pieceId;
        result["piece"] = withImageUrl(*piece);
    }
    if (const Json *latest = memberObject(conversation, "latest_message"))
        result["last_message"] = normalizeMessage(*latest);
    return result;
}

Json normalizeMessage(const Json &message)
{
    jsonio::requireObject(message, "message");
    Json result = message;
    if (messageNeedsNormalizing(message))
        result["sender_id"] = *jsonio::find(message, "sender_company_id");
    return result;
}

bool messageNeedsNormalizing(const Json &message)
{
    jsonio::requireObject(message, "message");
    // A `sender_id` key that holds null counts as present and is left alone.
    return !message.contains("sender_id") && jsonio::find(message, "sender_company_id");
}

// The result refers into `reply`, so `reply` must outlive it.
const Json &extractMessageData(const Json &reply)
{
    const Json *data = reply.is_object() ? jsonio::find(reply, "data") : nullptr;
    if (!data || !data->is_object())
        return reply;
    const Json *inner = jsonio::find(*data, "data");
    return inner && inner->is_object() ? *inner : *data;
}

} // namespace messagereplies
