/*
 * Reads an uploaded company form from JSON, with a default name and size where the backend gives
 * none.
 */
#include "data/models/company/company_form_document.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

CompanyFormDocument CompanyFormDocument::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("CompanyFormDocument", json, [&]() -> CompanyFormDocument {
        // Both checks run before the first field is read, and inside the lambda, so their failures
        // pass through readNamingRecord too.
        jsonio::requireObject(json, "company form");
        jsonio::requireNestingWithin(json, "company form");
        return { .id = jsonio::readIdText(json, "id"),
            .name = jsonio::readStringOr(json, "name", u"Form"_s),
            .size = jsonio::readIntOr(json, "size", 0) };
    });
}
