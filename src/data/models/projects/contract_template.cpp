/*
 * Reads contract templates from replies and writes the editable part back for requests. The two
 * directions are not symmetric: reading needs `id` and `slug`, which writing leaves out, so the
 * output of toJson cannot be fed to fromJson.
 */
#include "data/models/projects/contract_template.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

ContractTemplate ContractTemplate::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("ContractTemplate", json, [&]() -> ContractTemplate {
        using namespace jsonio;
        requireObject(json, "contract template");
        requireNestingWithin(json, "contract template");
        ContractTemplate contractTemplate {
            .id = readString(json, "id"),
            .name = readString(json, "name"),
            .slug = readString(json, "slug"),
            .bodyHtml = readString(json, "body_html"),
            .isActive = readBoolOr(json, "is_active", true),
            .sortOrder = readStrictIntOr(json, "sort_order", 0),
            .createdAt = readOptionalDateTime(json, "created_at"),
        };
        // Checked, though the template keeps none of them; any list of variables will do.
        readOptionalString(json, "company_id");
        // A missing list passes, and the elements of a present one are not looked at.
        const Json *variables = find(json, "available_variables");
        if (variables && !variables->is_array())
            failType("available_variables", "a list");
        readOptionalDateTime(json, "updated_at");
        return contractTemplate;
    });
}

Json ContractTemplate::toJson() const
{
    // Each inner pair starts with a text, which makes nlohmann build an object here and not an
    // array of arrays.
    return Json { { "name", name }, { "body_html", bodyHtml }, { "is_active", isActive },
        { "sort_order", sortOrder } };
}
