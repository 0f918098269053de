/*
 * Maps a company's storage figures between JSON and one flat struct, with a text form and a hash
 * beside them. Byte counts, their readable texts and the two calculation times are independent
 * members, carried as they arrive with no sums or conversions between them.
 */
#include "data/models/company_storage_usage.h"

#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include "core/utils/json_io.h"

using jsonio::Json;
using jsonio::write;

CompanyStorageUsage CompanyStorageUsage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "storage usage");
    using namespace jsonio;
    // A missing count becomes 0, so it looks the same as a real zero, while the texts are optional
    // and can stay absent. Both calculation times are kept as text and not parsed into dates.
    return {
        .totalBytes = readIntOr(json, "total_bytes", 0),
        .totalHuman = readOptionalString(json, "total_human"),
        .projectFilesBytes = readIntOr(json, "project_files_bytes", 0),
        .projectFilesHuman = readOptionalString(json, "project_files_human"),
        .mediaBytes = readIntOr(json, "media_bytes", 0),
        .mediaHuman = readOptionalString(json, "media_human"),
        .generalStorageBytes = readIntOr(json, "general_storage_bytes", 0),
        .generalStorageHuman = readOptionalString(json, "general_storage_human"),
        .totalFiles = readIntOr(json, "total_files", 0),
        .calculatedAt = readOptionalString(json, "calculated_at"),
        .lastCalculatedAt = readOptionalString(json, "last_calculated_at"),
    };
}

Json CompanyStorageUsage::toJson() const
{
    // The list names every key whatever the members hold, so an absent text does not drop its key.
    // total_bytes comes from its own member and is not added up from the three partial counts.
    return {
        { "total_bytes", totalBytes },
        { "total_human", write(totalHuman) },
        { "project_files_bytes", projectFilesBytes },
        { "project_files_human", write(projectFilesHuman) },
        { "media_bytes", mediaBytes },
        { "media_human", write(mediaHuman) },
        { "general_storage_bytes", generalStorageBytes },
        { "general_storage_human", write(generalStorageHuman) },
        { "total_files", totalFiles },
        { "calculated_at", write(calculatedAt) },
        { "last_calculated_at", write(lastCalculatedAt) },
    };
}

QString CompanyStorageUsage::toText() const
{
    // Follows the member order of fromJson, which makes the two lists easy to compare when a
    // member is added.
    return TextForm("CompanyStorageUsage")
        .field("totalBytes", totalBytes)
        .field("totalHuman", totalHuman)
        .field("projectFilesBytes", projectFilesBytes)
        .field("projectFilesHuman", projectFilesHuman)
        .field("mediaBytes", mediaBytes)
        .field("mediaHuman", mediaHuman)
        .field("generalStorageBytes", generalStorageBytes)
        .field("generalStorageHuman", generalStorageHuman)
        .field("totalFiles", totalFiles)
        .field("calculatedAt", calculatedAt)
        .field("lastCalculatedAt", lastCalculatedAt)
        .toString();
}

std::size_t qHash(const CompanyStorageUsage &value, std::size_t seed)
{
    // The calculation times are hashed as well, so two snapshots with the same byte counts but
    // different times normally hash differently. Use another key to group snapshots by their
    // sizes.
    return RecordHash("CompanyStorageUsage", seed)
        .field(value.totalBytes)
        .field(value.totalHuman)
        .field(value.projectFilesBytes)
        .field(value.projectFilesHuman)
        .field(value.mediaBytes)
        .field(value.mediaHuman)
        .field(value.generalStorageBytes)
        .field(value.generalStorageHuman)
        .field(value.totalFiles)
        .field(value.calculatedAt)
        .field(value.lastCalculatedAt)
        .value();
}
