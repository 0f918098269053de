#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace backend {

struct Session;

/// The operators' review of each company (pending, approved, or rejected with a reason) and the
/// company's scheduled deletion, kept apart from the company's own fields so that no member can
/// approve a company or move its deletion date by editing the company.
class CompanyReviews {
public:
    using Log = std::function<void(const QString &)>;

    CompanyReviews(Database &db, Log log);

    /// A new company waits for the operators.
    static void startReview(Database &db, std::int64_t companyId);
    /// `approval_status`, `rejection_reason` and `deletion_requested_at` of the company; a
    /// company that was never reviewed counts as approved.
    static Json reviewFields(Database &db, std::int64_t companyId);

    /// Sends a company that is not approved back to the operators (`company.edit`); the caller
    /// answers the company record.
    static void resubmit(Database &db, const Session &session, std::int64_t companyId);

    /// An operator's decision: `status` pending, approved or rejected, with `rejection_reason`.
    static Response setApproval(Database &db, std::int64_t companyId, const Request &request);

    /// POST /companies/{id}/request-deletion and /cancel-deletion (`company.delete`).
    Response requestDeletion(const Session &session, std::int64_t companyId);
    Response cancelDeletion(const Session &session, std::int64_t companyId);
    /// GET /company-deletion/cancel?company=ID&token=TOKEN: the link of the deletion notice,
    /// opened without a session.
    std::optional<Response> handleLink(const Request &request, const QStringList &path);

private:
    Response cancelByLink(const Request &request);
    void clearDeletion(std::int64_t companyId);

    Database &_db;
    Log _log;
};

} // namespace backend
