/*
 * Converts a company's storage totals between JSON and a record, and gives the record's text and
 * hash. One static table lists the keys, members and readers, and the four functions pass it to
 * the shared recordfields helpers. Adding a value therefore takes a struct member and a table
 * entry.
 */
#include "data/models/files/company_storage_usage.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &companyStorageUsageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CompanyStorageUsage;
    // The counts fall back to 0, but the readable sizes and the times are optional. A byte count
    // of 0 can therefore come with no text at all, and callers must handle that case.
    static const auto fields
        = describe("CompanyStorageUsage", field("total_bytes", &R::totalBytes, readIntOr, 0),
            field("total_human", &R::totalHuman, readOptionalString),
            field("project_files_bytes", &R::projectFilesBytes, readIntOr, 0),
            field("project_files_human", &R::projectFilesHuman, readOptionalString),
            field("media_bytes", &R::mediaBytes, readIntOr, 0),
            field("media_human", &R::mediaHuman, readOptionalString),
            field("general_storage_bytes", &R::generalStorageBytes, readIntOr, 0),
            field("general_storage_human", &R::generalStorageHuman, readOptionalString),
            field("total_files", &R::totalFiles, readIntOr, 0),
            field("calculated_at", &R::calculatedAt, readOptionalString),
            field("last_calculated_at", &R::lastCalculatedAt, readOptionalString));
    return fields;
}

} // namespace

CompanyStorageUsage CompanyStorageUsage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "storage usage");
    return recordfields::readFields(json, companyStorageUsageFields());
}

Json CompanyStorageUsage::toJson() const
{
    return recordfields::writeFields(*this, companyStorageUsageFields());
}

QString CompanyStorageUsage::toText() const
{
    return recordfields::textFields(*this, companyStorageUsageFields());
}

// Equality compares the members, and the hash draws on those same members, so equal records give
// equal hashes for the same seed.
std::size_t qHash(const CompanyStorageUsage &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyStorageUsageFields());
}
