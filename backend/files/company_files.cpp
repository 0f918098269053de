/*
 * Serves a company's media and adds up the space taken by them and by its projects' files. The
 * public methods turn the path's company into an id and the user's membership there, then hand
 * both to private methods that do the work. Both size reports are built from one fresh listing, so
 * their totals follow the same rules. The public profile stands apart: it reads the company's row
 * directly and copies out a fixed set of fields.
 */
#include "backend/files/company_files.h"

#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/rights.h"

#include <QDateTime>

#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Set as the limit of a list query wherever sums are needed, since a page of ordinary length would
// give totals that are too small.
constexpr std::int64_t kEveryRecord = 100000;
const std::string kMediaCollection = "companies/media";
// The match is exact, so `Logo` is refused.
const QStringList kMediaCollections = { u"logo"_s, u"images"_s, u"documents"_s };

// The fields of a company that anybody signed in may read; everything else stays private.
constexpr std::array kPublicFields
    = { "name", "trade_name", "description", "logo", "logo_url", "phone", "whatsapp", "email",
          "website", "address", "city", "state", "zip_code", "country", "latitude", "longitude",
          "business_hours", "rating_avg", "rating_count", "is_verified", "subdomain" };

// Divides by 1024 until the number is below 1024 or the units run out. 1000 gives "1000 B", 1536
// gives "1.50 KB", and 2048 GB stays "2048.00 GB" because GB is the last unit.
std::string humanSize(std::int64_t bytes)
{
    constexpr std::array units = { " KB", " MB", " GB" };
    if (bytes < 1024)
        return std::to_string(bytes) + " B";
    double scaled = double(bytes);
    std::size_t unit = 0;
    scaled /= 1024;
    // The second condition keeps `unit` a valid index, so `at` below can't throw.
    while (scaled >= 1024 && unit + 1 < units.size()) {
        scaled /= 1024;
        ++unit;
    }
    return QString::number(scaled, 'f', 2).toStdString() + units.at(unit);
}

// A size that is missing or isn't an integer counts as 0, so one odd record doesn't make the whole
// listing fail.
std::int64_t sizeOf(const Json &file)
{
    const auto found = file.find("size");
    return found != file.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::vector<Json> everyRecord(Records &records, const RecordScope &scope)
{
    ListQuery query;
    query.limit = kEveryRecord;
    return records.list(scope, query).items;
}

} // namespace

CompanyFiles::CompanyFiles(Database &db, Records &records, Uploads &uploads)
    : _db(db)
    , _records(records)
    , _uploads(uploads)
{ }

// Gives the id together with a session for that company, which may not be the one the caller's own
// session is in. Later permission checks must use the returned session, or they would weigh the
// rights held in the wrong company. An id that doesn't parse gets the same 404 as a company the
// user is no member of.
std::pair<std::int64_t, Session> CompanyFiles::memberOf(
    const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id)
        throw ApiError::notFound();
    return { *id, memberSession(_db, session, *id) };
}

Response CompanyFiles::files(const Session &session, const QString &companyId)
{
    return filesOf(memberOf(session, companyId).first);
}

Response CompanyFiles::storageUsage(const Session &session, const QString &companyId)
{
    return storageUsageOf(memberOf(session, companyId).first);
}

Response CompanyFiles::upload(
    const Session &session, const QString &companyId, const Request &request)
{
    // `member`, not `session`, is passed on, so `company.edit` is looked for in the company of the
    // path.
    const auto [id, member] = memberOf(session, companyId);
    return uploadTo(member, id, request);
}

Response CompanyFiles::remove(
    const Session &session, const QString &companyId, const QString &mediaId)
{
    const auto [id, member] = memberOf(session, companyId);
    const auto media = parseId(mediaId);
    if (!media)
        throw ApiError::notFound();
    return removeFrom(member, id, *media);
}

// Walks the media first, then each project's files. With media of 300 and 500 bytes and one
// project holding files of 1024 and 2048, `assetsSize` is 800, `projectsSize` 3072 and `fileCount`
// 4; the reports then show a total of 3872, "3.78 KB".
CompanyFiles::Listing CompanyFiles::listing(std::int64_t companyId)
{
    Listing listing;
    for (Json &media : everyRecord(_records, { companyId, kMediaCollection, companyId })) {
        // Records carry their id as text, while the reply gives media ids as numbers; `uploadTo`
        // makes the same change, so a client can compare the two.
        media["id"] = std::stoll(media.value("id", std::string("0")));
        // The size has to be read before the next line moves the record away.
        listing.assetsSize += sizeOf(media);
        listing.assets.push_back(std::move(media));
    }
    listing.fileCount = std::int64_t(listing.assets.size());
    // Runs one further query per project, so the cost of a listing grows with the number of
    // projects.
    for (const Json &project : everyRecord(_records, { companyId, "projects", std::nullopt })) {
        const std::string id = project.value("id", std::string());
        const auto projectId = parseId(fromStd(id));
        if (!projectId)
            continue;
        const std::vector<Json> projectFiles
            = everyRecord(_records, { companyId, "projects/files", *projectId });
        // A project without files adds nothing to the sums and is left out of the reply.
        if (projectFiles.empty())
            continue;
        std::int64_t total = 0;
        for (const Json &file : projectFiles)
            total += sizeOf(file);
        listing.projectsSize += total;
        listing.fileCount += std::int64_t(projectFiles.size());
        // A `title` that is present wins even when it is null; `name` is used only when the key is
        // absent, and null when both are.
        const Json title
            = project.contains("title") ? project["title"] : project.value("name", Json());
        listing.projects.push_back(Json { { "project_id", id }, { "project_title", title },
            { "files", projectFiles }, { "total_size", total } });
    }
    return listing;
}

Response CompanyFiles::filesOf(std::int64_t companyId)
{
    const Listing found = listing(companyId);
    const std::int64_t total = found.assetsSize + found.projectsSize;
    return Response::ok(Json { { "total_files", found.fileCount }, { "total_size", total },
        { "human_size", humanSize(total) }, { "projects", found.projects },
        { "project_files_size", found.projectsSize },
        { "project_files_human", humanSize(found.projectsSize) },
        { "company_assets", found.assets }, { "company_assets_size", found.assetsSize },
        { "company_assets_human", humanSize(found.assetsSize) } });
}

// Reports the sums of `filesOf` under other names and without the files themselves. They are
// counted during the request, so `calculated_at` is the present moment in UTC.
Response CompanyFiles::storageUsageOf(std::int64_t companyId)
{
    const Listing found = listing(companyId);
    const std::int64_t total = found.assetsSize + found.projectsSize;
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return Response::ok(Json { { "total_bytes", total }, { "total_human", humanSize(total) },
        { "project_files_bytes", found.projectsSize },
        { "project_files_human", humanSize(found.projectsSize) },
        { "media_bytes", found.assetsSize }, { "media_human", humanSize(found.assetsSize) },
        { "general_storage_bytes", 0 }, { "general_storage_human", humanSize(0) },
        { "total_files", found.fileCount }, { "calculated_at", now } });
}

// Checks the right, the form, the file and the collection in that order, and stores only once all
// have passed, so an upload refused by these checks leaves no file behind.
Response CompanyFiles::uploadTo(
    const Session &session, std::int64_t companyId, const Request &request)
{
    requirePermission(session, "company.edit");
    const QByteArray contentType = request.header("content-type");
    // A body that isn't multipart and one that can't be parsed both end as an empty optional, and
    // so as the same validation error.
    const auto parts
        = isMultipart(contentType) ? parseMultipart(request.body, contentType) : std::nullopt;
    if (!parts)
        throw ApiError::validation(
            { { "file", "The upload must be a multipart form with a file." } });
    const FormPart *file = nullptr;
    QString collection;
    // The parts may come in either order. When a name is repeated the last one wins, and a `file`
    // part without a file name is passed over.
    for (const FormPart &part : *parts) {
        if (part.name == u"file" && part.fileName)
            file = &part;
        else if (part.name == u"collection")
            collection = QString::fromUtf8(part.data);
    }
    if (!file)
        throw ApiError::validation({ { "file", "A file is required." } });
    // A form with no `collection` leaves the string empty, which is refused here as well.
    if (!kMediaCollections.contains(collection))
        throw ApiError::validation(
            { { "collection", "The collection must be logo, images or documents." } });
    const Json stored = _uploads.store(companyId, *file, u"company_media"_s);
    const std::int64_t size = stored.value("size", std::int64_t(0));
    // The company is both the scope's tenant and its parent id; `listing` and `removeFrom` must
    // use the same triple to find the record.
    Json media = _records.insert({ companyId, kMediaCollection, companyId },
        Json { { "name", stored["name"] }, { "file_name", stored["name"] },
            { "collection", toStd(collection) }, { "mime_type", stored["mime_type"] },
            { "size", size }, { "human_size", humanSize(size) }, { "url", stored["url"] } });
    media["id"] = std::stoll(media.value("id", std::string("0")));
    return Response::ok(Json { { "media", media } }, 201);
}

Response CompanyFiles::removeFrom(
    const Session &session, std::int64_t companyId, std::int64_t mediaId)
{
    requirePermission(session, "company.edit");
    // The scope confines the search to this company's media, so the id of another company's file
    // ends in the 404 below.
    if (!_records.remove({ companyId, kMediaCollection, companyId }, mediaId, session.userId))
        throw ApiError::notFound();
    return Response::message(u"File deleted."_s);
}

// Whatever parses as an id is looked up as an id, and the rest as a subdomain; a subdomain that
// parses as one is therefore not searched for.
Response CompanyFiles::publicProfile(const QString &slugOrId)
{
    const auto id = parseId(slugOrId);
    auto read = id ? _db.prepare("SELECT id, data FROM companies WHERE id = ?")
                   : _db.prepare("SELECT id, data FROM companies "
                                 "WHERE json_extract(data, '$.subdomain') = ?");
    // Both queries have a single placeholder, bound to a number or to text. The slug is lowered
    // first, so `Acme` finds a company stored as `acme`.
    if (id)
        read.bind(1, *id);
    else
        read.bind(1, slugOrId.toLower());
    if (!read.step())
        throw ApiError::notFound();
    // Both columns are taken out before the statement is run on, since SQLite keeps a row's values
    // only until the next step or reset.
    const std::int64_t companyId = read.integer(0);
    const Json data = parseStored(read.bytes(1));
    read.run();
    Json profile = Json { { "id", std::to_string(companyId) } };
    // Copies by the list of allowed names, so a field newly added to a company stays private until
    // it is named there. A field the company lacks is left out, not sent as null.
    for (const char *field : kPublicFields) {
        if (data.contains(field))
            profile[field] = data[field];
    }
    return Response::ok(profile);
}

} // namespace backend
