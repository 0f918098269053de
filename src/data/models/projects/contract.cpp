/*
 * Reads a contract from a reply in one pass and refuses the whole record when a key has the wrong
 * form. The checks run from the outside in: first that the value is an object, then its nesting
 * depth, then the kept keys, and last the keys that are checked and dropped. There is no way back
 * to JSON.
 */
#include "data/models/projects/contract.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Keys the reply must carry in the agreed form although the contract keeps none of them.
void checkUnkeptContractKeys(const Json &json)
{
    // The company is read as a required text even though it is dropped; the keys below may be
    // absent.
    jsonio::readString(json, "company_id");
    jsonio::readOptionalString(json, "contract_template_id");
    jsonio::readOptionalBool(json, "has_pdf");
    jsonio::readOptionalBool(json, "can_be_signed");
    jsonio::readOptionalObject(json, "template");
    jsonio::readOptionalDateTime(json, "updated_at");
}

} // namespace

Contract Contract::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("Contract", json, [&]() -> Contract {
        using namespace jsonio;
        requireObject(json, "contract");
        // Comes before the reads because `project` and `client` are kept as whole objects, whose
        // contents no other check here looks into.
        requireNestingWithin(json, "contract");
        // Braced initializers run in the order written, so with several bad keys the first one in
        // this list is the one reported.
        Contract contract {
            .id = readString(json, "id"),
            .projectId = readString(json, "project_id"),
            .clientId = readString(json, "client_id"),
            .number = readOptionalString(json, "number"),
            .title = readString(json, "title"),
            .bodyHtml = readString(json, "body_html"),
            .status = readStringOr(json, "status", u"draft"_s),
            .sentAt = readOptionalDateTime(json, "sent_at"),
            .viewedAt = readOptionalDateTime(json, "viewed_at"),
            .signedAt = readOptionalDateTime(json, "signed_at"),
            .expiresAt = readOptionalDateTime(json, "expires_at"),
            .signedByName = readOptionalString(json, "signed_by_name"),
            .signedByEmail = readOptionalString(json, "signed_by_email"),
            .hasSignedPdf = readBoolOr(json, "has_signed_pdf", false),
            .project = readOptionalObject(json, "project"),
            .client = readOptionalObject(json, "client"),
            .createdAt = readOptionalDateTime(json, "created_at"),
        };
        checkUnkeptContractKeys(json);
        return contract;
    });
}
