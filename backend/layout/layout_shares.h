#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class Outbox;
struct Session;
class Uploads;

/// The web link of a project's kitchen in 3D. The designer publishes the scene for 30, 90 or 365
/// days (publishing again while the link lives keeps its address), reads the link's state, sends
/// it to the client and turns it off. The client, with no session, opens the scene (each opening
/// is counted) and answers with an approval or a request for changes; a link that expired or was
/// turned off answers 410. The link's token is kept only as a hash for finding it: its address is
/// answered only by the publish that made it (a first one, or one asking for a `new_link`), and
/// a send mails the address the designer gives when it is the share's current one.
class LayoutShares {
public:
    LayoutShares(Database &db, Records &records, Uploads &uploads, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
        , _outbox(outbox)
    { }

    /// GET, POST and DELETE /projects/{id}/layout/share and POST /projects/{id}/layout/share/send,
    /// for a project of the company.
    Response state(std::int64_t companyId, const Json &project,
        const std::optional<QByteArray> &madeToken = std::nullopt);
    Response publish(std::int64_t companyId, const Json &project, const Request &request);
    Response revoke(std::int64_t companyId, const Json &project);
    Response send(std::int64_t companyId, const Json &project, const Request &request);

    /// GET /share/layout/{token} and POST /share/layout/{token}/response, with no session;
    /// nothing for any other path.
    std::optional<Response> handleLink(const Request &request, const QStringList &path);

    /// Keeps only the hashes of the addresses an older run stored in clear with its shares.
    void hashClearLinks();

private:
    struct Link {
        std::int64_t companyId = 0;
        Json share;
    };

    std::optional<Json> currentShare(std::int64_t companyId, const Json &project);
    Link liveLink(const QString &token);
    [[nodiscard]] QString linkOf(const QByteArray &token) const;
    bool opensShare(const QByteArray &token, std::int64_t shareId);
    Response open(const Link &link);
    Response respond(const Link &link, const Request &request);
    void storeSecret(std::int64_t companyId, std::int64_t shareId, const QByteArray &token,
        std::int64_t expiresAt);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    Outbox &_outbox;
};

} // namespace backend
