#include "backend/messaging/message_templates.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kTemplateNotDelivered
    = "The local backend delivers no mail: the message was written to its log and to the "
      "e-mail log only.";

using VariableTexts = std::vector<std::pair<std::string, std::string>>;

// The variables of every triggered message: the company, the year and the client.
const VariableTexts &commonVariables()
{
    static const VariableTexts variables {
        { "company_name", "The company's name" },
        { "company_phone", "The company's phone number" },
        { "company_email", "The company's e-mail address" },
        { "current_year", "The current year" },
        { "client_name", "The client's full name" },
        { "client_first_name", "The client's first name" },
        { "client_email", "The client's e-mail address" },
    };
    return variables;
}

const VariableTexts kProject { { "project_name", "The project's name" },
    { "project_code", "The project's code" } };
const VariableTexts kQuote { { "quote_number", "The quote's number" },
    { "quote_total", "The quote's total" }, { "quote_link", "The link to the quote" } };
const VariableTexts kInvoice { { "invoice_number", "The invoice's number" },
    { "invoice_total", "The invoice's total" }, { "invoice_link", "The link to pay the invoice" },
    { "due_date", "The invoice's due date" } };
const VariableTexts kContract { { "contract_name", "The contract's name" },
    { "contract_link", "The link to sign the contract" } };

// The trigger events a template may be sent on, each with the variables of its own.
const std::vector<std::pair<std::string, VariableTexts>> &triggerCatalogue()
{
    static const std::vector<std::pair<std::string, VariableTexts>> events = [] {
        const auto with
            = [](std::initializer_list<const VariableTexts *> parts, VariableTexts own = {}) {
                  VariableTexts all;
                  for (const VariableTexts *part : parts)
                      all.insert(all.end(), part->begin(), part->end());
                  all.insert(all.end(), own.begin(), own.end());
                  return all;
              };
        return std::vector<std::pair<std::string, VariableTexts>> {
            { "stage_changed", with({ &kProject }, { { "stage_name", "The stage now reached" } }) },
            { "quote_sent", with({ &kProject, &kQuote }) },
            { "quote_accepted", with({ &kProject, &kQuote }) },
            { "quote_accepted_internally", with({ &kProject, &kQuote }) },
            { "quote_accepted_by_client", with({ &kProject, &kQuote }) },
            { "quote_rejected", with({ &kProject, &kQuote }) },
            { "quote_follow_up", with({ &kProject, &kQuote }) },
            { "project_created", with({ &kProject }) },
            { "project_completed", with({ &kProject }) },
            { "invoice_sent", with({ &kProject, &kInvoice }) },
            { "payment_received",
                with({ &kInvoice }, { { "payment_amount", "The amount received" } }) },
            { "payment_reminder", with({ &kInvoice }) },
            { "review_request", with({ &kProject }, { { "review_link", "The link to review" } }) },
            { "appointment_reminder",
                with({ &kProject },
                    { { "appointment_date", "The appointment's day" },
                        { "appointment_time", "The appointment's time" } }) },
            { "deadline_reminder",
                with({ &kProject }, { { "deadline_date", "The day the work is due" } }) },
            { "contract_sent", with({ &kProject, &kContract }) },
            { "contract_signed", with({ &kProject, &kContract }) },
            { "contract_reminder", with({ &kProject, &kContract }) },
            { "quote_widget_company_notification",
                with({}, { { "request_details", "What the visitor asked for" } }) },
            { "quote_widget_client_confirmation",
                with({}, { { "request_details", "What the visitor asked for" } }) },
            { "custom",
                with({},
                    { { "recipient_name", "The name of the person written to" },
                        { "custom_message", "The message typed when sending" } }) },
        };
    }();
    return events;
}

const VariableTexts &documentVariables(const TemplateKind &kind)
{
    static const VariableTexts contract { { "client_name", "The client's full name" },
        { "client_email", "The client's e-mail address" },
        { "client_address", "The client's address" }, { "project_name", "The project's name" },
        { "project_code", "The project's code" }, { "quote_number", "The quote's number" },
        { "quote_total", "The quote's total" }, { "company_name", "The company's name" },
        { "company_phone", "The company's phone number" },
        { "contract_date", "The day the contract is made" } };
    // The values an install sign-off is filled with when it is made.
    static const VariableTexts signOff { { "client_name", "The client's full name" },
        { "project_title", "The project's name" }, { "project_code", "The project's code" },
        { "activity_date", "The day of the installation" },
        { "company_name", "The company's name" } };
    return kind.collection == TemplateKind::contract().collection ? contract : signOff;
}

// What a preview puts in place of each variable.
const VariableTexts &sampleValues()
{
    static const VariableTexts values {
        { "company_name", "Harbor & Vine Kitchens" },
        { "company_phone", "(555) 010-0142" },
        { "company_email", "office@harborvine.example" },
        { "current_year", "2026" },
        { "client_name", "Maria Santos" },
        { "client_first_name", "Maria" },
        { "client_email", "maria.santos@example.com" },
        { "client_address", "418 Alder Street, Portland, OR 97205" },
        { "project_name", "Santos kitchen remodel" },
        { "project_title", "Santos kitchen remodel" },
        { "project_code", "P-2041" },
        { "stage_name", "Installation" },
        { "quote_number", "Q-1187" },
        { "quote_total", "$18,437.52" },
        { "quote_link", "https://portal.example/q/1187" },
        { "invoice_number", "INV-0932" },
        { "invoice_total", "$9,218.76" },
        { "invoice_link", "https://portal.example/i/932" },
        { "due_date", "March 14, 2026" },
        { "payment_amount", "$4,609.38" },
        { "review_link", "https://portal.example/review" },
        { "appointment_date", "March 3, 2026" },
        { "appointment_time", "9:30 AM" },
        { "activity_date", "March 3, 2026" },
        { "deadline_date", "March 20, 2026" },
        { "contract_name", "Cabinet installation agreement" },
        { "contract_link", "https://portal.example/c/77" },
        { "contract_date", "February 26, 2026" },
        { "request_details", "Shaker cabinets, 14 linear feet, quartz top" },
        { "recipient_name", "Maria Santos" },
        { "custom_message", "" },
    };
    return values;
}

// Puts each value in place of its {{name}}; `escape` for HTML. A name without a value stays.
std::string withValues(std::string text, const VariableTexts &values, bool escape)
{
    for (const auto &[name, value] : values) {
        const std::string placeholder = "{{" + name + "}}";
        const std::string replacement
            = escape ? QString::fromStdString(value).toHtmlEscaped().toStdString() : value;
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + replacement.size()))
            text.replace(at, placeholder.size(), replacement);
    }
    return text;
}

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

bool isTriggerEvent(const std::string &key)
{
    const auto &events = triggerCatalogue();
    return std::any_of(
        events.begin(), events.end(), [&key](const auto &event) { return event.first == key; });
}

// The body of a workflow e-mail as stored: the client writes `body_html`, older records `body`.
std::string emailBody(const Json &fields)
{
    const std::string html = memberText(fields, "body_html");
    return html.empty() ? memberText(fields, "body") : html;
}

Json variablesObject(const VariableTexts &variables)
{
    Json object = Json::object();
    for (const auto &[name, description] : variables)
        object[name] = description;
    return object;
}

struct DefaultTemplate {
    const char *name;
    const char *triggerEvent;
    const char *subject;
    const char *body;
};

const std::vector<DefaultTemplate> &defaultsOf(const TemplateKind &kind)
{
    static const std::vector<DefaultTemplate> emails {
        { "Stage update", "stage_changed", "Your project {{project_name}} is now in {{stage_name}}",
            "<p>Hello {{client_first_name}},</p><p>Your project <strong>{{project_name}}</strong> "
            "has moved to {{stage_name}}.</p><p>{{company_name}}</p>" },
        { "Quote sent", "quote_sent", "Your quote {{quote_number}} from {{company_name}}",
            "<p>Hello {{client_first_name}},</p><p>Your quote for {{project_name}} comes to "
            "{{quote_total}}. <a href=\"{{quote_link}}\">View the quote</a>.</p>" },
        { "Payment received", "payment_received", "Thank you for your payment",
            "<p>Hello {{client_first_name}},</p><p>We received {{payment_amount}} for invoice "
            "{{invoice_number}}.</p><p>{{company_name}}</p>" },
        { "Quote accepted", "quote_accepted", "{{client_name}} accepted quote {{quote_number}}",
            "<p>{{client_name}} accepted quote {{quote_number}} ({{quote_total}}) for "
            "{{project_name}}.</p>" },
    };
    static const std::vector<DefaultTemplate> texts {
        { "Stage update", "stage_changed", "",
            "Hi {{client_first_name}}, your project {{project_name}} is now in {{stage_name}}. "
            "{{company_name}}" },
        { "Appointment reminder", "appointment_reminder", "",
            "Hi {{client_first_name}}, a reminder of your appointment on {{appointment_date}} at "
            "{{appointment_time}}. {{company_name}}" },
    };
    static const std::vector<DefaultTemplate> none;
    switch (kind.body) {
    case TemplateKind::Body::email:
        return emails;
    case TemplateKind::Body::text:
        return texts;
    case TemplateKind::Body::document:
        break;
    }
    return none;
}

Json fieldsOf(const TemplateKind &kind, const DefaultTemplate &given, std::int64_t sortOrder)
{
    Json fields { { "name", given.name } };
    if (kind.body == TemplateKind::Body::email) {
        fields["subject"] = given.subject;
        fields["body_html"] = given.body;
    } else {
        fields["body"] = given.body;
    }
    fields["trigger_event"] = given.triggerEvent;
    fields["is_active"] = true;
    fields["is_system"] = true;
    fields["sort_order"] = sortOrder;
    return fields;
}

std::vector<Json> allOf(Records &records, std::int64_t companyId, const TemplateKind &kind)
{
    return records.list({ companyId, kind.collection, std::nullopt }, wholeCollection()).items;
}

// A slug made of the name ("Quote sent (Copy)" gives "quote-sent-copy"), unique among `stored`.
std::string uniqueSlug(const std::string &name, const std::vector<Json> &stored)
{
    QString base;
    for (const QChar c : QString::fromStdString(name).toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            base += c;
        else if (!base.isEmpty() && !base.endsWith(u'-'))
            base += u'-';
    }
    while (base.endsWith(u'-'))
        base.chop(1);
    if (base.isEmpty())
        base = u"template"_s;
    const auto taken = [&stored](const std::string &slug) {
        return std::any_of(stored.begin(), stored.end(),
            [&slug](const Json &entry) { return memberText(entry, "slug") == slug; });
    };
    std::string slug = base.toStdString();
    for (int next = 2; taken(slug); ++next)
        slug = base.toStdString() + '-' + std::to_string(next);
    return slug;
}

} // namespace

const TemplateKind &TemplateKind::workflowEmail()
{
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
    if (kind.triggered() && !isTriggerEvent(memberText(fields, "trigger_event")))
        faults.emplace_back("trigger_event", "Choose one of the trigger events.");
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
    return std::move(*found);
}

std::int64_t MessageTemplates::nextSortOrder(std::int64_t companyId, const TemplateKind &kind)
{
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
    std::vector<Json> templates = allOf(_records, requireCompany(session), kind);
    // By the order the company gave, then by age; a template without an order comes first.
    std::stable_sort(templates.begin(), templates.end(), [](const Json &a, const Json &b) {
        return a.value("sort_order", Json(0)).get<std::int64_t>()
            < b.value("sort_order", Json(0)).get<std::int64_t>();
    });
    return Response::ok(Json(templates));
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
    if (const FieldErrors faults = templateFaults(kind, fields); !faults.empty())
        throw ApiError::validation(faults);
    if (!fields.contains("is_active"))
        fields["is_active"] = true;
    fields["is_system"] = false;
    if (!fields.contains("sort_order"))
        fields["sort_order"] = nextSortOrder(companyId, kind);
    if (isBlankText(memberText(fields, "slug")))
        fields["slug"] = uniqueSlug(memberText(fields, "name"), allOf(_records, companyId, kind));
    return Response::ok(_records.insert({ companyId, kind.collection, std::nullopt }, fields), 201);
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
    if (const FieldErrors faults = templateFaults(kind, stored); !faults.empty())
        throw ApiError::validation(faults);
    return Response::ok(
        *_records.update({ companyId, kind.collection, std::nullopt }, id, changes));
}

Response MessageTemplates::remove(const Session &session, const TemplateKind &kind, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    requireTemplate(companyId, kind, id);
    _records.remove({ companyId, kind.collection, std::nullopt }, id, session.userId);
    return Response::message(u"Template deleted."_s);
}

Response MessageTemplates::duplicate(
    const Session &session, const TemplateKind &kind, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    Json copy = requireTemplate(companyId, kind, id);
    for (const char *key : { "id", "company_id", "created_at", "updated_at" })
        copy.erase(key);
    copy["name"] = memberText(copy, "name") + " (Copy)";
    copy["is_system"] = false;
    copy["sort_order"] = nextSortOrder(companyId, kind);
    copy["slug"] = uniqueSlug(memberText(copy, "name"), allOf(_records, companyId, kind));
    return Response::ok(_records.insert({ companyId, kind.collection, std::nullopt }, copy), 201);
}

void MessageTemplates::insertDefaults(std::int64_t companyId, const TemplateKind &kind)
{
    std::int64_t order = nextSortOrder(companyId, kind);
    for (const DefaultTemplate &given : defaultsOf(kind)) {
        Json fields = fieldsOf(kind, given, order++);
        fields["slug"] = uniqueSlug(given.name, allOf(_records, companyId, kind));
        _records.insert({ companyId, kind.collection, std::nullopt }, fields);
    }
}

Response MessageTemplates::seedDefaults(const Session &session, const TemplateKind &kind)
{
    const std::int64_t companyId = requireCompany(session);
    const std::vector<Json> stored = allOf(_records, companyId, kind);
    const bool seeded = std::any_of(stored.begin(), stored.end(),
        [](const Json &entry) { return entry.value("is_system", false) == true; });
    if (seeded)
        return Response::ok(Json { { "created", 0 } });
    insertDefaults(companyId, kind);
    return Response::ok(Json { { "created", defaultsOf(kind).size() } });
}

Response MessageTemplates::restoreDefaults(const Session &session, const TemplateKind &kind)
{
    const std::int64_t companyId = requireCompany(session);
    for (const Json &stored : allOf(_records, companyId, kind)) {
        const auto id = parseId(QString::fromStdString(idText(stored["id"])));
        if (id)
            _records.remove({ companyId, kind.collection, std::nullopt }, *id, session.userId);
    }
    insertDefaults(companyId, kind);
    return Response::ok(Json { { "created", defaultsOf(kind).size() } });
}

Response MessageTemplates::triggerEvents(const TemplateKind &)
{
    Json events = Json::object();
    for (const auto &[event, own] : triggerCatalogue()) {
        VariableTexts all = commonVariables();
        all.insert(all.end(), own.begin(), own.end());
        events[event] = variablesObject(all);
    }
    return Response::ok(events);
}

Response MessageTemplates::variables(const TemplateKind &kind)
{
    return Response::ok(variablesObject(documentVariables(kind)));
}

Response MessageTemplates::preview(const TemplateKind &kind, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    switch (kind.body) {
    case TemplateKind::Body::email:
        return Response::ok(
            Json { { "subject", withValues(memberText(body, "subject"), sampleValues(), false) },
                { "body_html", withValues(memberText(body, "body_html"), sampleValues(), true) } });
    case TemplateKind::Body::text:
        return Response::ok(
            Json { { "body", withValues(memberText(body, "body"), sampleValues(), false) } });
    case TemplateKind::Body::document:
        break;
    }
    return Response::ok(
        Json { { "html", withValues(memberText(body, "body_html"), sampleValues(), true) } });
}

Response MessageTemplates::send(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json stored = requireTemplate(companyId, TemplateKind::workflowEmail(), id);
    const Json body = parseObjectBody(request.body);
    const std::string recipient = memberText(body, "recipient_email");
    if (!isMailAddress(recipient))
        throw ApiError::validation({ { "recipient_email", "The address is not valid." } });
    VariableTexts values = sampleValues();
    // The person and the message given when sending stand before the samples.
    values.insert(values.begin(), { "custom_message", memberText(body, "custom_message") });
    if (const std::string name = memberText(body, "recipient_name"); !name.empty()) {
        values.insert(values.begin(), { "recipient_name", name });
        values.insert(values.begin(), { "client_name", name });
    }
    Json entry = _outbox.send(companyId,
        OutgoingMail { "template", recipient,
            withValues(memberText(stored, "subject"), values, false),
            withValues(emailBody(stored), values, true), nullptr, nullptr, Json::array(),
            Json::array(), Json { { "template_id", stored["id"] } } });
    Response response = Response::ok(std::move(entry), 201);
    response.body["message"] = kTemplateNotDelivered;
    return response;
}

} // namespace backend
