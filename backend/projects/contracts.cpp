/*
 * Generates, mails, lists and updates a project's contracts, which are kept as JSON records.
 * `create` fills a template into a stored draft; `send` mails that stored HTML, marks the contract
 * as sent and fires the stage automation on a first send. `update` hands the write to the generic
 * resource handler and compares the status before and after it to notice a signing. Where an
 * answer built here shows a contract, `withClient` adds the client's present name and e-mail
 * without storing them.
 */
#include "backend/projects/contracts.h"

#include "backend/server/clock.h"
#include "backend/server/company_documents.h"

#include "backend/messaging/template_fill.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/projects/stage_automation.h"
#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr DocumentKind kContractNumbers { "contracts", "CTR-", 4, "contract_number_start" };

RecordScope contractsOf(std::int64_t companyId)
{
    return scopeOf(companyId, "contracts");
}

/// The record the body's `key` names in the company's `collection`; refuses anything else.
Json linkedRecord(Records &records, std::int64_t companyId, const Json &body, const char *key,
    const char *collection)
{
    // A missing id and an id that finds no record in this company's collection end in the same
    // refusal, reported against `key`.
    const auto id = backend::idOf(body, key);
    const auto found = id ? records.find(scopeOf(companyId, collection), *id) : std::nullopt;
    if (!found)
        throw refusal(key, std::string("The ") + key + " does not name a record of the company.");
    return *found;
}

ApiError outOfOrder(const std::string &message)
{
    return ApiError(422, "invalid_state", message);
}

std::string trimmed(const std::string &text)
{
    return toStd(fromStd(text).trimmed());
}

} // namespace

Response Contracts::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(withClient(companyId, requireRecord(_records, contractsOf(companyId), id)));
}

Response Contracts::create(std::int64_t companyId, const Request &request)
{
    // Template and project are both resolved before `make` runs, so a request refused for either
    // one draws no contract number.
    const Json body = parseObjectBody(request.body);
    const Json templ
        = linkedRecord(_records, companyId, body, "contract_template_id", "contract-templates");
    const Json project = linkedRecord(_records, companyId, body, "project_id", "projects");
    return Response::ok(withClient(companyId, make(companyId, templ, project)), 201);
}

Json Contracts::make(std::int64_t companyId, const Json &templ, const Json &project)
{
    TemplateFill fill(_db, _records);
    FillSource source;
    source.project = project;
    source.client = clientOf(_records, companyId, project);
    source.quote = latestQuote(_records, companyId, recordId(project));
    // The number is drawn before the text is filled, because the template itself may quote it as
    // `contract_number`.
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kContractNumbers);
    source.given["contract_number"] = number.text;
    source.given["contract_title"] = textOf(templ, "name");
    // Every value comes from what users typed, so it is escaped before it joins the HTML.
    const std::string html = fill.fill(companyId, kContractDocument, {}, textOf(templ, "body_html"),
                                     source, companyReader(_db, companyId))
                                 .html;
    // The filled HTML is stored rather than the template alone, so later edits to the template,
    // client or quote leave this contract's text as it was. A template without a `name` member
    // gives the title "Contract".
    return _records.insert(contractsOf(companyId),
        Json { { "project_id", project["id"] }, { "client_id", textOrNull(project, "client_id") },
            { "contract_template_id", templ["id"] }, { "number", number.text },
            { "sequence_number", number.sequence },
            { "title", templ.value("name", Json("Contract")) }, { "body_html", html },
            { "status", "draft" }, { "has_signed_pdf", false } });
}

void Contracts::mail(std::int64_t companyId, const Json &contract, const std::string &recipient,
    const Json &chosen, const std::string &senderEmail)
{
    TemplateFill fill(_db, _records);
    FillSource source;
    source.contract = contract;
    source.project = fill.linked(companyId, contract, "project_id", "projects");
    source.client = fill.clientOfRecord(companyId, contract);
    const FilledTemplate filled = fill.workflowMail(
        companyId, "contract_sent", source, fill.clientReader(companyId, source), chosen);
    // The contract's HTML is appended as stored: `make` escaped its values while filling them, and
    // escaping it again would show its tags as text.
    _outbox.send(companyId,
        OutgoingMail { .type = "contract",
            .recipient = recipient,
            .subject = filled.subject,
            .body = filled.html + "<hr>" + textOf(contract, "body_html"),
            .projectId = textOrNull(contract, "project_id"),
            .clientId = textOrNull(contract, "client_id"),
            .senderEmail = senderEmail,
            .replyToMode = filled.replyToMode,
            .replyToEmail = filled.replyToEmail });
}

Response Contracts::ofProject(std::int64_t companyId, std::int64_t projectId)
{
    // Checked first, so an unknown project is refused instead of looking like one that has no
    // contracts.
    requireRecord(_records, scopeOf(companyId, "projects"), projectId);
    Json listed = Json::array();
    for (Json &contract :
        recordsWhere(_records, contractsOf(companyId), "project_id", std::to_string(projectId)))
        listed.push_back(withClient(companyId, std::move(contract)));
    return Response::ok(std::move(listed));
}

Response Contracts::send(
    const Session &session, std::int64_t id, const Request &request, bool again)
{
    const std::int64_t companyId = requireCompany(session);
    const Json contract
        = withClient(companyId, requireRecord(_records, contractsOf(companyId), id));
    const std::string status = textOf(contract, "status");
    // A contract stored without a status counts as a draft. One that is "viewed" fails here on a
    // plain send but passes the resend check below.
    if (!again && status != "draft" && !status.empty())
        throw outOfOrder("Only a draft contract can be sent; resend it instead.");
    if (again && status != "sent" && status != "viewed")
        throw outOfOrder("Only a sent contract can be resent.");
    // A blank body is valid and stands for no choices: the recipient then comes from the client
    // record and the template slug stays empty.
    const Json body
        = request.body.trimmed().isEmpty() ? Json::object() : parseObjectBody(request.body);
    std::string recipient = trimmed(body.is_object() ? textOf(body, "email") : std::string());
    // Indexing a const Json needs the member to exist; `withClient` sets `client` in either case,
    // to null when no client is found.
    if (recipient.empty() && contract["client"].is_object())
        recipient = trimmed(textOf(contract["client"], "email"));
    // This also catches an empty recipient, which holds no @ either.
    if (recipient.find('@') == std::string::npos)
        throw refusal("email", "Give an e-mail address to send the contract to.");
    const Json chosen = TemplateFill(_db, _records)
                            .chosenWorkflowTemplate(companyId,
                                body.is_object() ? textOf(body, "template_slug") : std::string(),
                                "template_slug");
    const std::optional<Person> sender = findPerson(_db, session.userId);
    // Mailing comes before the status write: if it throws, the contract keeps its old status and
    // the same call can be repeated.
    mail(companyId, contract, recipient, chosen, sender ? sender->email : std::string());
    // A resend also lands on "sent", so a "viewed" contract goes back to "sent" with a new
    // `sent_at`. The dereference relies on the record having been found above.
    const Json changed = *_records.update(
        contractsOf(companyId), id, Json { { "status", "sent" }, { "sent_at", nowText() } });
    if (!again)
        _automation.onEvent(&session, companyId, idOf(changed, "project_id"), "contract_sent");
    return Response::ok(withClient(companyId, changed));
}

Response Contracts::signedPdf(std::int64_t companyId, std::int64_t id)
{
    const Json contract = requireRecord(_records, contractsOf(companyId), id);
    // Both marks are needed: a contract with the flag set but no signing time still answers not
    // found.
    if (!flagOf(contract, "has_signed_pdf") || textOf(contract, "signed_at").empty())
        throw ApiError::notFound();
    QStringList lines;
    // Empty members are skipped, so a contract lacking only the signer's name gives three lines,
    // not a blank one in the middle.
    for (const char *key : { "number", "title", "signed_by_name", "signed_at" }) {
        if (const std::string text = textOf(contract, key); !text.empty())
            lines.append(fromStd(text));
    }
    Response response;
    response.raw = jobHeaderPdf(lines);
    response.rawType = "application/pdf";
    return response;
}

Response Contracts::update(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope scope = contractsOf(companyId);
    // Read before the write, since the old status is gone afterwards and an edit to an already
    // signed contract would look like a new signing.
    const bool wasSigned = textOf(requireRecord(_records, scope, id), "status") == "signed";
    Response response = _resources.handle(session, request, request.segments);
    if (wasSigned || response.status >= 300)
        return response;
    // The stored record decides, not the request body, so the event fires only when the write
    // really left the contract signed.
    const std::optional<Json> contract = _records.find(scope, id);
    if (contract && textOf(*contract, "status") == "signed")
        _automation.onEvent(&session, companyId, idOf(*contract, "project_id"), "contract_signed");
    return response;
}

Json Contracts::withClient(std::int64_t companyId, Json contract)
{
    // `contract` is a copy, so the added member does not reach the stored record. It stays null
    // when the contract names no client or names one that is not found.
    contract["client"] = nullptr;
    if (const auto clientId = idOf(contract, "client_id")) {
        if (const auto client = _records.find(scopeOf(companyId, "clients"), *clientId))
            contract["client"]
                = Json { { "id", (*client)["id"] }, { "name", textOrNull(*client, "name") },
                      { "email", textOrNull(*client, "email") } };
    }
    return contract;
}

} // namespace backend
