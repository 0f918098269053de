/*
 * Keeps a company's approval status and its request for deletion, both in a single
 * `company_reviews` row per company. A company without a row counts as approved, so the writes
 * insert a row or update the one there. A deletion request stores a date and the hash of a fresh
 * token; it can be withdrawn by a member with the right to delete or by a link carrying the token,
 * and both ways end in `clearDeletion`. The approval functions are given their database, so they
 * can be called without a `CompanyReviews` object.
 */
#include "backend/administration/company_reviews.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDateTime>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Thirty days, which is 2,592,000 seconds.
constexpr qint64 kDeletionDelaySeconds = 30 * 24 * 60 * 60;

QString isoText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

Json reviewTextOrNull(const Statement &row, int column)
{
    return row.isNull(column) ? Json() : Json(row.text(column).toStdString());
}

// Throws unless the user is a member of the company and the membership grants `key`. A non-member
// gets a 404, a member without the right a 403 naming the right that is missing.
void requireRight(Database &db, const Session &session, std::int64_t companyId, const char *key)
{
    const auto membership = membershipOf(db, session.userId, companyId);
    // Another company's record is as absent as one that never existed.
    if (!membership)
        throw ApiError::notFound();
    if (!grants(membership->first, membership->second, key)) {
        ApiError error(403, "permission_denied", "You may not do this for this company.");
        error.extra["required_permission"] = key;
        throw error;
    }
}

// The sizes must be compared first, because `sodium_memcmp` reads the same number of bytes from
// both sides. It takes the same time wherever the bytes differ, unlike an ordinary comparison.
bool sameHash(const QByteArray &stored, const QByteArray &given)
{
    return stored.size() == given.size()
        && sodium_memcmp(stored.constData(), given.constData(), std::size_t(given.size())) == 0;
}

} // namespace

CompanyReviews::CompanyReviews(Database &db, Log log)
    : _db(db)
    , _log(std::move(log))
{ }

void CompanyReviews::startReview(Database &db, std::int64_t companyId)
{
    // REPLACE puts a new row in place of the old one, so an earlier rejection reason and a pending
    // deletion request go with it. The other writes here update the row and keep the columns they
    // do not name.
    auto insert = db.prepare(
        "INSERT OR REPLACE INTO company_reviews (company_id, status) VALUES (?, 'pending')");
    insert.bind(1, companyId).run();
}

Json CompanyReviews::reviewFields(Database &db, std::int64_t companyId)
{
    auto read = db.prepare("SELECT status, rejection_reason, deletion_requested_at "
                           "FROM company_reviews WHERE company_id = ?");
    read.bind(1, companyId);
    // No row means the company never entered a review, and it is read as approved. A company that
    // does not exist gives the same answer, so callers must check for that themselves.
    if (!read.step())
        return Json { { "approval_status", "approved" }, { "rejection_reason", nullptr },
            { "deletion_requested_at", nullptr } };
    Json fields { { "approval_status", read.text(0).toStdString() },
        { "rejection_reason", reviewTextOrNull(read, 1) },
        { "deletion_requested_at", reviewTextOrNull(read, 2) } };
    read.run();
    return fields;
}

std::optional<Response> CompanyReviews::handleLink(const Request &request, const QStringList &path)
{
    if (path != QStringList { u"company-deletion"_s, u"cancel"_s })
        return std::nullopt;
    if (request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    return cancelByLink(request);
}

void CompanyReviews::resubmit(Database &db, const Session &session, std::int64_t companyId)
{
    requireRight(db, session, companyId, "company.edit");
    const Json fields = reviewFields(db, companyId);
    // This also refuses a company without a row, as `reviewFields` reports it as approved. A
    // pending one passes and simply stays pending.
    if (fields["approval_status"] == "approved")
        throw ApiError(422, "already_approved", "This company is already approved.");
    // The reason is cleared along with the status, while a deletion request in the same row is
    // left alone.
    auto update = db.prepare("INSERT INTO company_reviews (company_id, status) VALUES (?, "
                             "'pending') ON CONFLICT(company_id) DO UPDATE SET "
                             "status = 'pending', rejection_reason = NULL");
    update.bind(1, companyId).run();
}

Response CompanyReviews::requestDeletion(const Session &session, std::int64_t companyId)
{
    requireRight(_db, session, companyId, "company.delete");
    const QDateTime now = clockNow();
    const QString requestedAt = isoText(now);
    const QString scheduledFor = isoText(now.addSecs(kDeletionDelaySeconds));
    const QByteArray token = newToken();
    // 'approved' applies only to a newly inserted row; an existing one keeps its status. Asking
    // again starts the thirty days anew and replaces the hash, so the earlier link no longer
    // works.
    auto store = _db.prepare(
        "INSERT INTO company_reviews (company_id, status, deletion_requested_at, "
        "deletion_scheduled_for, cancel_token_hash) VALUES (?, 'approved', ?, ?, ?) "
        "ON CONFLICT(company_id) DO UPDATE SET deletion_requested_at = excluded."
        "deletion_requested_at, deletion_scheduled_for = excluded.deletion_scheduled_for, "
        "cancel_token_hash = excluded.cancel_token_hash");
    store.bind(1, companyId)
        .bind(2, requestedAt)
        .bind(3, scheduledFor)
        .bindBlob(4, tokenHash(token))
        .run();
    // Stands in for the e-mail that a real backend would send.
    _log(u"company deletion cancel link for company %1: "
         "/api/v1/company-deletion/cancel?company=%1&token=%2"_s.arg(
             QString::number(companyId), QString::fromLatin1(token)));
    return Response::ok(Json { { "deletion_requested_at", requestedAt.toStdString() },
        { "scheduled_for", scheduledFor.toStdString() } });
}

Response CompanyReviews::cancelDeletion(const Session &session, std::int64_t companyId)
{
    requireRight(_db, session, companyId, "company.delete");
    clearDeletion(companyId);
    return Response::message(u"Company deletion cancelled."_s);
}

void CompanyReviews::clearDeletion(std::int64_t companyId)
{
    // The three columns go together: without the hash the link cannot be used a second time. The
    // approval status stays, and a company without a row is left as it is.
    auto clear = _db.prepare(
        "UPDATE company_reviews SET deletion_requested_at = NULL, deletion_scheduled_for = NULL, "
        "cancel_token_hash = NULL WHERE company_id = ?");
    clear.bind(1, companyId).run();
}

Response CompanyReviews::cancelByLink(const Request &request)
{
    const auto companyId = parseId(request.queryValue(u"company"_s));
    const QByteArray given = tokenHash(request.queryValue(u"token"_s).toLatin1());
    bool valid = false;
    // An unreadable company id, a company without a pending request and a wrong token all leave
    // `valid` false and get the same error, so the answer does not tell which of them it was.
    if (companyId) {
        auto found
            = _db.prepare("SELECT cancel_token_hash FROM company_reviews WHERE company_id = ? "
                          "AND cancel_token_hash IS NOT NULL");
        found.bind(1, *companyId);
        if (found.step())
            valid = sameHash(found.bytes(0), given);
        found.run();
    }
    if (!valid)
        throw ApiError(422, "invalid_link", "This cancel link is not valid.");
    // `companyId` is surely set here, since `valid` can become true only inside the branch that
    // tested it.
    clearDeletion(*companyId);
    return Response::message(u"Company deletion cancelled."_s);
}

Response CompanyReviews::setApproval(Database &db, std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string status = body.value("status", std::string());
    if (status != "pending" && status != "approved" && status != "rejected")
        throw ApiError::validation(
            { { "status", "The status must be pending, approved or rejected." } });
    // Checked before the write, which would otherwise try to create a review row for an id that
    // has no company.
    auto exists = db.prepare("SELECT 1 FROM companies WHERE id = ?");
    exists.bind(1, companyId);
    if (!exists.step())
        throw ApiError::notFound();
    exists.run();
    Json reason = nullptr;
    // A reason is kept only with a rejection. For "approved" or "pending" it stays null, which
    // also wipes the reason of an earlier rejection.
    if (status == "rejected") {
        const auto found = body.find("rejection_reason");
        if (found != body.end() && found->is_string() && !found->get<std::string>().empty())
            reason = *found;
    }
    auto update = db.prepare(
        "INSERT INTO company_reviews (company_id, status, rejection_reason) VALUES (?, ?, ?) "
        "ON CONFLICT(company_id) DO UPDATE SET status = excluded.status, "
        "rejection_reason = excluded.rejection_reason");
    update.bind(1, companyId).bind(2, status);
    if (reason.is_null())
        update.bindNull(3);
    else
        update.bind(3, reason.get<std::string>());
    update.run();
    // Read back from the table, so the answer shows what was stored and also any deletion request,
    // which this update does not touch.
    return Response::ok(reviewFields(db, companyId));
}

} // namespace backend
