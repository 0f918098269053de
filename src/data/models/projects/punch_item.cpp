#include "data/models/projects/punch_item.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

std::optional<QString> readPunchAssigneeName(const Json &json, std::string_view key)
{
    const Json *assignee = jsonio::find(json, key);
    if (!assignee)
        return std::nullopt;
    return jsonio::readOptionalString(jsonio::requireObject(*assignee, key), "name");
}

const auto &punchItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PunchItem;
    static const auto fields = describe("PunchItem", field("id", &R::id, readString),
        field("description", &R::description, readStringOr, QString()),
        field("status", &R::status, readStringOr, u"open"_s),
        field("location", &R::location, readOptionalString),
        field("photo_url", &R::photoUrl, readOptionalString),
        field("assignee", &R::assigneeName, readPunchAssigneeName)
            .named("assigneeName")
            .notWritten(),
        field("fix_photo_url", &R::fixPhotoUrl, readOptionalString),
        field("fix_note", &R::fixNote, readOptionalString));
    return fields;
}

} // namespace

PunchItem PunchItem::fromJson(const Json &json)
{
    jsonio::requireObject(json, "punch item");
    return recordfields::readFields(json, punchItemFields());
}

Json PunchItem::toJson() const
{
    return recordfields::writeFields(*this, punchItemFields());
}

QString PunchItem::toText() const
{
    return recordfields::textFields(*this, punchItemFields());
}

std::size_t qHash(const PunchItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, punchItemFields());
}
