/*
 * Reads, writes, prints and hashes an InstallSignOff through a single field table, and decides
 * whether the sign-off counts as rejected. The table ties each JSON key to a member and a reader.
 * fromJson checks the input before it walks the table, while toJson, toText and qHash walk it over
 * an existing value, so a key changed there changes for reading and writing together.
 */
#include "data/models/projects/install_sign_off.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A member added to the struct without a row here would still count in operator==, but would not
// be read, written, printed or hashed. The return type is deduced, so this has to stay above the
// functions that use it.
const auto &installSignOffFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InstallSignOff;
    // Built on the first call and shared from then on, which is why a reference can be returned.
    // Values after a reader are its fallbacks and match the member defaults in the struct. The
    // member template_ has its underscore because template is a C++ keyword.
    static const auto fields = describe("InstallSignOff", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText),
        field("project_id", &R::projectId, readIdText),
        field("client_id", &R::clientId, readIdText),
        field("scheduled_activity_id", &R::scheduledActivityId, readIdText),
        field("install_sign_off_template_id", &R::installSignOffTemplateId, readIdText),
        field("number", &R::number, readOptionalString), field("title", &R::title, readString),
        field("body_html", &R::bodyHtml, readString),
        field("status", &R::status, readStringOr, u"draft"_s),
        field("acceptance_type", &R::acceptanceType, readOptionalString),
        field("rejection_reason", &R::rejectionReason, readOptionalString),
        field("satisfaction_confirmed", &R::satisfactionConfirmed, readBoolOr, false),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("viewed_at", &R::viewedAt, readOptionalDateTime),
        field("signed_at", &R::signedAt, readOptionalDateTime),
        field("expires_at", &R::expiresAt, readOptionalDateTime),
        field("signed_by_name", &R::signedByName, readOptionalString),
        field("has_pdf", &R::hasPdf, readBoolOr, false),
        field("has_signed_pdf", &R::hasSignedPdf, readBoolOr, false),
        field("activity_file_id", &R::activityFileId, readOptionalIdText),
        field("is_signed", &R::isSigned, readBoolOr, false),
        field("is_accepted", &R::isAccepted, readBoolOr, false),
        field("can_be_signed", &R::canBeSigned, readBoolOr, false),
        field("signing_url", &R::signingUrl, readOptionalString),
        field("project", &R::project, readOptionalObject),
        field("client", &R::client, readOptionalObject),
        field("scheduled_activity", &R::scheduledActivity, readOptionalObject),
        field("template", &R::template_, readOptionalObject),
        field("created_by", &R::createdBy, readOptionalIdText),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

bool InstallSignOff::isRejected() const
{
    // An empty acceptanceType equals no text, so the status alone then decides. An "accepted"
    // decision with the status "rejected" still counts as rejected.
    return acceptanceType == u"rejected"_s || status == u"rejected"_s;
}

InstallSignOff InstallSignOff::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("InstallSignOff", json, [&]() -> InstallSignOff {
        jsonio::requireObject(json, "install sign-off");
        // Runs before the fields are read, because project, client and the other OpaqueJson
        // members take in nested JSON.
        jsonio::requireNestingWithin(json, "install sign-off");
        return recordfields::readFields(json, installSignOffFields());
    });
}

Json InstallSignOff::toJson() const
{
    return recordfields::writeFields(*this, installSignOffFields());
}

QString InstallSignOff::toText() const
{
    return recordfields::textFields(*this, installSignOffFields());
}

std::size_t qHash(const InstallSignOff &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, installSignOffFields());
}
