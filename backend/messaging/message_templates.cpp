/*
 * Keeps a company's message templates and sends mails made from them. One set of methods serves
 * e-mails, text messages and documents; a TemplateKind tells them which collection to use and
 * which fields hold the text. Writes from a request pass through `templateFaults` before they are
 * stored, and variables that cannot be filled are an error for documents but only a warning for
 * templates tied to an event. Previews and sent mails take their text from the shared `_fill`, and
 * a sent mail goes on to `_outbox`.
 */
#include "backend/messaging/message_templates.h"

#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/client_contacts.h"
#include "backend/team/people.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A missing member and one that is no text both read as empty, so a number given as a name counts
// as no name.
std::string memberText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool isBlankText(const std::string &value)
{
    return QString::fromStdString(value).trimmed().isEmpty();
}

bool isMailAddress(const std::string &value)
{
    const auto at = value.find('@');
    return at != std::string::npos && at > 0 && at + 1 < value.size()
        && value.find('.', at) != std::string::npos
        && value.find_first_of(" \t\r\n<>,;") == std::string::npos;
}

// The body of a workflow e-mail as stored: the client writes `body_html`, older records `body`.
std::string emailBody(const Json &fields)
{
    const std::string html = memberText(fields, "body_html");
    return html.empty() ? memberText(fields, "body") : html;
}

// A default template as the kind stores it, a system one placed at `sortOrder`.
Json fieldsOf(const TemplateKind &kind, const Json &given, std::int64_t sortOrder)
{
    // `given` is const, so reading a member does not create it: a default must hold each member
    // read here for its kind.
    Json fields { { "name", given["name"] } };
    if (kind.body == TemplateKind::Body::email) {
        fields["subject"] = given["subject"];
        fields["body_html"] = given["body_html"];
    } else {
        fields["body"] = given["body"];
    }
    fields["trigger_event"] = given["trigger_event"];
    fields["is_active"] = true;
    fields["is_system"] = true;
    fields["sort_order"] = sortOrder;
    return fields;
}

// The default templates of the kind in the company's language.
std::vector<Json> defaultsOf(const TemplateKind &kind, MailLanguage language)
{
    std::vector<Json> templates;
    // Defaults belong to trigger events, so a kind without them has none.
    if (!kind.triggered())
        return templates;
    for (const std::string &event :
        TemplateFill::seededEvents(kind.body == TemplateKind::Body::email))
        templates.push_back(TemplateFill::defaultTemplate(event, language));
    return templates;
}

std::vector<Json> allOf(Records &records, std::int64_t companyId, const TemplateKind &kind)
{
    return records.list({ companyId, kind.collection, std::nullopt }, wholeCollection()).items;
}

// A slug made of the name ("Quote sent (Copy)" gives "quote-sent-copy"), unique among `stored`.
std::string uniqueSlug(const std::string &name, const std::vector<Json> &stored)
{
    QString base;
    // A run of other characters becomes a single dash and none is put at the start. Letters
    // outside ASCII count as such characters: "Café menu" gives "caf-menu".
    for (const QChar c : QString::fromStdString(name).toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            base += c;
        else if (!base.isEmpty() && !base.endsWith(u'-'))
            base += u'-';
    }
    while (base.endsWith(u'-'))
        base.chop(1);
    // A name with no ASCII letter or digit leaves nothing to build on.
    if (base.isEmpty())
        base = u"template"_s;
    const auto taken = [&stored](const std::string &slug) {
        return std::any_of(stored.begin(), stored.end(),
            [&slug](const Json &entry) { return memberText(entry, "slug") == slug; });
    };
    // The numbering starts at 2: with "quote-sent" and "quote-sent-2" stored, the next is
    // "quote-sent-3". The slug is never empty, so entries without one cannot match it.
    std::string slug = base.toStdString();
    for (int next = 2; taken(slug); ++next)
        slug = base.toStdString() + '-' + std::to_string(next);
    return slug;
}

} // namespace

const TemplateKind &TemplateKind::workflowEmail()
{
    // One shared object for the kind, built on first use. Stored templates are found by the
    // collection name, so a new name would no longer reach them.
    static const TemplateKind kind { "workflow-email-templates", Body::email };
    return kind;
}

const TemplateKind &TemplateKind::sms()
{
    static const TemplateKind kind { "sms-templates", Body::text };
    return kind;
}

const TemplateKind &TemplateKind::contract()
{
    static const TemplateKind kind { "contract-templates", Body::document };
    return kind;
}

const TemplateKind &TemplateKind::installSignOff()
{
    static const TemplateKind kind { "install-sign-off-templates", Body::document };
    return kind;
}

// Finds the variables that the template's event or document does not fill and files each under the
// field it stands in. `templateFaults` turns the result into errors for documents,
// `withVariableWarnings` into warnings for the rest.
FieldErrors variableFaults(const TemplateKind &kind, const Json &fields)
{
    FieldErrors faults;
    const auto check = [&](const char *key, const std::string &text) {
        for (const std::string &name : TemplateFill::unknownVariables(text, kind.useOf(fields)))
            faults.emplace_back(key, "{{" + name + "}} is not a variable of this template.");
    };
    // What can be filled depends on the event, so with an unknown one nothing can be judged;
    // `templateFaults` reports the event itself.
    if (kind.triggered() && !TemplateFill::isTriggerEvent(memberText(fields, "trigger_event")))
        return faults;
    switch (kind.body) {
    case TemplateKind::Body::email:
        check("subject", memberText(fields, "subject"));
        // The fault is filed under `body_html` even when the text came from an older record's
        // `body`.
        check("body_html", emailBody(fields));
        break;
    case TemplateKind::Body::text:
        check("body", memberText(fields, "body"));
        break;
    case TemplateKind::Body::document:
        check("body_html", memberText(fields, "body_html"));
        break;
    }
    return faults;
}

namespace {

// The reply of a written e-mail or text message, with what of it no mail of its event fills:
// the editor lets any event be chosen, so such a template is kept, and said to stay as written.
Response withVariableWarnings(Response response, const TemplateKind &kind, const Json &fields)
{
    // A document with unknown variables has already been refused by `templateFaults`.
    if (!kind.triggered())
        return response;
    Json warnings = Json::object();
    // The first push turns the missing member into an array, so two unknown variables in one body
    // give two texts under the same key.
    for (const auto &[key, message] : variableFaults(kind, fields))
        warnings[key].push_back(message + " It reaches the client as written.");
    if (!warnings.empty())
        response.body["warnings"] = warnings;
    return response;
}

} // namespace

// Names what a template is filled for, which decides the variables it may use. A document's answer
// comes from its collection alone, whatever `fields` holds.
std::string TemplateKind::useOf(const Json &fields) const
{
    if (triggered())
        return memberText(fields, "trigger_event");
    return collection == contract().collection ? kContractDocument : kSignOffDocument;
}

// Gathers the faults instead of stopping at the first, so one reply can name each field to mend.
// It expects the whole template, so `change` has to merge before calling it.
FieldErrors templateFaults(const TemplateKind &kind, const Json &fields)
{
    FieldErrors faults;
    if (isBlankText(memberText(fields, "name")))
        faults.emplace_back("name", "The template needs a name.");
    switch (kind.body) {
    case TemplateKind::Body::email:
        if (isBlankText(memberText(fields, "subject")))
            faults.emplace_back("subject", "The e-mail needs a subject.");
        if (isBlankText(emailBody(fields)))
            faults.emplace_back("body_html", "The e-mail needs a body.");
        break;
    case TemplateKind::Body::text:
        if (isBlankText(memberText(fields, "body")))
            faults.emplace_back("body", "The message needs a text.");
        break;
    case TemplateKind::Body::document:
        if (isBlankText(memberText(fields, "body_html")))
            faults.emplace_back("body_html", "The template needs a body.");
        break;
    }
    const bool knownEvent = TemplateFill::isTriggerEvent(memberText(fields, "trigger_event"));
    if (kind.triggered() && !knownEvent)
        faults.emplace_back("trigger_event", "Choose one of the trigger events.");
    // A document's variable that none fills would reach the client as written.
    if (!kind.triggered()) {
        const FieldErrors unknown = variableFaults(kind, fields);
        faults.insert(faults.end(), unknown.begin(), unknown.end());
    }
    // The reply-to address matters only in "custom" mode; with another mode it is not checked.
    if (memberText(fields, "reply_to_mode") == "custom"
        && !isMailAddress(memberText(fields, "reply_to_email")))
        faults.emplace_back("reply_to_email", "A custom reply-to needs a valid e-mail address.");
    return faults;
}

Json MessageTemplates::requireTemplate(
    std::int64_t companyId, const TemplateKind &kind, std::int64_t id)
{
    auto found = _records.find({ companyId, kind.collection, std::nullopt }, id);
    if (!found)
        throw ApiError::notFound();
    // The record sits inside `found`, so it would be copied without the explicit move.
    return std::move(*found);
}

std::int64_t MessageTemplates::nextSortOrder(std::int64_t companyId, const TemplateKind &kind)
{
    // Starting from 0 gives the first template order 1. Stored orders 3 and 7 give 8, and an order
    // that is no integer is passed over.
    std::int64_t highest = 0;
    for (const Json &stored : allOf(_records, companyId, kind)) {
        const auto order = stored.find("sort_order");
        if (order != stored.end() && order->is_number_integer())
            highest = std::max(highest, order->get<std::int64_t>());
    }
    return highest + 1;
}

Response MessageTemplates::list(const Session &session, const TemplateKind &kind)
{
    return Response::ok(Json(_fill.inListOrder(requireCompany(session), kind.collection)));
}

Response MessageTemplates::show(const Session &session, const TemplateKind &kind, std::int64_t id)
{
    return Response::ok(requireTemplate(requireCompany(session), kind, id));
}

Response MessageTemplates::create(
    const Session &session, const TemplateKind &kind, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = parseObjectBody(request.body);
    // Checked before anything is filled in, so the faults speak of what was sent.
    if (const FieldErrors faults = templateFaults(kind, fields); !faults.empty())
        throw ApiError::validation(faults);
    if (!fields.contains("is_active"))
        fields["is_active"] = true;
    // Set whatever the request says: `seedDefaults` takes a stored system template as the sign
    // that the defaults are there.
    fields["is_system"] = false;
    if (!fields.contains("sort_order"))
        fields["sort_order"] = nextSortOrder(companyId, kind);
    // A slug that was sent is kept as it is; only a blank or missing one is made from the name.
    if (isBlankText(memberText(fields, "slug")))
        fields["slug"] = uniqueSlug(memberText(fields, "name"), allOf(_records, companyId, kind));
    // Unknown variables of an event template do not stop the insert; the reply carries them as
    // warnings.
    return withVariableWarnings(
        Response::ok(_records.insert({ companyId, kind.collection, std::nullopt }, fields), 201),
        kind, fields);
}

Response MessageTemplates::change(
    const Session &session, const TemplateKind &kind, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json stored = requireTemplate(companyId, kind, id);
    const Json changes = parseObjectBody(request.body);
    // The template as it would be stored: what is given over what was kept.
    for (const auto &[key, value] : changes.items())
        stored[key] = value;
    // Checking the merged template lets a change of `is_active` alone pass without a name, while a
    // name set to null or blanks is refused.
    if (const FieldErrors faults = templateFaults(kind, stored); !faults.empty())
        throw ApiError::validation(faults);
    // Only the changes are written, but the warnings look at the merged template, as a new event
    // can make an untouched body's variables unknown.
    return withVariableWarnings(
        Response::ok(*_records.update({ companyId, kind.collection, std::nullopt }, id, changes)),
        kind, stored);
}

Response MessageTemplates::remove(const Session &session, const TemplateKind &kind, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    // Called for its not-found error alone, which must come before the removal.
    requireTemplate(companyId, kind, id);
    _records.remove({ companyId, kind.collection, std::nullopt }, id, session.userId);
    return Response::message(u"Template deleted."_s);
}

Response MessageTemplates::duplicate(
    const Session &session, const TemplateKind &kind, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    Json copy = requireTemplate(companyId, kind, id);
    // These members belong to the original record, not to the copy about to be inserted.
    for (const char *key : { "id", "company_id", "created_at", "updated_at" })
        copy.erase(key);
    copy["name"] = memberText(copy, "name") + " (Copy)";
    // A copy of a default is the company's own template and must not count as a seeded one.
    copy["is_system"] = false;
    copy["sort_order"] = nextSortOrder(companyId, kind);
    // Made after the new name is set, as it is derived from it: the first copy of "Quote sent"
    // gets "quote-sent-copy", the second "quote-sent-copy-2".
    copy["slug"] = uniqueSlug(memberText(copy, "name"), allOf(_records, companyId, kind));
    return Response::ok(_records.insert({ companyId, kind.collection, std::nullopt }, copy), 201);
}

void MessageTemplates::insertDefaults(std::int64_t companyId, const TemplateKind &kind)
{
    // Read once and counted up from there: with 4 as the highest stored order, the defaults get 5,
    // 6, 7 and so on, in the order of their events.
    std::int64_t order = nextSortOrder(companyId, kind);
    for (const Json &given : defaultsOf(kind, companyReader(_db, companyId).language)) {
        Json fields = fieldsOf(kind, given, order++);
        // The collection is read again for each default, so the slug also steers clear of the ones
        // inserted just before.
        fields["slug"] = uniqueSlug(memberText(given, "name"), allOf(_records, companyId, kind));
        _records.insert({ companyId, kind.collection, std::nullopt }, fields);
    }
}

Response MessageTemplates::seedDefaults(const Session &session, const TemplateKind &kind)
{
    const std::int64_t companyId = requireCompany(session);
    const std::vector<Json> stored = allOf(_records, companyId, kind);
    // One stored system template is enough to leave the collection alone, so a second call adds no
    // second set, nor does it bring back single defaults that were deleted.
    const bool seeded = std::any_of(stored.begin(), stored.end(),
        [](const Json &entry) { return entry.value("is_system", false) == true; });
    if (seeded)
        return Response::ok(Json { { "created", 0 } });
    insertDefaults(companyId, kind);
    // There is one default for each event in any language, so the English list serves for the
    // count.
    return Response::ok(Json { { "created", defaultsOf(kind, MailLanguage::english).size() } });
}

Response MessageTemplates::restoreDefaults(const Session &session, const TemplateKind &kind)
{
    const std::int64_t companyId = requireCompany(session);
    // The company's own templates go too, not just the system ones. The loop runs over a list read
    // beforehand, so removing records does not disturb it.
    for (const Json &stored : allOf(_records, companyId, kind)) {
        // A record whose id cannot be read as a number stays where it is.
        const auto id = parseId(QString::fromStdString(idText(stored["id"])));
        if (id)
            _records.remove({ companyId, kind.collection, std::nullopt }, *id, session.userId);
    }
    // This has to follow the removal: orders and slugs are worked out from what is stored, and
    // templates inserted earlier would have been removed with the rest.
    insertDefaults(companyId, kind);
    return Response::ok(Json { { "created", defaultsOf(kind, MailLanguage::english).size() } });
}

Response MessageTemplates::triggerEvents(const Session &session)
{
    return Response::ok(_fill.triggerEvents(requireCompany(session)));
}

Response MessageTemplates::variables(const Session &session, const TemplateKind &kind)
{
    return Response::ok(
        _fill.documentVariables(requireCompany(session), kind.useOf(Json::object())));
}

// Fills the text as typed in the editor with sample values, in the company's language. Nothing is
// stored, and the template need not have been saved.
Response MessageTemplates::preview(
    const Session &session, const TemplateKind &kind, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const FillSource sample = _fill.sampleSource(companyId);
    const MailReader reader = companyReader(_db, companyId);
    const std::string use = kind.useOf(body);
    switch (kind.body) {
    case TemplateKind::Body::email: {
        const FilledTemplate filled = _fill.fill(companyId, use, memberText(body, "subject"),
            memberText(body, "body_html"), sample, reader);
        return Response::ok(Json { { "subject", filled.subject }, { "body_html", filled.html } });
    }
    // The text travels in the subject's place and is read back from there, with the HTML left
    // empty.
    case TemplateKind::Body::text:
        // A text message is no HTML: its values go in as they are.
        return Response::ok(Json { { "body",
            _fill.fill(companyId, use, memberText(body, "body"), {}, sample, reader).subject } });
    case TemplateKind::Body::document:
        break;
    }
    return Response::ok(Json { { "html",
        _fill.fill(companyId, use, {}, memberText(body, "body_html"), sample, reader).html } });
}

// Sends one stored workflow e-mail to an address typed by the user. The address is matched to a
// client first, because the client supplies both values for the variables and the locale the mail
// is written in.
Response MessageTemplates::send(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json stored = requireTemplate(companyId, TemplateKind::workflowEmail(), id);
    const Json body = parseObjectBody(request.body);
    const std::string recipient = memberText(body, "recipient_email");
    // Checked before the lookup and the sending, so a refused address leaves no log entry.
    if (!isMailAddress(recipient))
        throw ApiError::validation({ { "recipient_email", "The address is not valid." } });
    // The client the address belongs to, when it is one of the company's.
    FillSource source;
    ListQuery byAddress;
    // If several clients share the address, the first one listed is used.
    byAddress.equals = { { "email", recipient } };
    byAddress.limit = 1;
    const std::vector<Json> clients
        = _records.list({ companyId, "clients", std::nullopt }, byAddress).items;
    // A sender who may not see clients fills in none of their details.
    if (!clients.empty())
        source.client
            = seesClientContacts(session) ? clients.front() : clientNameOnly(clients.front());
    // Values typed for this mail are handed over apart from the client's record, so they are there
    // even when no client matches.
    source.given["recipient_email"] = recipient;
    source.given["recipient_name"] = memberText(body, "recipient_name");
    source.given["custom_message"] = memberText(body, "custom_message");
    // Without a client the reader falls back to the company's locale.
    FilledTemplate filled = _fill.fillTemplate(companyId, memberText(stored, "trigger_event"),
        stored, source, readerOf(_db, companyId, source.client));
    // The message typed when sending goes out whether or not the template places it.
    const std::string message = memberText(body, "custom_message");
    // The stored body is searched, as the filled one no longer shows the placeholder. A
    // placeholder in the subject alone does not count, so the message is then added to the body as
    // well. It is typed as plain text and has to be escaped to stand in HTML: "<" becomes "&lt;".
    if (!isBlankText(message) && emailBody(stored).find("{{custom_message}}") == std::string::npos)
        filled.html += "<p>" + escapeHtml(message) + "</p>";
    // The sender's account may not be found; the mail then goes on with an empty sender address.
    const std::optional<Person> sender = findPerson(_db, session.userId);
    Json entry = _outbox.send(companyId,
        OutgoingMail { .type = "template",
            .recipient = recipient,
            .subject = filled.subject,
            .body = filled.html,
            .projectId = nullptr,
            .clientId = source.client.is_object() ? source.client["id"] : Json(),
            .metadata = Json { { "template_id", stored["id"] } },
            .senderEmail = sender ? sender->email : std::string(),
            .replyToMode = filled.replyToMode,
            .replyToEmail = filled.replyToEmail });
    Response response = Response::ok(std::move(entry), 201);
    response.body["message"] = _outbox.sentNotice(companyId);
    return response;
}

} // namespace backend
