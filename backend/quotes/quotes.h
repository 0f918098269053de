#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class StageAutomation;
struct Session;

/// The life of a quote on the company's stored quotes: numbering, the internal approval
/// (submit, approve, reject) with its history, the client's acceptance (superseding another
/// accepted quote of the project only when confirmed) and its cancellation, and deposits.
class Quotes {
public:
    Quotes(Database &db, Records &records, StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _automation(automation)
    { }

    /// GET /quotes/{id}: the quote with its project, and the project's client, embedded.
    Response detail(const Session &session, const QString &quoteId);
    /// POST /quotes: stored with its own figures (`withQuoteFigures`).
    Response create(const Session &session, const Request &request);
    /// PUT /quotes/{id}: the changes, with the figures of the quote they make.
    Response replace(const Session &session, const QString &quoteId, const Request &request);
    /// GET /quotes/{id}/approval-history.
    Response history(std::int64_t companyId, std::int64_t quoteId);
    /// POST /quotes/{id}/submit-for-approval, /approve or /reject, /mark-accepted,
    /// /cancel-acceptance and /record-deposit, for a quote of the company.
    Response submit(const Session &session, std::int64_t quoteId, const Json &body);
    Response decide(const Session &session, std::int64_t quoteId, const Json &body, bool approve);
    Response accept(const Session &session, std::int64_t quoteId, const Json &body);
    /// Accepts the quote as `accept` does (over another accepted quote of its project only once
    /// the user confirmed superseding that one) and gives it; no order is made of it here.
    Json accepted(const Session &session, std::int64_t quoteId, const Json &body);
    Response cancelAcceptance(const Session &session, std::int64_t quoteId, const Json &body);
    Response recordDeposit(const Session &session, std::int64_t quoteId, const Json &body);
    /// PUT /quotes/{id}/follow-ups: `stopped` true stamps `follow_up_settings.stopped_at`, false
    /// clears it; the other follow-up settings are kept. Answers the quote.
    Response setFollowUpsStopped(
        const Session &session, const QString &quoteId, const Request &request);
    /// Adds an entry to the quote's history, as the member of the session.
    void log(const Session &session, std::int64_t quoteId, const char *action, const Json &comment,
        const std::string &label = {}, Json metadata = nullptr);
    /// The member whose entry of `action` ("submitted", "sent") is the quote's latest; empty
    /// when nobody's is.
    std::string memberWhoLast(std::int64_t companyId, std::int64_t quoteId, const char *action);

private:
    /// The member who last submitted the quote for approval; empty when nobody did.
    std::string submitterOf(std::int64_t companyId, std::int64_t quoteId);

    void supersede(const Session &session, const Json &previous, std::int64_t quoteId,
        const Json &body, double netPaid, double newTotal);
    Json update(std::int64_t companyId, std::int64_t quoteId, const Json &changes);

    Database &_db;
    Records &_records;
    StageAutomation &_automation;
};

} // namespace backend
