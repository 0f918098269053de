/*
 * Converts an InstallSignOffTemplate to and from JSON, and to text and a hash, all through one
 * field table. fromJson first checks that the input is an object and how deeply it nests; the
 * other three functions only walk the table over an existing value.
 */
#include "data/models/projects/install_sign_off_template.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &installSignOffTemplateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InstallSignOffTemplate;
    // A template without is_active counts as active, since the fallback is true. sort_order is the
    // one row declared lenient, and the struct's unread member has no row of its own.
    static const auto fields = describe("InstallSignOffTemplate", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText), field("name", &R::name, readString),
        field("slug", &R::slug, readString), field("body_html", &R::bodyHtml, readString),
        field("available_variables", &R::availableVariables, readOptionalStringList),
        field("is_active", &R::isActive, readBoolOr, true),
        lenientField("sort_order", &R::sortOrder, readLenientWholeOrZero, numbers::records),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

InstallSignOffTemplate InstallSignOffTemplate::fromJson(const Json &json)
{
    return jsonio::readNamingRecord(
        "InstallSignOffTemplate", json, [&]() -> InstallSignOffTemplate {
            jsonio::requireObject(json, "install sign-off template");
            jsonio::requireNestingWithin(json, "install sign-off template");
            return recordfields::readFields(json, installSignOffTemplateFields());
        });
}

Json InstallSignOffTemplate::toJson() const
{
    return recordfields::writeFields(*this, installSignOffTemplateFields());
}

QString InstallSignOffTemplate::toText() const
{
    return recordfields::textFields(*this, installSignOffTemplateFields());
}

std::size_t qHash(const InstallSignOffTemplate &value, std::size_t seed)
{
    // Equal templates must hash alike, so the table may leave out a compared member such as
    // unread, but must not bring in anything that operator== ignores.
    return recordfields::hashFields(value, seed, installSignOffTemplateFields());
}
