/*
 * Maps a company's file listing between snake_case JSON and two structs, and gives both a text
 * form and a hash. The response holds a list of per-project records, so reading it runs the
 * project reader for the entries of that list. Each member appears in the reader, the writer, the
 * text form and the hash, and a new one has to be added to all four.
 */
#include "data/models/company_files.h"

#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

CompanyProjectFiles CompanyProjectFiles::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project files");
    using namespace jsonio;
    // Designated initialisers must follow the order in which the struct declares its members, so
    // reordering the declaration means reordering this list.
    return {
        .projectId = readString(json, "project_id"),
        .projectTitle = readOptionalString(json, "project_title"),
        .files = readObjectList(json, "files"),
        .totalSize = readIntOr(json, "total_size", 0),
    };
}

Json CompanyProjectFiles::toJson() const
{
    // Each inner pair starts with a string, which is why nlohmann builds an object here and not an
    // array of arrays.
    return { { "project_id", write(projectId) }, { "project_title", write(projectTitle) },
        { "files", write(files) }, { "total_size", totalSize } };
}

CompanyFilesResponse CompanyFilesResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "files");
    using namespace jsonio;
    // Sizes and their readable texts fall back separately and are not derived from each other:
    // total_size 2048 without human_size gives 2048 beside "0 B".
    return {
        .totalFiles = readIntOr(json, "total_files", 0),
        .totalSize = readIntOr(json, "total_size", 0),
        .humanSize = readStringOr(json, "human_size", u"0 B"_s),
        .projects = readRecordList<CompanyProjectFiles>(json, "projects"),
        .projectFilesSize = readIntOr(json, "project_files_size", 0),
        .projectFilesHuman = readStringOr(json, "project_files_human", u"0 B"_s),
        .companyAssets = readObjectList(json, "company_assets"),
        .companyAssetsSize = readIntOr(json, "company_assets_size", 0),
        .companyAssetsHuman = readStringOr(json, "company_assets_human", u"0 B"_s),
    };
}

Json CompanyFilesResponse::toJson() const
{
    // Totals are written from their own members and not summed from projects, so code that edits
    // the lists has to update the totals itself.
    return {
        { "total_files", totalFiles },
        { "total_size", totalSize },
        { "human_size", write(humanSize) },
        { "projects", write(projects) },
        { "project_files_size", projectFilesSize },
        { "project_files_human", write(projectFilesHuman) },
        { "company_assets", write(companyAssets) },
        { "company_assets_size", companyAssetsSize },
        { "company_assets_human", write(companyAssetsHuman) },
    };
}

QString CompanyProjectFiles::toText() const
{
    // The labels are the member names, not the JSON keys, so this text cannot be fed to fromJson.
    return TextForm("CompanyProjectFiles")
        .field("projectId", projectId)
        .field("projectTitle", projectTitle)
        .field("files", files)
        .field("totalSize", totalSize)
        .toString();
}

QString CompanyFilesResponse::toText() const
{
    return TextForm("CompanyFilesResponse")
        .field("totalFiles", totalFiles)
        .field("totalSize", totalSize)
        .field("humanSize", humanSize)
        .field("projects", projects)
        .field("projectFilesSize", projectFilesSize)
        .field("projectFilesHuman", projectFilesHuman)
        .field("companyAssets", companyAssets)
        .field("companyAssetsSize", companyAssetsSize)
        .field("companyAssetsHuman", companyAssetsHuman)
        .toString();
}

std::size_t qHash(const CompanyProjectFiles &value, std::size_t seed)
{
    // Hash containers need equal values to hash alike, so a member that equality ignores must not
    // be added here.
    return RecordHash("CompanyProjectFiles", seed)
        .field(value.projectId)
        .field(value.projectTitle)
        .field(value.files)
        .field(value.totalSize)
        .value();
}

std::size_t qHash(const CompanyFilesResponse &value, std::size_t seed)
{
    return RecordHash("CompanyFilesResponse", seed)
        .field(value.totalFiles)
        .field(value.totalSize)
        .field(value.humanSize)
        .field(value.projects)
        .field(value.projectFilesSize)
        .field(value.projectFilesHuman)
        .field(value.companyAssets)
        .field(value.companyAssetsSize)
        .field(value.companyAssetsHuman)
        .value();
}
