/*
 * Creates and changes a company's print templates and keeps the default mark on one template per
 * doc_type. Both writes pass through checkedFields, and whenever the saved template is marked as
 * default, clearDefaults then takes the mark from the others of its kind.
 */
#include "backend/company/document_templates.h"

#include "backend/company/quote_pdf_settings_check.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"

namespace backend {

namespace {

RecordScope templatesOf(std::int64_t companyId)
{
    return { companyId, "companies/document-templates", companyId };
}

// Run before each update in this code, so a missing template ends in not found and the update's
// result can be dereferenced.
Json requireTemplate(Records &records, std::int64_t companyId, std::int64_t templateId)
{
    const std::optional<Json> found = records.find(templatesOf(companyId), templateId);
    if (!found)
        throw ApiError::notFound();
    return *found;
}

// The members a write may set, with what the stand-in keeps itself left out; refuses a look
// that cannot be printed, or whose logo is no file of the company's.
Json checkedFields(const Request &request, bool creating, Uploads &uploads, std::int64_t companyId)
{
    Json fields = parseObjectBody(request.body);
    // Dropped without an error, so a client may send back a whole template as it received it.
    for (const char *key : { "id", "company_id", "created_at", "updated_at" })
        fields.erase(key);
    FieldReader reader(fields);
    if (creating) {
        reader.requiredText("doc_type", 64);
        reader.requiredText("name");
    } else if (fields.contains("name")) {
        reader.requiredText("name");
    }
    // Ends the check before the settings are looked at, so field errors and look errors come in
    // separate answers.
    reader.throwIfFailed();
    // Both checks add to one list, under names that start with "settings.".
    if (const auto settings = fields.find("settings"); settings != fields.end()) {
        FieldErrors errors;
        checkQuotePdfSettings(*settings, "settings.", errors);
        checkPdfLogo(*settings, "settings.", uploads, companyId, errors);
        if (!errors.empty())
            throw ApiError::validation(std::move(errors));
    }
    return fields;
}

} // namespace

Response DocumentTemplates::create(std::int64_t companyId, const Request &request)
{
    Json fields = checkedFields(request, true, _uploads, companyId);
    if (!fields.contains("is_default"))
        fields["is_default"] = false;
    if (!fields.contains("sort_order"))
        fields["sort_order"] = 0;
    const Json made = _records.insert(templatesOf(companyId), fields);
    // Clearing comes after the insert, because the new id is the one to keep.
    if (made.value("is_default", false))
        clearDefaults(companyId, textOf(made, "doc_type"), idOf(made, "id"));
    Response response = Response::ok(made, 201);
    response.body["message"] = "Created";
    return response;
}

Response DocumentTemplates::change(
    std::int64_t companyId, std::int64_t templateId, const Request &request)
{
    requireTemplate(_records, companyId, templateId);
    const Json fields = checkedFields(request, false, _uploads, companyId);
    const Json changed = *_records.update(templatesOf(companyId), templateId, fields);
    // Judged on the saved record and not the body: renaming a default template also runs the
    // clearing, under the kind the record has now.
    if (changed.value("is_default", false))
        clearDefaults(companyId, textOf(changed, "doc_type"), templateId);
    return Response::ok(changed);
}

Response DocumentTemplates::makeDefault(std::int64_t companyId, std::int64_t templateId)
{
    const Json found = requireTemplate(_records, companyId, templateId);
    const Json changed
        = *_records.update(templatesOf(companyId), templateId, Json { { "is_default", true } });
    clearDefaults(companyId, textOf(found, "doc_type"), templateId);
    return Response::ok(changed);
}

void DocumentTemplates::clearDefaults(
    std::int64_t companyId, const std::string &docType, std::optional<std::int64_t> keep)
{
    // The whole collection is asked for, so a marked template cannot be missed beyond a page
    // limit.
    ListQuery query = wholeCollection();
    query.equals.emplace_back("doc_type", docType);
    for (const Json &other : _records.list(templatesOf(companyId), query).items) {
        const std::optional<std::int64_t> id = idOf(other, "id");
        // Only marked templates are written. If 3 and 5 are both marked and 5 is kept, 3 alone is
        // updated. An empty keep spares none.
        if (id && id != keep && other.value("is_default", false))
            _records.update(templatesOf(companyId), *id, Json { { "is_default", false } });
    }
}

} // namespace backend
