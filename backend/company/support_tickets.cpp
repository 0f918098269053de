/*
 * Opens a support ticket from a JSON body or from a form with files. A form's text parts are first
 * checked against the ticket shape, then the body is read into one set of fields, the two choices
 * get their defaults or are refused, and a number is drawn just before the insert. Failures of
 * subject, category and priority gather in one reader and are answered together.
 */
#include "backend/company/support_tickets.h"

#include "backend/company/company_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"

#include <set>

namespace backend {

namespace {

constexpr DocumentKind kTicketNumbers { "support/tickets", "TKT-", 5, "ticket_number_start" };

const std::set<std::string> kCategories { "technical", "billing", "feature_request", "bug_report",
    "account", "general", "other" };
const std::set<std::string> kPriorities { "low", "medium", "high", "urgent" };

// The choice under `key`, `fallback` when absent; a value outside `allowed` is refused.
void readChoice(FieldReader &reader, Json &fields, const char *key,
    const std::set<std::string> &allowed, const char *fallback)
{
    if (!fields.contains(key) || fields[key].is_null()) {
        fields[key] = fallback;
        return;
    }
    // A value that is not text, such as 5, is refused like an unknown word. The failure is only
    // noted here; create throws after the other fields are read.
    if (!fields[key].is_string() || !allowed.contains(fields[key].get<std::string>()))
        reader.fail(key, std::string("The ") + key + " is not one of the known values.");
}

// The text parts of a form, which are the members a JSON body would bring; the files come along
// as attachments.
Json textPartsOf(const QList<FormPart> &parts)
{
    Json texts = Json::object();
    for (const FormPart &part : parts) {
        // File parts and `_method` stay out, so the shape check sees ticket fields only. Of two
        // parts with one name the later wins.
        if (!part.fileName && part.name != u"_method")
            texts[toStd(part.name)] = part.data.toStdString();
    }
    return texts;
}

} // namespace

Response SupportTickets::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    if (request.form)
        supportTicketBody().checkFields(textPartsOf(*request.form));
    Json fields = _resources.readBody(request, companyId, kTicketNumbers.collection);
    FieldReader reader(fields);
    reader.requiredText("subject");
    readChoice(reader, fields, "category", kCategories, "general");
    readChoice(reader, fields, "priority", kPriorities, "medium");
    reader.throwIfFailed();

    // Drawn after throwIfFailed, so a ticket refused above uses up no number.
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kTicketNumbers);
    // Set after the body is read, over whatever it brought under these keys, so a client cannot
    // choose its own number or status.
    fields["ticket_number"] = number.text;
    fields["sequence_number"] = number.sequence;
    fields["status"] = "open";
    fields["messages_count"] = 0;
    fields["attachments_count"] = 0;
    return Response::ok(
        _records.insert(scopeOf(companyId, kTicketNumbers.collection), fields), 201);
}

} // namespace backend
