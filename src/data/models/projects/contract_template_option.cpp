/*
 * Reads a template choice and gives its text form, both from one field table.
 */
#include "data/models/projects/contract_template_option.h"

#include "core/utils/record_fields.h"

namespace {

// Built on the first call and then shared. None of the three texts has a fallback, so an entry
// without an id, slug or name is not filled in silently.
const auto &contractTemplateOptionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ContractTemplateOption;
    static const auto fields = describe("ContractTemplateOption", field("id", &R::id, readString),
        field("slug", &R::slug, readString), field("name", &R::name, readString));
    return fields;
}

} // namespace

ContractTemplateOption ContractTemplateOption::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "contract template option");
    return recordfields::readFields(json, contractTemplateOptionFields());
}

QString ContractTemplateOption::toText() const
{
    return recordfields::textFields(*this, contractTemplateOptionFields());
}
