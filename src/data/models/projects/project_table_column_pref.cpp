/*
 * Carries a column preference to and from JSON, and into text and a hash, through one field table,
 * so reading and writing use the same three keys.
 */
#include "data/models/projects/project_table_column_pref.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Makes the flag mandatory: a false that was sent stays false, while a missing flag is reported
// under its key and not taken for either state.
bool readColumnVisible(const Json &json, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(json, key);
    if (!flag)
        jsonio::failMissing(key);
    // The dereference relies on failMissing not returning.
    return *flag;
}

const auto &projectTableColumnPrefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectTableColumnPref;
    static const auto fields = describe("ProjectTableColumnPref", field("key", &R::key, readString),
        field("visible", &R::visible, readColumnVisible), field("order", &R::order, readInt));
    return fields;
}

} // namespace

ProjectTableColumnPref ProjectTableColumnPref::fromJson(const Json &json)
{
    jsonio::requireObject(json, "table column");
    return recordfields::readFields(json, projectTableColumnPrefFields());
}

Json ProjectTableColumnPref::toJson() const
{
    return recordfields::writeFields(*this, projectTableColumnPrefFields());
}

QString ProjectTableColumnPref::toText() const
{
    return recordfields::textFields(*this, projectTableColumnPrefFields());
}

std::size_t qHash(const ProjectTableColumnPref &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectTableColumnPrefFields());
}
