/*
 * Converts a client's files, grouped by project, to and from JSON, text and hash by way of one
 * field table per type. Each table ties a JSON key to a member and its reader, and all four
 * operations of a type walk that same table. A member left out of it would not be read, written,
 * printed or hashed, although operator== would still compare it.
 */
#include "data/models/files/client_files.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The return type is deduced, so this definition must precede its uses. The static table is built
// on the first call and shared afterwards.
const auto &clientProjectFilesFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientProjectFiles;
    static const auto fields
        = describe("ClientProjectFiles", field("project_id", &R::projectId, readIdText),
            field("project_title", &R::projectTitle, readOptionalString),
            field("files", &R::files, readObjectList),
            field("total_size", &R::totalSize, readIntOr, 0));
    return fields;
}

const auto &clientFilesResponseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientFilesResponse;
    // The totals and the readable size are independent inputs, not computed from projects:
    // total_size 2048 without human_size still gives "0 B".
    static const auto fields
        = describe("ClientFilesResponse", field("total_files", &R::totalFiles, readIntOr, 0),
            field("total_size", &R::totalSize, readIntOr, 0),
            field("human_size", &R::humanSize, readStringOr, u"0 B"_s),
            field("projects", &R::projects, readRecordList<ClientProjectFiles>));
    return fields;
}

} // namespace

ClientProjectFiles ClientProjectFiles::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project files");
    return clientread::readNamed(json, clientProjectFilesFields());
}

Json ClientProjectFiles::toJson() const
{
    return recordfields::writeFields(*this, clientProjectFilesFields());
}

QString ClientProjectFiles::toText() const
{
    return recordfields::textFields(*this, clientProjectFilesFields());
}

std::size_t qHash(const ClientProjectFiles &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientProjectFilesFields());
}

ClientFilesResponse ClientFilesResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "files");
    return clientread::readNamed(json, clientFilesResponseFields());
}

Json ClientFilesResponse::toJson() const
{
    return recordfields::writeFields(*this, clientFilesResponseFields());
}

QString ClientFilesResponse::toText() const
{
    return recordfields::textFields(*this, clientFilesResponseFields());
}

std::size_t qHash(const ClientFilesResponse &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientFilesResponseFields());
}
