#include "data/models/company_files.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

CompanyProjectFiles CompanyProjectFiles::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project files");
    using namespace jsonio;
    return {
        .projectId = readString(json, "project_id"),
        .projectTitle = readOptionalString(json, "project_title"),
        .files = readObjectList(json, "files"),
        .totalSize = readIntOr(json, "total_size", 0),
    };
}

Json CompanyProjectFiles::toJson() const
{
    return { { "project_id", write(projectId) }, { "project_title", write(projectTitle) },
        { "files", write(files) }, { "total_size", totalSize } };
}

CompanyFilesResponse CompanyFilesResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "files");
    using namespace jsonio;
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
