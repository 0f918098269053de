/*
 * Keeps a company's link to its job photo service entirely in the record store: one connection
 * record, the service's projects, which job is linked to which project, and which photos were
 * already brought over. The first connection seeds the projects; later ones only update the
 * connection record. Searching projects, linking a job and pulling photos need a live connection,
 * while reading or removing a link does not. Pulling also needs a link, and copies into the job's
 * files only the photos not yet noted as imported.
 */
#include "backend/companycam/companycam_account.h"

#include "backend/companycam/companycam_photos.h"
#include "backend/files/owner_files.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Collections of records, each kept per company. `cc.projects` holds the photo service's projects,
// while the plain "projects" collection used further down holds the company's own jobs.
const char *const kCompanyCamConnection = "cc.connection";
const char *const kCompanyCamProjects = "cc.projects";
const char *const kCompanyCamLinks = "cc.links";
const char *const kCompanyCamImports = "cc.imports";

struct SeededCompanyCamProject {
    const char *name;
    const char *address; // none: the crew never set one
    int photos;
};

// The jobs the crew photographed before the shop connected.
const SeededCompanyCamProject kSeededCompanyCamProjects[] = {
    { "Miller Kitchen Remodel", "1420 Alder Lane, Portland, OR 97214", 3 },
    { "Okafor Pantry Built-ins", "88 Harbor View Rd, Tacoma, WA 98402", 2 },
    { "Chen Bathroom Vanity", "310 Birch St, Boise, ID 83702", 4 },
    { "Alvarez Laundry Cabinets", nullptr, 1 },
};

// An access token as CompanyCam issues them: letters, digits and a few marks, no blanks.
bool isTokenForm(const std::string &token)
{
    // Anchored at both ends, so a token with a blank inside or a piece missing from its minimum
    // length fails: 19 letters are refused, 20 pass.
    static const QRegularExpression form(u"^[A-Za-z0-9._~-]{20,255}$"_s);
    return form.match(QString::fromStdString(token)).hasMatch();
}

// Photo ids count from "1" within each project, so two projects share ids and a photo is known
// only by its project and its id together. A count of 2 gives the ids "1" and "2".
Json seededPhotos(const std::string &projectName, int count)
{
    Json photos = Json::array();
    for (int n = 1; n <= count; ++n)
        photos.push_back(Json { { "id", std::to_string(n) },
            { "name", projectName + " " + std::to_string(n) + ".jpg" } });
    return photos;
}

// The form in which clients see a project: the id as text, and no photos.
Json shownProject(const Json &project)
{
    return Json { { "id", std::to_string(recordId(project)) }, { "name", textOf(project, "name") },
        { "address", textOrNull(project, "address") } };
}

// The job's address as one line, as its page writes it.
Json jobAddress(const Json &job)
{
    // A ready-made address wins over the parts. Otherwise the parts that are filled are joined,
    // with a comma only between two of them: no street, the city "Boise" and the state "ID" give
    // "Boise, ID".
    if (const std::string formatted = textOf(job, "formatted_address"); !formatted.empty())
        return formatted;
    std::string line = textOf(job, "address");
    for (const char *part : { "city", "state" }) {
        const std::string more = textOf(job, part);
        if (!more.empty())
            line += (line.empty() ? "" : ", ") + more;
    }
    // A job without any address gives null, not empty text, like a seeded project that has none.
    return line.empty() ? Json() : Json(line);
}

} // namespace

// There is one record at most, since connectWith updates the one it finds, so the first is the
// connection. It stays after a disconnect; callers must look at its `connected` flag as well.
std::optional<Json> CompanyCamAccount::connection(std::int64_t companyId)
{
    const auto kept = _records.list(scopeOf(companyId, kCompanyCamConnection), wholeCollection());
    if (kept.items.empty())
        return std::nullopt;
    return kept.items.front();
}

// A company that never connected and one that disconnected get the same 409.
void CompanyCamAccount::requireConnected(std::int64_t companyId)
{
    const auto kept = connection(companyId);
    if (!kept || !flagOf(*kept, "connected"))
        throw ApiError(409, "not_connected", "CompanyCam is not connected for this company.");
}

Response CompanyCamAccount::status(std::int64_t companyId)
{
    // The record is looked into only when there is one, and the company name is shown only while
    // connected.
    const auto kept = connection(companyId);
    const bool connected = kept && flagOf(*kept, "connected");
    return Response::ok(Json { { "connected", connected },
        { "cc_company_name", connected ? textOrNull(*kept, "cc_company_name") : Json() },
        { "oauth_available", true } });
}

// Shared by both ways to connect. `token` is the hash as text, or null when the connection was
// made without a pasted token.
void CompanyCamAccount::connectWith(std::int64_t companyId, std::int64_t userId, const Json &token)
{
    const Json fields { { "connected", true }, { "connected_by", userId },
        { "cc_company_name", companyName(_db, companyId) }, { "token_hash", token } };
    const RecordScope scope = scopeOf(companyId, kCompanyCamConnection);
    // A company that connects again returns here before seed, so its projects are not added a
    // second time and its links keep pointing at the same ones.
    if (const auto kept = connection(companyId)) {
        _records.update(scope, recordId(*kept), fields);
        return;
    }
    _records.insert(scope, fields);
    seed(companyId);
}

void CompanyCamAccount::connect(std::int64_t companyId, std::int64_t userId)
{
    // The null also replaces the hash left by an earlier connection with a token.
    connectWith(companyId, userId, nullptr);
}

Response CompanyCamAccount::connectWithToken(
    std::int64_t companyId, std::int64_t userId, const Json &body)
{
    const std::string token = textOf(body, "access_token");
    if (!isTokenForm(token))
        throw ApiError::validation({ { "access_token",
            "Paste the whole access token: 20 to 255 letters, digits, dots, dashes, tildes or "
            "underscores." } });
    // Only the hash is handed on, in hex so that it fits in a text member; the token itself is not
    // stored.
    connectWith(
        companyId, userId, tokenHash(QByteArray::fromStdString(token)).toHex().toStdString());
    return status(companyId);
}

Response CompanyCamAccount::disconnect(std::int64_t companyId)
{
    // The record is switched off, not removed: with it gone, the next connection would count as
    // the first and seed the projects again. Without a record nothing is written and the answer is
    // simply the status.
    if (const auto kept = connection(companyId))
        _records.update(scopeOf(companyId, kCompanyCamConnection), recordId(*kept),
            Json { { "connected", false }, { "token_hash", nullptr } });
    return status(companyId);
}

void CompanyCamAccount::seed(std::int64_t companyId)
{
    for (const SeededCompanyCamProject &seeded : kSeededCompanyCamProjects) {
        Json fields { { "name", seeded.name },
            { "photos", seededPhotos(seeded.name, seeded.photos) } };
        // The null pointer of a project without an address is turned into a Json null by hand,
        // because Json text cannot be made from a null C string.
        fields["address"] = seeded.address ? Json(seeded.address) : Json();
        _records.insert(scopeOf(companyId, kCompanyCamProjects), fields);
    }
}

Response CompanyCamAccount::projects(std::int64_t companyId, const QString &query)
{
    requireConnected(companyId);
    // An empty query, or one of blanks only, is contained in every name, so it lists all projects.
    const QString wanted = query.trimmed();
    Json found = Json::array();
    for (const Json &project :
        _records.list(scopeOf(companyId, kCompanyCamProjects), wholeCollection()).items) {
        const QString name = QString::fromStdString(textOf(project, "name"));
        const QString address = QString::fromStdString(textOf(project, "address"));
        if (name.contains(wanted, Qt::CaseInsensitive)
            || address.contains(wanted, Qt::CaseInsensitive))
            found.push_back(shownProject(project));
    }
    return Response::ok(std::move(found));
}

// Turns the id from the request into the number of a job the company has. An id that is not a
// number is answered with 404, and requireRecord is called for its check alone. The methods that
// take a job id from the request begin with it.
std::int64_t CompanyCamAccount::requireJob(std::int64_t companyId, const QString &projectId)
{
    const auto id = parseId(projectId);
    if (!id)
        throw ApiError::notFound();
    requireRecord(_records, scopeOf(companyId, "projects"), *id);
    return *id;
}

std::optional<Json> CompanyCamAccount::linkOf(std::int64_t companyId, std::int64_t jobId)
{
    // Links hold the job's id as text, as linkTo writes it, so the search must use the same form.
    const auto links = recordsWhere(
        _records, scopeOf(companyId, kCompanyCamLinks), "project_id", std::to_string(jobId));
    if (links.empty())
        return std::nullopt;
    return links.front();
}

Response CompanyCamAccount::link(std::int64_t companyId, const QString &projectId)
{
    const auto kept = linkOf(companyId, requireJob(companyId, projectId));
    if (!kept)
        return Response::ok(Json { { "companycam_project_id", nullptr } });
    Json answer { { "companycam_project_id", textOrNull(*kept, "companycam_project_id") } };
    // The page says which project the job is linked to, by its name and address.
    const std::optional<std::int64_t> linked = idOf(*kept, "companycam_project_id");
    // The linked project may no longer be found; the answer then has its id without the name and
    // address.
    const std::optional<Json> project
        = linked ? _records.find(scopeOf(companyId, kCompanyCamProjects), *linked) : std::nullopt;
    if (project)
        answer["companycam_project"] = shownProject(*project);
    return Response::ok(std::move(answer));
}

// Makes a project on the service's side for a job that has none to choose. The name is the job's
// title, else its name, else one like "Job 12". It starts without photos, so a pull right after
// linking imports 0.
Json CompanyCamAccount::madeForJob(std::int64_t companyId, std::int64_t jobId)
{
    const Json job = requireRecord(_records, scopeOf(companyId, "projects"), jobId);
    std::string name = textOf(job, "title");
    if (name.empty())
        name = textOf(job, "name");
    if (name.empty())
        name = "Job " + std::to_string(jobId);
    Json fields { { "name", name }, { "photos", Json::array() } };
    fields["address"] = jobAddress(job);
    return _records.insert(scopeOf(companyId, kCompanyCamProjects), fields);
}

Response CompanyCamAccount::linkTo(
    std::int64_t companyId, const QString &projectId, const Json &body)
{
    // The job is checked before the connection, so an unknown job is 404 whether or not the
    // company is connected.
    const std::int64_t jobId = requireJob(companyId, projectId);
    requireConnected(companyId);
    std::string companyCamId;
    // Only a body without the member asks for a new project. One that has it must name a project
    // of this company, and a wrong id is refused, not replaced by a new project.
    if (body.contains("companycam_project_id")) {
        const auto id = idOf(body, "companycam_project_id");
        if (!id || !_records.find(scopeOf(companyId, kCompanyCamProjects), *id))
            throw ApiError::validation({ { "companycam_project_id",
                "The company has no CompanyCam project of that id." } });
        companyCamId = std::to_string(*id);
    } else {
        companyCamId = std::to_string(recordId(madeForJob(companyId, jobId)));
    }
    const Json fields { { "project_id", std::to_string(jobId) },
        { "companycam_project_id", companyCamId } };
    // A job has one link: linking it again rewrites the record, so linkOf has a single one to
    // find.
    if (const auto kept = linkOf(companyId, jobId))
        _records.update(scopeOf(companyId, kCompanyCamLinks), recordId(*kept), fields);
    else
        _records.insert(scopeOf(companyId, kCompanyCamLinks), fields);
    return Response::ok(fields);
}

Response CompanyCamAccount::unlink(std::int64_t companyId, const QString &projectId)
{
    const std::int64_t jobId = requireJob(companyId, projectId);
    // Only the link goes. The notes of imported photos stay, so linking the same project again
    // does not bring its photos in twice. A job without a link gets the same answer.
    if (const auto kept = linkOf(companyId, jobId))
        _records.remove(scopeOf(companyId, kCompanyCamLinks), recordId(*kept));
    return Response::ok(Json { { "companycam_project_id", nullptr } });
}

Response CompanyCamAccount::pullPhotos(std::int64_t companyId, const QString &projectId)
{
    // The refusals come in a fixed order: unknown job (404), no connection (409 `not_connected`),
    // no link (409 `not_linked`).
    const std::int64_t jobId = requireJob(companyId, projectId);
    requireConnected(companyId);
    const auto kept = linkOf(companyId, jobId);
    if (!kept)
        throw ApiError(409, "not_linked", "The job is not linked to a CompanyCam project.");
    const std::string companyCamId = textOf(*kept, "companycam_project_id");
    // A link without a usable project id is looked up as 0, so it goes through requireRecord like
    // any other id.
    const Json project = requireRecord(_records, scopeOf(companyId, kCompanyCamProjects),
        idOf(*kept, "companycam_project_id").value_or(0));
    const RecordScope imports = scopeOf(companyId, kCompanyCamImports);
    // Read once before the loop, so it holds the imports of earlier pulls, for this job under
    // whichever project it was linked to.
    const auto brought = recordsWhere(_records, imports, "project_id", std::to_string(jobId));
    const OwnerFiles::Place jobFiles { companyId, u"projects"_s, QString::number(jobId) };
    std::int64_t imported = 0;
    for (const Json &photo : project.value("photos", Json::array())) {
        const std::string photoId = textOf(photo, "id");
        // Both ids must match. If photo "1" came from a project linked earlier, photo "1" of the
        // present one is still new.
        const bool before = std::ranges::any_of(brought, [&](const Json &import) {
            return textOf(import, "companycam_project_id") == companyCamId
                && textOf(import, "photo_id") == photoId;
        });
        if (before)
            continue;
        const QString name = QString::fromStdString(textOf(photo, "name"));
        // The picture is made from the photo's name, not fetched. The file is stored first because
        // the import record needs its id; if storing throws, no import is noted and the next pull
        // tries that photo again.
        const Json file = _files.store(
            jobFiles, FormPart { u"files"_s, name, "image/jpeg", pretendJobSitePhoto(name) });
        _records.insert(imports,
            Json { { "project_id", std::to_string(jobId) },
                { "companycam_project_id", companyCamId }, { "photo_id", photoId },
                { "file_id", file["id"] } });
        ++imported;
    }
    // Counts only the photos added by this call: a project of 4 with 1 brought before answers 3,
    // and the next pull answers 0.
    return Response::ok(Json { { "imported", imported } });
}

} // namespace backend
