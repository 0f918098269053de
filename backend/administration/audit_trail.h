#pragma once

#include "backend/administration/service_events.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Session;

/// The company's audit trail: who created, changed or deleted which of its business records,
/// with the old and new values of the fields an update changed. Secrets (passwords, tokens,
/// signing secrets) never enter it. The records' writes reach it through `written`, the
/// company's own record and its members' accounts through `recordWrite` and `accountChanged`;
/// the new quotes, payments, clients, projects and tickets also go to the service's live feed.
class AuditTrail {
public:
    AuditTrail(Database &db, Records &records, ServiceEvents &events)
        : _db(db)
        , _records(records)
        , _events(events)
    { }

    /// The writes made while the returned value lives are the user's; while an operator is
    /// signed in as the user (`impersonator`), every entry names the operator as its causer,
    /// on the user's behalf.
    class Acting {
    public:
        Acting(AuditTrail &trail, std::int64_t userId, std::optional<std::int64_t> impersonator)
            : _trail(trail)
            , _previous(trail._causer)
            , _previousImpersonator(trail._impersonator)
        {
            trail._causer = userId;
            trail._impersonator = impersonator;
        }
        ~Acting()
        {
            _trail._causer = _previous;
            _trail._impersonator = _previousImpersonator;
        }
        Acting(const Acting &) = delete;
        Acting &operator=(const Acting &) = delete;

    private:
        AuditTrail &_trail;
        std::optional<std::int64_t> _previous;
        std::optional<std::int64_t> _previousImpersonator;
    };
    [[nodiscard]] Acting actingAs(
        std::int64_t userId, std::optional<std::int64_t> impersonator = std::nullopt)
    {
        return { *this, userId, impersonator };
    }
    /// The operator signed in as the user whose write is under way, when one is.
    [[nodiscard]] std::optional<std::int64_t> actingOperator() const { return _impersonator; }

    /// A record of `scope` was created, updated, deleted or restored from the trash (`event`);
    /// `before` and `after` are its fields (empty objects where there are none; a restore's
    /// `before` holds the `deleted_at` it had). A restore is kept as an update of `deleted_at`.
    void written(const RecordScope &scope, std::int64_t id, const std::string &event,
        const Json &before, const Json &after);
    /// A write of a record the business records do not hold (the company itself, "Company"),
    /// kept as `written` keeps theirs: an update's changed fields, none when it changed nothing.
    void recordWrite(std::int64_t companyId, std::optional<std::int64_t> causerId,
        const std::string &subjectType, const std::string &subjectId, const std::string &label,
        const std::string &event, const Json &before, const Json &after);
    /// A write taken inside an impersonation that wrote no record the trail keeps (a step of
    /// an activity, a document of settings): the request itself, as the operator's on the
    /// user's behalf.
    void requestTaken(std::int64_t companyId, const QByteArray &method, const QStringList &segments,
        const Response &answer);
    /// How many entries were written since the start, so that a caller tells whether a write
    /// wrote any.
    [[nodiscard]] std::int64_t notedCount() const { return _noted; }
    /// The user changed their own account: an update of "User" in the trail of each company
    /// they belong to.
    void accountChanged(std::int64_t userId, const Json &before, const Json &after);
    /// An entry that no record write makes (an operator signing in as a member, say).
    void note(std::int64_t companyId, std::optional<std::int64_t> causerId,
        const std::string &subjectType, const std::string &subjectId, const std::string &label,
        const std::string &event, const Json &properties);

    /// GET /audit-logs of the session's company: filtered by `causer_id`, `subject_type`,
    /// `event`, `date_from`, `date_to` (days) and `search`, newest first, 30 a page.
    Response list(const Session &session, const Request &request);
    /// GET /clients/{id}/audit-logs and /projects/{id}/audit-logs: the newest entries of one
    /// record of the company's `collection` (`per_page`, up to 50, the number); 404 for a record
    /// the company does not hold.
    Response trail(const Session &session, const Request &request, const std::string &collection,
        std::int64_t id);

private:
    Database &_db;
    Records &_records;
    ServiceEvents &_events;
    std::optional<std::int64_t> _causer;
    std::optional<std::int64_t> _impersonator;
    std::int64_t _noted = 0;
};

} // namespace backend
