/*
 * Fills the {{name}} variables of mail and document templates from a company's records, and picks
 * the template an event uses. Two tables drive it: variables() ties each name to a description and
 * a getter, and uses() lists the names that each event or document takes. Filling looks up the
 * use, wraps the caller's source and reader in a Context and answers the names templatetext asks
 * for. workflowMail() tries the template it is handed, then the company's first active one for the
 * event, then the built-in text. The tables are joined by name alone, so a name listed in uses()
 * needs its entry in variables().
 */
#include "backend/messaging/template_fill.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/records.h"

#include "template_text/template_text.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace templatefill {
namespace {

// What a getter may read during one filling. It holds references only, so it must not outlive the
// arguments of the call that built it.
struct Context {
    Database &db;
    std::int64_t companyId;
    const FillSource &source;
    const MailReader &reader;
};

using Getter = std::string (*)(const Context &);

// One fillable name. The getter is a plain function pointer, so a lambda used here cannot capture;
// whatever it needs has to come through the Context.
struct Variable {
    const char *name;
    Words description;
    Getter value;
};

// A value the caller passed by name, such as a link, that no record holds. A name that was not
// passed gives an empty string.
std::string given(const Context &c, const char *name)
{
    const auto found = c.source.given.find(name);
    return found == c.source.given.end() ? std::string() : found->second;
}

// Null and other values that are no object read as empty, so the getters can ask a record the mail
// lacks without checking for it first.
std::string text(const Json &record, const char *key)
{
    return record.is_object() ? textOf(record, key) : std::string();
}

// The first of the keys with a non-empty text wins, so their order is a priority. For { "title",
// "name" }, a project with an empty title and the name "Loft" gives "Loft".
std::string firstText(const Json &record, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        if (std::string value = text(record, key); !value.empty())
            return value;
    }
    return {};
}

// The whole name is preferred; the two parts are joined only when it is empty.
std::string personName(const Json &person)
{
    if (const std::string name = text(person, "name"); !name.empty())
        return name;
    // Trimming drops the space left over when one part is missing: only a last name "Silva" gives
    // "Silva", and no name at all gives an empty string, which the callers test for.
    return toStd(fromStd(text(person, "first_name") + " " + text(person, "last_name")).trimmed());
}

// A street address on one line: the record's own formatted form, else its parts.
std::string addressOf(const Json &record)
{
    // The formatted form is taken as it stands, even when the separate parts are there too.
    if (const std::string formatted = text(record, "formatted_address"); !formatted.empty())
        return formatted;
    QStringList parts;
    for (const char *key : { "address", "city" }) {
        if (const std::string part = text(record, key); !part.empty())
            parts << fromStd(part);
    }
    // State and postal code form one part, parted by a space instead of a comma: "418 Alder
    // Street", "Portland", "OR" and "97205" become "418 Alder Street, Portland, OR 97205".
    // Trimming copes with either one missing.
    const QString region
        = fromStd(text(record, "state") + " " + text(record, "zip_code")).trimmed();
    // With neither state nor postal code nothing is added, which keeps a trailing comma off the
    // address.
    if (!region.isEmpty())
        parts << region;
    return toStd(parts.join(u", "_s));
}

// An amount of a document in that document's currency, written for the reader.
std::string money(const Context &c, const Json &document, const char *key)
{
    // Without the document the text stays empty; going on would write an amount for something the
    // mail does not have.
    if (!document.is_object())
        return {};
    return moneyText(
        amountOf(document, key), documentCurrency(c.db, c.companyId, document), c.reader);
}

// A stored day in the reader's locale. Empty input returns early, so a missing date leaves a gap
// in the text and never reaches dayText().
std::string day(const Context &c, const std::string &stored)
{
    return stored.empty() ? std::string() : dayText(stored, c.reader.locale);
}

// The installation's day as the shop's country writes it in a document: month first in the
// United States and Canada, day first elsewhere. A day that cannot be read stays as stored.
std::string installDay(const Context &c)
{
    // Only the first 10 characters are parsed, so a stored "2026-03-20T09:30" still reads as
    // 2026-03-20. An empty date is invalid too and comes back empty.
    const std::string stored = text(c.source.activity, "scheduled_date");
    const QDate date = QDate::fromString(fromStd(stored.substr(0, 10)), Qt::ISODate);
    if (!date.isValid())
        return stored;
    // The order follows the company's country and not the reader's locale, unlike day():
    // 2026-03-20 becomes 03/20/2026 for "US" and "CA", and 20/03/2026 for any other country.
    const std::string country = companyCountry(c.db, c.companyId);
    const bool monthFirst = country == "US" || country == "CA";
    return toStd(date.toString(monthFirst ? u"MM/dd/yyyy"_s : u"dd/MM/yyyy"_s));
}

// Each variable once, with what fills it. A variable whose record the mail lacks is filled
// with nothing rather than left standing as its name.
const std::vector<Variable> &variables()
{
    // Built on the first call and constant afterwards, so the pointers variableNamed() gives out
    // stay valid. The three texts of a description are English, Portuguese and Spanish, in that
    // order.
    static const std::vector<Variable> all {
        { "company_name", { "The company's name", "O nome da empresa", "El nombre de la empresa" },
            [](const Context &c) { return companyName(c.db, c.companyId); } },
        { "company_phone",
            { "The company's phone number", "O telefone da empresa", "El teléfono de la empresa" },
            [](const Context &c) { return companyPhone(c.db, c.companyId); } },
        { "company_email",
            { "The company's e-mail address", "O e-mail da empresa",
                "El correo electrónico de la empresa" },
            [](const Context &c) { return companyEmail(c.db, c.companyId); } },
        { "current_year", { "The current year", "O ano atual", "El año actual" },
            [](const Context &) { return std::to_string(clockNow().date().year()); } },
        { "client_name",
            { "The client's full name", "O nome completo do cliente",
                "El nombre completo del cliente" },
            [](const Context &c) {
                // The client's record goes before the name the caller passed; recipient_name below
                // asks the two in the opposite order.
                const std::string name = personName(c.source.client);
                return name.empty() ? given(c, "recipient_name") : name;
            } },
        { "client_first_name",
            { "The client's first name", "O primeiro nome do cliente",
                "El nombre de pila del cliente" },
            [](const Context &c) {
                // Falls back from the stored first name to the full name and then to the
                // recipient's name passed by the caller.
                std::string name = text(c.source.client, "first_name");
                if (name.empty())
                    name = personName(c.source.client);
                if (name.empty())
                    name = given(c, "recipient_name");
                // Keeps what stands before the first space, whichever source the name came from:
                // "Maria Oliveira" gives "Maria", and a stored first name of two words is cut to
                // its first as well.
                return toStd(fromStd(name).section(u' ', 0, 0));
            } },
        { "client_email",
            { "The client's e-mail address", "O e-mail do cliente",
                "El correo electrónico del cliente" },
            [](const Context &c) {
                // The address passed by the caller only stands in when the client's record has
                // none.
                const std::string email = text(c.source.client, "email");
                return email.empty() ? given(c, "recipient_email") : email;
            } },
        { "client_phone",
            { "The client's phone number", "O telefone do cliente", "El teléfono del cliente" },
            [](const Context &c) {
                return firstText(c.source.client, { "phone", "cell_phone" });
            } },
        { "client_address",
            { "The client's address", "O endereço do cliente", "La dirección del cliente" },
            [](const Context &c) { return addressOf(c.source.client); } },
        { "project_name", { "The project's name", "O nome do projeto", "El nombre del proyecto" },
            [](const Context &c) {
                return firstText(c.source.project, { "title", "name" });
            } },
        { "project_title", { "The project's name", "O nome do projeto", "El nombre del proyecto" },
            [](const Context &c) {
                return firstText(c.source.project, { "title", "name" });
            } },
        { "project_code", { "The project's code", "O código do projeto", "El código del proyecto" },
            [](const Context &c) { return text(c.source.project, "code"); } },
        { "project_address",
            { "The job site's address", "O endereço da obra", "La dirección de la obra" },
            [](const Context &c) { return addressOf(c.source.project); } },
        { "stage_name", { "The stage now reached", "A etapa alcançada", "La etapa alcanzada" },
            [](const Context &c) { return text(c.source.stage, "name"); } },
        { "quote_number",
            { "The quote's number", "O número do orçamento", "El número del presupuesto" },
            [](const Context &c) {
                // Quotes are asked for "number" first, while invoices are asked for
                // "invoice_number" first; the second key serves records that carry only the other
                // one.
                return firstText(c.source.quote, { "number", "quote_number" });
            } },
        { "quote_total",
            { "The quote's total", "O total do orçamento", "El total del presupuesto" },
            [](const Context &c) { return money(c, c.source.quote, "total"); } },
        { "quote_link",
            { "The link to the quote", "O link do orçamento", "El enlace al presupuesto" },
            [](const Context &c) { return given(c, "quote_link"); } },
        { "invoice_number",
            { "The invoice's number", "O número da fatura", "El número de la factura" },
            [](const Context &c) {
                return firstText(c.source.invoice, { "invoice_number", "number" });
            } },
        { "invoice_total", { "The invoice's total", "O total da fatura", "El total de la factura" },
            [](const Context &c) { return money(c, c.source.invoice, "total"); } },
        { "invoice_link",
            { "The link to pay the invoice", "O link para pagar a fatura",
                "El enlace para pagar la factura" },
            [](const Context &c) { return given(c, "invoice_link"); } },
        { "due_date",
            { "The invoice's due date", "O vencimento da fatura",
                "La fecha de vencimiento de la factura" },
            [](const Context &c) { return day(c, text(c.source.invoice, "due_date")); } },
        { "payment_amount", { "The amount received", "O valor recebido", "El importe recibido" },
            [](const Context &c) { return money(c, c.source.payment, "amount"); } },
        { "contract_number",
            { "The contract's number", "O número do contrato", "El número del contrato" },
            [](const Context &c) {
                // The number passed by the caller fills in when there is no contract record or it
                // has no number.
                const std::string number = text(c.source.contract, "number");
                return number.empty() ? given(c, "contract_number") : number;
            } },
        { "contract_title",
            { "The contract's title", "O título do contrato", "El título del contrato" },
            [](const Context &c) {
                const std::string title = text(c.source.contract, "title");
                return title.empty() ? given(c, "contract_title") : title;
            } },
        { "contract_name",
            { "The contract's title", "O título do contrato", "El título del contrato" },
            [](const Context &c) {
                // Gives the same value as contract_title; a change to one getter has to be made in
                // both.
                const std::string title = text(c.source.contract, "title");
                return title.empty() ? given(c, "contract_title") : title;
            } },
        { "contract_date",
            { "The day the contract is made", "O dia em que o contrato é feito",
                "El día en que se hace el contrato" },
            [](const Context &c) {
                // A contract without a creation day is dated today, so this variable is not left
                // empty as other missing dates are.
                const std::string made = text(c.source.contract, "created_at");
                return day(c, made.empty() ? todayText() : made);
            } },
        { "date",
            { "The day the contract is made", "O dia em que o contrato é feito",
                "El día en que se hace el contrato" },
            [](const Context &c) {
                // Same value as contract_date, under the shorter name that the contract document
                // still takes.
                const std::string made = text(c.source.contract, "created_at");
                return day(c, made.empty() ? todayText() : made);
            } },
        { "review_link", { "The link to review", "O link para avaliar", "El enlace para valorar" },
            [](const Context &c) { return given(c, "review_link"); } },
        { "appointment_date",
            { "The appointment's day", "O dia do compromisso", "El día de la cita" },
            [](const Context &c) { return day(c, text(c.source.activity, "scheduled_date")); } },
        { "appointment_time",
            { "The appointment's time", "O horário do compromisso", "La hora de la cita" },
            [](const Context &c) { return text(c.source.activity, "start_time"); } },
        { "install_date",
            { "The day of the installation", "O dia da instalação", "El día de la instalación" },
            installDay },
        { "activity_date",
            { "The day of the installation", "O dia da instalação", "El día de la instalación" },
            installDay },
        { "deadline_date",
            { "The day the work is due", "O prazo da obra", "La fecha límite de la obra" },
            [](const Context &c) { return day(c, text(c.source.project, "deadline")); } },
        { "request_details",
            { "What the visitor asked for", "O que o visitante pediu",
                "Lo que pidió el visitante" },
            [](const Context &c) { return given(c, "request_details"); } },
        { "recipient_name",
            { "The name of the person written to", "O nome de quem recebe",
                "El nombre de quien recibe" },
            [](const Context &c) {
                // The name passed for this mail comes first, since the person written to need not
                // be the client; the client's name is the fallback.
                const std::string name = given(c, "recipient_name");
                return name.empty() ? personName(c.source.client) : name;
            } },
        { "custom_message",
            { "The message typed when sending", "A mensagem digitada ao enviar",
                "El mensaje escrito al enviar" },
            [](const Context &c) { return given(c, "custom_message"); } },
    };
    return all;
}

// Finds a variable by its exact name, or gives null. described() and filledWith() use the result
// without testing it, which holds only while each name offered or kept in uses() is also in
// variables().
const Variable *variableNamed(std::string_view name)
{
    const auto &all = variables();
    const auto found = std::find_if(
        all.begin(), all.end(), [name](const Variable &each) { return each.name == name; });
    return found == all.end() ? nullptr : &*found;
}

using Names = std::vector<const char *>;

// joined() puts this group into each trigger event's list. The two documents do not use it and
// spell out their own names.
const Names kCommon { "company_name", "company_phone", "company_email", "current_year",
    "client_name", "client_first_name", "client_email", "client_phone" };
const Names kProject { "project_name", "project_code", "project_address" };
const Names kQuote { "quote_number", "quote_total", "quote_link" };
const Names kInvoice { "invoice_number", "invoice_total", "invoice_link", "due_date" };
const Names kContract { "contract_number", "contract_title" };

// What one kind of text may contain. The key is a trigger event or one of the two document keys,
// and takes() accepts names of both lists, while described() shows only the offered ones.
struct Use {
    std::string key;
    Names offered;
    // Names an older version offered, still filled and taken on save, no longer listed.
    Names kept = {};
};

// Strings the groups together in the order given. Duplicates are not removed, so the groups of one
// event should not overlap.
Names joined(std::initializer_list<const Names *> parts)
{
    Names all;
    for (const Names *part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

// The trigger events, each with the variables its templates may use, then the two documents.
const std::vector<Use> &uses()
{
    // The lambda runs once. The small lists in it may go away afterwards, because what is copied
    // into the table are pointers to string literals.
    static const std::vector<Use> all = [] {
        const Names stage { "stage_name" };
        const Names payment { "payment_amount" };
        const Names review { "review_link" };
        const Names appointment { "appointment_date", "appointment_time" };
        const Names deadline { "deadline_date" };
        const Names request { "request_details" };
        const Names custom { "recipient_name", "custom_message" };
        const Names contractKept { "contract_name" };
        // An event takes just the groups named here. The two payment events, for instance, have no
        // project group, so {{project_name}} is an unknown variable in a "payment_reminder"
        // template.
        std::vector<Use> events {
            { "stage_changed", joined({ &kCommon, &kProject, &stage }) },
            { "quote_sent", joined({ &kCommon, &kProject, &kQuote }) },
            { "quote_accepted", joined({ &kCommon, &kProject, &kQuote }) },
            { "quote_accepted_internally", joined({ &kCommon, &kProject, &kQuote }) },
            { "quote_accepted_by_client", joined({ &kCommon, &kProject, &kQuote }) },
            { "quote_rejected", joined({ &kCommon, &kProject, &kQuote }) },
            { "quote_follow_up", joined({ &kCommon, &kProject, &kQuote }) },
            { "project_created", joined({ &kCommon, &kProject }) },
            { "project_completed", joined({ &kCommon, &kProject }) },
            { "invoice_sent", joined({ &kCommon, &kProject, &kInvoice }) },
            { "payment_received", joined({ &kCommon, &kInvoice, &payment }) },
            { "payment_reminder", joined({ &kCommon, &kInvoice }) },
            { "review_request", joined({ &kCommon, &kProject, &review }) },
            { "appointment_reminder", joined({ &kCommon, &kProject, &appointment }) },
            { "deadline_reminder", joined({ &kCommon, &kProject, &deadline }) },
            { "contract_sent", joined({ &kCommon, &kProject, &kContract }), contractKept },
            { "contract_signed", joined({ &kCommon, &kProject, &kContract }), contractKept },
            { "contract_reminder", joined({ &kCommon, &kProject, &kContract }), contractKept },
            { "quote_widget_company_notification", joined({ &kCommon, &request }) },
            { "quote_widget_client_confirmation", joined({ &kCommon, &request }) },
            { "custom", joined({ &kCommon, &custom }) },
        };
        // The contract takes a narrower set than the contract events: it has no quote_link, for
        // example. "project_title" and "date" are still filled in contracts but are not shown
        // among the variables.
        events.push_back({ kContractDocument,
            { "company_name", "company_phone", "company_email", "client_name", "client_first_name",
                "client_email", "client_phone", "client_address", "project_name", "project_code",
                "project_address", "quote_number", "quote_total", "contract_number",
                "contract_date", "current_year" },
            { "project_title", "date" } });
        // Here "project_title" is offered, where the contract only keeps it. "activity_date" runs
        // the same getter as "install_date", so both give the same day.
        events.push_back({ kSignOffDocument,
            { "company_name", "company_phone", "client_name", "client_first_name", "project_name",
                "project_title", "project_code", "project_address", "install_date",
                "current_year" },
            { "activity_date" } });
        return events;
    }();
    return all;
}

// Null for a key that is in neither the events nor the documents. Callers read that as a use that
// takes no variables at all.
const Use *useNamed(const std::string &key)
{
    const auto &all = uses();
    const auto found
        = std::find_if(all.begin(), all.end(), [&key](const Use &use) { return use.key == key; });
    return found == all.end() ? nullptr : &*found;
}

// Whether a text of this use may contain the name. Saving through unknownVariables() and filling
// through filledWith() both ask here, so what is accepted and what is filled cannot drift apart.
bool takes(const Use &use, std::string_view name)
{
    const auto named = [name](const char *each) { return name == each; };
    return std::any_of(use.offered.begin(), use.offered.end(), named)
        || std::any_of(use.kept.begin(), use.kept.end(), named);
}

// An object from each offered name to its description in one language. Kept names are left out,
// although texts using them are still filled.
Json described(const Use &use, MailLanguage language)
{
    Json object = Json::object();
    for (const char *name : use.offered)
        object[name] = say(variableNamed(name)->description, language);
    return object;
}

// One built-in template in three languages, serving an e-mail and a text message alike: subject
// and body belong to the mail, text to the message.
struct DefaultText {
    const char *event;
    // The two flags decide only what seededEvents() returns. An entry with both off, such as
    // "invoice_sent", still serves as the fallback in workflowMail().
    bool seededEmail;
    bool seededText;
    Words name;
    Words subject;
    Words body;
    Words text;
};

// The built-in templates: the company's first ones, and the mails of an event it has no
// active template for.
const std::vector<DefaultText> &defaults()
{
    // defaultTemplate() returns the first entry of an event, so a second one for the same event
    // would never be used. The variables in a text must be among those uses() gives its event, in
    // all three languages, or they get no value.
    static const std::vector<DefaultText> all {
        { "stage_changed", true, true,
            { "Stage update", "Atualização de etapa", "Actualización de etapa" },
            { "Your project {{project_name}} is now in {{stage_name}}",
                "Seu projeto {{project_name}} está agora em {{stage_name}}",
                "Su proyecto {{project_name}} está ahora en {{stage_name}}" },
            { "<p>Hello {{client_first_name}},</p><p>Your project "
              "<strong>{{project_name}}</strong> "
              "has moved to {{stage_name}}.</p><p>{{company_name}}</p>",
                "<p>Olá {{client_first_name}},</p><p>Seu projeto "
                "<strong>{{project_name}}</strong> passou para {{stage_name}}.</p>"
                "<p>{{company_name}}</p>",
                "<p>Hola {{client_first_name}},</p><p>Su proyecto "
                "<strong>{{project_name}}</strong> pasó a {{stage_name}}.</p>"
                "<p>{{company_name}}</p>" },
            { "Hi {{client_first_name}}, your project {{project_name}} is now in {{stage_name}}. "
              "{{company_name}}",
                "Olá {{client_first_name}}, seu projeto {{project_name}} está agora em "
                "{{stage_name}}. {{company_name}}",
                "Hola {{client_first_name}}, su proyecto {{project_name}} está ahora en "
                "{{stage_name}}. {{company_name}}" } },
        { "quote_sent", true, false, { "Quote sent", "Orçamento enviado", "Presupuesto enviado" },
            { "Your quote {{quote_number}} from {{company_name}}",
                "Seu orçamento {{quote_number}} da {{company_name}}",
                "Su presupuesto {{quote_number}} de {{company_name}}" },
            { "<p>Hello {{client_first_name}},</p><p>Your quote {{quote_number}} for "
              "{{project_name}} comes to {{quote_total}} and is ready for your review.</p>",
                "<p>Olá {{client_first_name}},</p><p>Seu orçamento {{quote_number}} para "
                "{{project_name}} soma {{quote_total}} e está pronto para a sua análise.</p>",
                "<p>Hola {{client_first_name}},</p><p>Su presupuesto {{quote_number}} para "
                "{{project_name}} suma {{quote_total}} y está listo para su revisión.</p>" },
            { "", "", "" } },
        { "payment_received", true, false,
            { "Payment received", "Pagamento recebido", "Pago recibido" },
            { "Thank you for your payment", "Obrigado pelo seu pagamento", "Gracias por su pago" },
            { "<p>Hello {{client_first_name}},</p><p>We received {{payment_amount}} for invoice "
              "{{invoice_number}}.</p><p>{{company_name}}</p>",
                "<p>Olá {{client_first_name}},</p><p>Recebemos {{payment_amount}} referentes à "
                "fatura {{invoice_number}}.</p><p>{{company_name}}</p>",
                "<p>Hola {{client_first_name}},</p><p>Recibimos {{payment_amount}} de la factura "
                "{{invoice_number}}.</p><p>{{company_name}}</p>" },
            { "", "", "" } },
        { "quote_accepted", true, false,
            { "Quote accepted", "Orçamento aceito", "Presupuesto aceptado" },
            { "{{client_name}} accepted quote {{quote_number}}",
                "{{client_name}} aceitou o orçamento {{quote_number}}",
                "{{client_name}} aceptó el presupuesto {{quote_number}}" },
            { "<p>{{client_name}} accepted quote {{quote_number}} ({{quote_total}}) for "
              "{{project_name}}.</p>",
                "<p>{{client_name}} aceitou o orçamento {{quote_number}} ({{quote_total}}) para "
                "{{project_name}}.</p>",
                "<p>{{client_name}} aceptó el presupuesto {{quote_number}} ({{quote_total}}) "
                "para {{project_name}}.</p>" },
            { "", "", "" } },
        { "appointment_reminder", false, true,
            { "Appointment reminder", "Lembrete de compromisso", "Recordatorio de cita" },
            { "", "", "" }, { "", "", "" },
            { "Hi {{client_first_name}}, a reminder of your appointment on {{appointment_date}} at "
              "{{appointment_time}}. {{company_name}}",
                "Olá {{client_first_name}}, lembramos o seu compromisso em {{appointment_date}} "
                "às {{appointment_time}}. {{company_name}}",
                "Hola {{client_first_name}}, le recordamos su cita del {{appointment_date}} a las "
                "{{appointment_time}}. {{company_name}}" } },
        { "invoice_sent", false, false, { "Invoice sent", "Fatura enviada", "Factura enviada" },
            { "Your invoice {{invoice_number}}", "Sua fatura {{invoice_number}}",
                "Su factura {{invoice_number}}" },
            { "<p>Hello {{client_name}},</p><p>Your invoice {{invoice_number}} is ready.</p>",
                "<p>Olá {{client_name}},</p><p>Sua fatura {{invoice_number}} está pronta.</p>",
                "<p>Hola {{client_name}},</p><p>Su factura {{invoice_number}} está lista.</p>" },
            { "", "", "" } },
        { "contract_sent", false, false,
            { "Contract sent", "Contrato enviado", "Contrato enviado" },
            { "Contract {{contract_number}}: {{contract_title}}",
                "Contrato {{contract_number}}: {{contract_title}}",
                "Contrato {{contract_number}}: {{contract_title}}" },
            { "<p>Hello {{client_first_name}},</p><p>Here is your contract {{contract_number}} "
              "for {{project_name}}.</p><p>{{company_name}}</p>",
                "<p>Olá {{client_first_name}},</p><p>Segue o seu contrato {{contract_number}} "
                "para {{project_name}}.</p><p>{{company_name}}</p>",
                "<p>Hola {{client_first_name}},</p><p>Aquí está su contrato {{contract_number}} "
                "para {{project_name}}.</p><p>{{company_name}}</p>" },
            { "", "", "" } },
    };
    return all;
}

} // namespace
} // namespace templatefill

// The contract and sign-off documents share the table with the events, so finding the key is not
// enough: "quote_sent" is an event, while kContractDocument is found and still refused.
bool TemplateFill::isTriggerEvent(const std::string &event)
{
    using namespace templatefill;
    const Use *use = useNamed(event);
    return use && event != kContractDocument && event != kSignOffDocument;
}

// Gives the variables in a text that its use does not take. For "payment_reminder", a text with
// {{project_name}} and {{due_date}} returns just project_name. An empty result means that nothing
// in the text is unknown.
std::vector<std::string> TemplateFill::unknownVariables(
    const std::string &text, const std::string &use)
{
    using namespace templatefill;
    std::vector<std::string> unknown;
    const Use *known = useNamed(use);
    for (const std::string &name : templatetext::variablesIn(text)) {
        // With an unknown use every variable found is reported, so a mistyped use does not pass as
        // a text without problems.
        if (!known || !takes(*known, name))
            unknown.push_back(name);
    }
    return unknown;
}

// Each event with its variables described in the company's language. The same test as
// isTriggerEvent() keeps the two documents out, so an event listed here is also one accepted
// there.
Json TemplateFill::triggerEvents(std::int64_t companyId)
{
    using namespace templatefill;
    const MailLanguage language = companyReader(_db, companyId).language;
    Json events = Json::object();
    for (const Use &use : uses()) {
        if (isTriggerEvent(use.key))
            events[use.key] = described(use, language);
    }
    return events;
}

// The variables of one document in the company's language, or an empty object for an unknown key.
// The key is not required to be a document: a trigger event's key gives that event's variables.
Json TemplateFill::documentVariables(std::int64_t companyId, const std::string &document)
{
    using namespace templatefill;
    const Use *use = useNamed(document);
    return use ? described(*use, companyReader(_db, companyId).language) : Json::object();
}

namespace templatefill {
namespace {

// The single place where names turn into values, for subjects and bodies alike. It answers
// templatetext one name at a time, and `into` tells templatetext whether the result is plain text
// or HTML.
std::string filledWith(
    const Use *known, const Context &context, const std::string &text, templatetext::Into into)
{
    return templatetext::filled(
        text,
        [&](std::string_view name) -> std::optional<std::string> {
            // No value at all is a different answer from an empty one: nullopt says that the use
            // does not take the name, while an empty string says that it does and the record has
            // nothing to put there.
            if (!known || !takes(*known, name))
                return std::nullopt;
            return variableNamed(name)->value(context);
        },
        into);
}

} // namespace
} // namespace templatefill

// Fills a subject and a body that come as bare texts. There is no stored template behind them, so
// the reply-to parts stay empty; fillTemplate() is the one that sets them.
FilledTemplate TemplateFill::fill(std::int64_t companyId, const std::string &use,
    const std::string &subject, const std::string &html, const FillSource &source,
    const MailReader &reader)
{
    using namespace templatefill;
    // An unknown use is not refused here. It leaves a null, with which filledWith() gives no
    // variable a value.
    const Use *known = useNamed(use);
    const Context context { _db, companyId, source, reader };
    return FilledTemplate { filledWith(known, context, subject, templatetext::Into::text),
        filledWith(known, context, html, templatetext::Into::html), {}, {} };
}

// Fills a template record, whether stored by the company or built by defaultTemplate(), and takes
// its reply-to rule along for the sender of the mail.
FilledTemplate TemplateFill::fillTemplate(std::int64_t companyId, const std::string &use,
    const Json &stored, const FillSource &source, const MailReader &reader)
{
    using namespace templatefill;
    const Use *known = useNamed(use);
    const Context context { _db, companyId, source, reader };
    FilledTemplate filled;
    filled.subject
        = filledWith(known, context, textOf(stored, "subject"), templatetext::Into::text);
    // An older e-mail kept its body as "body".
    std::string html = textOf(stored, "body_html");
    if (html.empty())
        html = textOf(stored, "body");
    // The body is filled as HTML, the subject above as plain text; swapping the two modes would
    // put values into the wrong kind of text.
    filled.html = filledWith(known, context, html, templatetext::Into::html);
    // The reply-to rule is copied as stored. Variables are not filled in it, so a
    // {{company_email}} written there would stay as typed.
    filled.replyToMode = textOf(stored, "reply_to_mode");
    filled.replyToEmail = textOf(stored, "reply_to_email");
    return filled;
}

// Made-up records for showing a template without a real client. The keys must be ones the getters
// read, or the sample shows a gap. The company's own variables are not part of it and still come
// from the database, and custom_message is not given, so it fills as empty.
FillSource TemplateFill::sampleSource(std::int64_t companyId)
{
    using namespace templatefill;
    const MailLanguage language = companyReader(_db, companyId).language;
    const bool portuguese = language == MailLanguage::portuguese;
    const bool spanish = language == MailLanguage::spanish;
    FillSource source;
    // Only the whole name is set, so client_first_name takes its first word, "Maria" in all three
    // languages.
    source.client = Json { { "name",
                               portuguese    ? "Maria Oliveira"
                                   : spanish ? "María García"
                                             : "Maria Santos" },
        { "email", "maria@example.com" }, { "phone", "(555) 123-4567" },
        { "address", "418 Alder Street" }, { "city", "Portland" }, { "state", "OR" },
        { "zip_code", "97205" } };
    // Without city, state or postal code, project_address comes out as just the street.
    source.project = Json {
        { "title",
            say({ "Kitchen remodel", "Reforma da cozinha", "Reforma de la cocina" }, language) },
        { "code", "P-2041" }, { "address", "418 Alder Street" }, { "deadline", "2026-03-20" }
    };
    source.stage
        = Json { { "name", say({ "Installation", "Instalação", "Instalación" }, language) } };
    source.quote = Json { { "number", "Q-1187" }, { "total", 18437.52 } };
    // The sample amounts fit together: the invoice is half of the quote's 18437.52, and the
    // payment of 4609.38 is half of the invoice.
    source.invoice = Json { { "invoice_number", "INV-0932" }, { "total", 9218.76 },
        { "due_date", "2026-03-14" } };
    source.payment = Json { { "amount", 4609.38 } };
    source.contract = Json { { "number", "CTR-0012" },
        { "title",
            say({ "Cabinet installation agreement", "Contrato de instalação de armários",
                    "Contrato de instalación de muebles" },
                language) },
        { "created_at", "2026-02-26" } };
    source.activity = Json { { "scheduled_date", "2026-03-03" }, { "start_time", "09:30" } };
    // The recipient's name is read from source.client, so the client has to be set before this
    // line.
    source.given = { { "quote_link", "https://portal.example/q/1187" },
        { "invoice_link", "https://portal.example/i/932" },
        { "review_link", "https://portal.example/review" },
        { "request_details",
            say({ "Shaker cabinets, quartz top", "Armários Shaker, tampo de quartzo",
                    "Muebles Shaker, encimera de cuarzo" },
                language) },
        { "recipient_name", personName(source.client) } };
    return source;
}

// The company's templates of one collection in the order in which they are tried. templateFor()
// and chosenWorkflowTemplate() stop at the first match, so this order decides between several that
// fit.
std::vector<Json> TemplateFill::inListOrder(std::int64_t companyId, const std::string &collection)
{
    // The whole collection is asked for, since a match on a later page would otherwise be missed.
    std::vector<Json> templates
        = _records.list({ companyId, collection, std::nullopt }, wholeCollection()).items;
    // By the order the company gave, then by age; a template without an order comes first.
    std::stable_sort(templates.begin(), templates.end(), [](const Json &a, const Json &b) {
        // A missing or non-integer order counts as 0: templates with the orders 2, none, 1 come
        // out as none, 1, 2. Equal orders keep the sequence of the list because the sort is
        // stable.
        const auto order = [](const Json &entry) {
            const auto found = entry.find("sort_order");
            return found != entry.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                                      : std::int64_t(0);
        };
        return order(a) < order(b);
    });
    return templates;
}

// The first active template of the collection for the event, or null when there is none, which
// workflowMail() takes as the sign to use the built-in text.
Json TemplateFill::templateFor(
    std::int64_t companyId, const std::string &collection, const std::string &event)
{
    for (const Json &stored : inListOrder(companyId, collection)) {
        // A template without the flag counts as active.
        if (stored.value("is_active", true) != true)
            continue;
        // An empty event accepts the first active template, whatever its trigger.
        if (event.empty() || textOf(stored, "trigger_event") == event)
            return stored;
    }
    return nullptr;
}

// Looks up the template picked by its slug. Null means no choice that can be used, and
// workflowMail() then searches by event; a slug the company does not have is an error reported
// under `field`.
Json TemplateFill::chosenWorkflowTemplate(
    std::int64_t companyId, const std::string &slug, const std::string &field)
{
    if (slug.empty())
        return nullptr;
    for (const Json &stored : inListOrder(companyId, "workflow-email-templates")) {
        // The first template with the slug settles it. If it is switched off the result is null
        // and not an error, and a later one with the same slug is not tried.
        if (textOf(stored, "slug") == slug)
            return stored.value("is_active", true) == true ? stored : Json();
    }
    // Reached only when no template has the slug, active or not.
    throw ApiError::validation({ { field, "The company has no e-mail template of that name." } });
}

// The built-in template of an event in one language, or null if it has none. It has the keys of a
// stored template, so fillTemplate() treats both alike, but it is made on the spot and not saved.
Json TemplateFill::defaultTemplate(const std::string &event, MailLanguage language)
{
    using namespace templatefill;
    for (const DefaultText &given : defaults()) {
        if (given.event != event)
            continue;
        // "body_html" carries the e-mail and "body" the text message, so one object serves both
        // kinds.
        return Json { { "name", say(given.name, language) },
            { "subject", say(given.subject, language) }, { "body_html", say(given.body, language) },
            { "body", say(given.text, language) }, { "trigger_event", event } };
    }
    return nullptr;
}

// The events whose built-in template is marked for e-mail, or for text messages when `email` is
// false. By the table above, "stage_changed" is in both lists, "appointment_reminder" only in the
// one for text messages, and "contract_sent" in neither.
std::vector<std::string> TemplateFill::seededEvents(bool email)
{
    using namespace templatefill;
    std::vector<std::string> events;
    for (const DefaultText &given : defaults()) {
        if (email ? given.seededEmail : given.seededText)
            events.emplace_back(given.event);
    }
    return events;
}

// The finished mail of an event. A template handed in as `stored` is used without asking whether
// it is active or meant for this event, and its variables are judged by `event`, not by its own
// trigger. The built-in text is taken in the reader's language.
FilledTemplate TemplateFill::workflowMail(std::int64_t companyId, const std::string &event,
    const FillSource &source, const MailReader &reader, const Json &stored)
{
    Json chosen
        = stored.is_object() ? stored : templateFor(companyId, "workflow-email-templates", event);
    if (!chosen.is_object())
        chosen = defaultTemplate(event, reader.language);
    // Neither the company nor the built-in table has a template, as can happen for
    // "review_request"; the empty result is the caller's sign that there is nothing to send.
    if (!chosen.is_object())
        return {};
    return fillTemplate(companyId, event, chosen, source, reader);
}

// Follows an id in a record to the record it names. A value that is no object, a missing id and an
// id that is not found all give null, so calls can be nested without tests in between.
Json TemplateFill::linked(
    std::int64_t companyId, const Json &record, const char *key, const char *collection)
{
    const auto id = record.is_object() ? idOf(record, key) : std::nullopt;
    if (!id)
        return nullptr;
    return _records.find(scopeOf(companyId, collection), *id).value_or(Json());
}

// The client named by the record itself, else the client of its project. A quote without client_id
// but with a project thus still finds its client.
Json TemplateFill::clientOfRecord(std::int64_t companyId, const Json &record)
{
    Json client = linked(companyId, record, "client_id", "clients");
    if (client.is_object())
        return client;
    // If there is no project, the inner call gives null and the outer one passes it on, so the
    // result is null when neither way leads to a client.
    return linked(
        companyId, linked(companyId, record, "project_id", "projects"), "client_id", "clients");
}

// The reader is worked out from the source's client, so source.client must be filled in before
// this is called. A name or address passed in source.given has no influence on it.
MailReader TemplateFill::clientReader(std::int64_t companyId, const FillSource &source)
{
    return readerOf(_db, companyId, source.client);
}

} // namespace backend
