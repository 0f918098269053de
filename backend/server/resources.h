#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

struct Session;
class Uploads;

/// The generic JSON collections behind every business path, the nested collections under a
/// record, stored documents (settings, preferences, a project's layout), and the few actions
/// the client cannot work without.
class Resources {
public:
    Resources(Database &db, Records &records, Uploads &uploads);

    /// Answers a business path; `path` holds the segments after /api/v1.
    Response handle(const Session &session, const Request &request, const QStringList &path);

    /// GET lists, POST creates.
    Response collection(const RecordScope &scope, const Request &request);
    /// GET reads, PUT and PATCH change the given members, DELETE removes.
    Response item(
        const RecordScope &scope, std::int64_t id, const Request &request, std::int64_t userId);
    /// GET reads a stored JSON object; until one is stored it reads as `unsaved`, or is not
    /// found (404) when `unsaved` is null. PUT, PATCH and POST store the given members into it.
    Response document(std::int64_t companyId, std::int64_t userId, const std::string &name,
        const Request &request, const Json &unsaved = nullptr);

    /// The request's body as a JSON object: a JSON body, or a multipart form whose files are
    /// stored as uploads.
    Json readBody(const Request &request, std::int64_t companyId, const std::string &collection);

    /// Whether `segment` may name a collection.
    static bool isCollectionName(const QString &segment);

    /// A record as it is answered: a project with its stage, client, types, counts and days
    /// in its stage; a phase with its days in its stage; a quote with its project and client.
    Json decorate(const RecordScope &scope, Json record);

private:
    /// The collection a path's segments name: the first, joined with the next after a
    /// namespace ("catalog/items"); empty for no segments.
    static QString collectionOf(const QStringList &path);
    /// Refuses a plain write of a referring record (a project, a client...) whose fields name
    /// another company's records or people, or none that exist (`requireReferences`), and of a
    /// quote, order or invoice whose lines hold a negative quantity.
    void checkWrite(const RecordScope &scope, Json &fields);
    // The record that `record[key]` names in `collection`, or null.
    Json nestedRecord(
        std::int64_t companyId, const char *collection, const Json &record, const char *key);
    Json projectTypesOf(std::int64_t companyId, const Json &project);
    std::int64_t countOf(std::int64_t companyId, const char *collection, const Json &project);
    /// The clients that belong to the account, counted on every read.
    std::int64_t clientsCountOf(std::int64_t companyId, const Json &account);
    std::optional<Json> stageBySlug(std::int64_t companyId, const std::string &slug);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
