#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class Resources;
class StageAutomation;
struct Session;

/// A project's contracts: generated from one of the company's contract templates, whose
/// variables are filled with the project's, client's, quote's and company's values, escaped;
/// sent and resent to the client through the outbox with the company's contract_sent template.
/// Signing happens on the client's side, which this stand-in does not serve: a contract is signed,
/// and holds a signed PDF, when a change stores it so.
class Contracts {
public:
    Contracts(Database &db, Records &records, Resources &resources, Outbox &outbox,
        StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _resources(resources)
        , _outbox(outbox)
        , _automation(automation)
    { }

    /// GET /projects/{id}/contracts.
    Response ofProject(std::int64_t companyId, std::int64_t projectId);
    /// POST /contracts and GET /contracts/{id}.
    Response create(std::int64_t companyId, const Request &request);
    Response show(std::int64_t companyId, std::int64_t id);
    /// POST /contracts/{id}/send, or /resend when `again`, and GET /contracts/{id}/signed-pdf.
    /// The first send runs the company's contract_sent transition for the contract's project.
    Response send(const Session &session, std::int64_t id, const Request &request, bool again);
    Response signedPdf(std::int64_t companyId, std::int64_t id);
    /// PUT /contracts/{id}: stores the given members; the change that makes the contract
    /// "signed" runs the company's contract_signed transition for its project.
    Response update(const Session &session, std::int64_t id, const Request &request);

    /// A new draft contract of `project` from the contract template `templ`; gives it stored.
    Json make(std::int64_t companyId, const Json &templ, const Json &project);
    /// Mails `contract` (with its client) to `recipient`: the template the sender chose
    /// (`chosen`, when not null), else the company's contract_sent template, else the default
    /// one, filled for it in the client's language, the contract below. `senderEmail` is the
    /// member who sends it by hand (empty for an automatic mail): where a reply-to rule of
    /// "sender" sends the client's answers.
    void mail(std::int64_t companyId, const Json &contract, const std::string &recipient,
        const Json &chosen = nullptr, const std::string &senderEmail = {});

private:
    /// The stored contract with its client's `name` and `email` as they are now.
    Json withClient(std::int64_t companyId, Json contract);

    Database &_db;
    Records &_records;
    Resources &_resources;
    Outbox &_outbox;
    StageAutomation &_automation;
};

} // namespace backend
