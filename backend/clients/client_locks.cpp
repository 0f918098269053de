/*
 * Keeps a locked client from gaining records, whether by a new record or by moving a stored one.
 * Both checks take the client's id from the body, JSON or multipart, and pass it to
 * refuseLocked(), which throws when the client is locked. A normal return lets the request go on.
 */
#include "backend/clients/client_locks.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The plain fields of a multipart form, enough to see which client a new record names.
Json formFields(const QList<FormPart> &parts)
{
    Json fields = Json::object();
    for (const FormPart &part : parts) {
        if (!part.fileName)
            fields[part.name.toStdString()] = part.data.toStdString();
    }
    return fields;
}

} // namespace

void ClientLocks::checkNewRecord(const Session &session, const Request &request)
{
    if (!session.companyId)
        return;
    const Json body = request.form ? formFields(*request.form) : parseObjectBody(request.body);
    std::optional<std::int64_t> clientId = idOf(body, "client_id");
    // An order made from a quote is the quote's client's.
    if (!clientId) {
        // The quote is consulted when the body gives no client id of its own.
        if (const auto quoteId = idOf(body, "quote_id")) {
            if (const auto quote = _records.find(scopeOf(*session.companyId, "quotes"), *quoteId))
                clientId = idOf(*quote, "client_id");
        }
    }
    if (clientId)
        refuseLocked(*session.companyId, *clientId);
}

void ClientLocks::checkMove(
    const Session &session, const Request &request, const char *collection, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = request.form ? formFields(*request.form) : parseObjectBody(request.body);
    const std::optional<std::int64_t> clientId = idOf(body, "client_id");
    if (!clientId)
        return;
    const auto stored = _records.find(scopeOf(companyId, collection), id);
    // A stored record without a client differs from any named one, so giving it a locked client is
    // refused too. A record that is not found passes.
    if (stored && idOf(*stored, "client_id") != clientId)
        refuseLocked(companyId, *clientId);
}

void ClientLocks::refuseLocked(std::int64_t companyId, std::int64_t clientId)
{
    const auto client = _records.find(scopeOf(companyId, "clients"), clientId);
    // An unknown client passes here: this check answers for locks and not for existence.
    if (client && client->value("is_locked", false) == true)
        throw ApiError(422, "client_locked",
            "This client is locked: it gets no new projects, quotes or orders.");
}

} // namespace backend
