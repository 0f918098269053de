/*
 * Reads trash entries and the user who deleted them from JSON. Blank display text or a deleter
 * that is not an object does not reject the entry; it becomes a placeholder or an empty optional.
 */
#include "data/models/administration/trash_item.h"

#include "core/utils/json/json_io.h"
#include "data/models/clients/client_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The text unchanged when it holds more than blanks.
std::optional<QString> shownText(const Json &object, std::string_view key)
{
    const auto text = jsonio::readOptionalString(object, key);
    // Trimming serves the test alone: "  Desk " comes back with its blanks, while "   " counts as
    // no text.
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

// An absent or non-object value means that the deleter is unknown. An object goes through the full
// read, and an error raised there is not caught here.
std::optional<TrashDeletedBy> readDeletedBy(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value || !value->is_object())
        return std::nullopt;
    return TrashDeletedBy::fromJson(*value);
}

} // namespace

TrashDeletedBy TrashDeletedBy::fromJson(const Json &json)
{
    jsonio::requireObject(json, "TrashDeletedBy");
    return clientread::readNamed("TrashDeletedBy", json, [&json] {
        return TrashDeletedBy {
            .id = jsonio::readIdText(json, "id"),
            .name = jsonio::readStringOr(json, "name", QString()),
        };
    });
}

TrashItem TrashItem::fromJson(const Json &json)
{
    jsonio::requireObject(json, "TrashItem");
    return clientread::readNamed("TrashItem", json, [&json] {
        // Designated initializers must keep the declaration order of the members. A blank title
        // turns into an em dash, whereas a blank subtitle stays unset.
        return TrashItem {
            .id = jsonio::readIdText(json, "id"),
            .type = jsonio::readStringOr(json, "type", QString()),
            .title = shownText(json, "title").value_or(u"\u2014"_s),
            .subtitle = shownText(json, "subtitle"),
            .thumbnailUrl = jsonio::readOptionalString(json, "thumbnail_url"),
            .deletedAt = jsonio::readLenientDateTime(json, "deleted_at"),
            .deletedBy = readDeletedBy(json, "deleted_by"),
        };
    });
}
