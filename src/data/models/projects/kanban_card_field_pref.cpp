/*
 * Converts one card field preference to and from JSON, and to text and a hash, through a shared
 * field table. Its own reader for visible makes that flag mandatory.
 */
#include "data/models/projects/kanban_card_field_pref.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// With a fallback, input without the flag would silently show or hide the field, so a missing
// value is a failure instead.
bool readCardFieldVisible(const Json &json, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(json, key);
    // failMissing must not return, since the dereference below needs a value.
    if (!flag)
        jsonio::failMissing(key);
    return *flag;
}

const auto &kanbanCardFieldPrefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = KanbanCardFieldPref;
    static const auto fields = describe("KanbanCardFieldPref", field("key", &R::key, readString),
        field("zone", &R::zone, readString), field("visible", &R::visible, readCardFieldVisible),
        field("order", &R::order, readInt));
    return fields;
}

} // namespace

KanbanCardFieldPref KanbanCardFieldPref::fromJson(const Json &json)
{
    jsonio::requireObject(json, "card field");
    return recordfields::readFields(json, kanbanCardFieldPrefFields());
}

Json KanbanCardFieldPref::toJson() const
{
    return recordfields::writeFields(*this, kanbanCardFieldPrefFields());
}

QString KanbanCardFieldPref::toText() const
{
    return recordfields::textFields(*this, kanbanCardFieldPrefFields());
}

std::size_t qHash(const KanbanCardFieldPref &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, kanbanCardFieldPrefFields());
}
