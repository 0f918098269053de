/*
 * Reads one rendered notification and gives access to its channels. The `previews` object is kept
 * as raw JSON, so channels are looked up by name on demand and not checked at parsing time.
 */
#include "data/models/messaging/notification_preview.h"

#include "core/utils/record_fields.h"

namespace {

OpaqueJson readPreviewChannels(const jsonio::Json &json, std::string_view key)
{
    const jsonio::Json *value = jsonio::find(json, key);
    // Required, unlike `template_id`: a reply without previews fails here, and one with another
    // kind of value fails in requireObject.
    if (!value)
        jsonio::failMissing(key);
    return OpaqueJson(jsonio::requireObject(*value, key));
}

const auto &notificationPreviewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = NotificationPreview;
    static const auto fields = describe("NotificationPreview", field("type", &R::type, readString),
        field("template_id", &R::templateId, readOptionalString),
        field("previews", &R::previews, readPreviewChannels));
    return fields;
}

} // namespace

NotificationPreview NotificationPreview::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "notification preview");
    return recordfields::readFields(json, notificationPreviewFields());
}

const nlohmann::ordered_json &NotificationPreview::channel(const char *name) const
{
    return previews.at(name);
}

QString NotificationPreview::channelText(const char *name, const char *member) const
{
    const nlohmann::ordered_json &entry = channel(name);
    // A channel that the reply lacks comes back as null, which is not an object, so it ends here
    // as an empty text.
    if (!entry.is_object())
        return {};
    const auto found = entry.find(member);
    if (found == entry.end() || !found->is_string())
        return {};
    return found->get<QString>();
}
