/*
 * Reads a company's file listing from JSON into records and turns the records back into JSON, text
 * and a hash. Two static tables pair JSON keys with struct members and readers, and the public
 * functions hand them to the shared recordfields helpers. The four operations on a record use the
 * same table, so a key is spelled in one place. The outer table reads its project list as
 * CompanyProjectFiles records.
 */
#include "data/models/files/company_files.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &companyProjectFilesFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CompanyProjectFiles;
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference to it valid.
    static const auto fields
        = describe("CompanyProjectFiles", field("project_id", &R::projectId, readString),
            field("project_title", &R::projectTitle, readOptionalString),
            field("files", &R::files, readObjectList),
            field("total_size", &R::totalSize, readIntOr, 0));
    return fields;
}

const auto &companyFilesResponseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CompanyFilesResponse;
    // The fallbacks 0 and "0 B" repeat the member initialisers in the header. Change both
    // together, or a default-built record and one read with fallbacks will no longer be equal.
    static const auto fields
        = describe("CompanyFilesResponse", field("total_files", &R::totalFiles, readIntOr, 0),
            field("total_size", &R::totalSize, readIntOr, 0),
            field("human_size", &R::humanSize, readStringOr, u"0 B"_s),
            field("projects", &R::projects, readRecordList<CompanyProjectFiles>),
            field("project_files_size", &R::projectFilesSize, readIntOr, 0),
            field("project_files_human", &R::projectFilesHuman, readStringOr, u"0 B"_s),
            field("company_assets", &R::companyAssets, readObjectList),
            field("company_assets_size", &R::companyAssetsSize, readIntOr, 0),
            field("company_assets_human", &R::companyAssetsHuman, readStringOr, u"0 B"_s));
    return fields;
}

} // namespace

CompanyProjectFiles CompanyProjectFiles::fromJson(const Json &json)
{
    // The object check comes first because the field reads look members up by key.
    jsonio::requireObject(json, "project files");
    return recordfields::readFields(json, companyProjectFilesFields());
}

Json CompanyProjectFiles::toJson() const
{
    return recordfields::writeFields(*this, companyProjectFilesFields());
}

QString CompanyProjectFiles::toText() const
{
    return recordfields::textFields(*this, companyProjectFilesFields());
}

std::size_t qHash(const CompanyProjectFiles &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyProjectFilesFields());
}

CompanyFilesResponse CompanyFilesResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "files");
    return recordfields::readFields(json, companyFilesResponseFields());
}

Json CompanyFilesResponse::toJson() const
{
    return recordfields::writeFields(*this, companyFilesResponseFields());
}

QString CompanyFilesResponse::toText() const
{
    return recordfields::textFields(*this, companyFilesResponseFields());
}

std::size_t qHash(const CompanyFilesResponse &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyFilesResponseFields());
}
