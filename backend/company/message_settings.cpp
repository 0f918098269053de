/*
 * Reads and saves two of the company's settings documents, the notifications and the text
 * messages. Both calls load the stored document, answer a GET from it, and otherwise apply the
 * body, store the result and answer with it. They differ in how a body is applied: notifications
 * merge to any depth, while text messages take just two keys and check the events first.
 */
#include "backend/company/settings.h"

#include "backend/company/settings_defaults.h"
#include "backend/server/json_text.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The names the two documents are loaded and stored under; the first also picks the defaults.
const char *const kNotifications = "settings/notifications";
const char *const kSms = "settings/sms";

// The events a text message to the client can follow, with the label the settings show in
// English, Portuguese and Spanish.
struct SmsEvent {
    // The key is what a body sends and what is stored; the labels are only shown.
    const char *key;
    const char *english;
    const char *portuguese;
    const char *spanish;
};
// The size is written out, so a new event needs the count raised with it. A count above the rows
// would leave events with null texts.
constexpr std::array<SmsEvent, 11> kSmsEvents { {
    { "project_stage_changed", "Project stage changed", "Etapa do projeto alterada",
        "Etapa del proyecto cambiada" },
    { "quote_sent", "Quote sent", "Orçamento enviado", "Presupuesto enviado" },
    { "quote_follow_up", "Quote follow-up", "Acompanhamento de orçamento",
        "Seguimiento de presupuesto" },
    { "invoice_sent", "Invoice sent", "Fatura enviada", "Factura enviada" },
    { "payment_reminder", "Payment reminder", "Lembrete de pagamento", "Recordatorio de pago" },
    { "payment_received", "Payment received", "Pagamento recebido", "Pago recibido" },
    { "contract_sent", "Contract sent", "Contrato enviado", "Contrato enviado" },
    { "contract_reminder", "Contract reminder", "Lembrete de contrato",
        "Recordatorio de contrato" },
    { "appointment_reminder", "Appointment reminder", "Lembrete de agendamento",
        "Recordatorio de cita" },
    { "review_invitation", "Review invitation", "Convite para avaliação", "Invitación a reseña" },
    { "deadline_reminder", "Deadline reminder", "Lembrete de prazo", "Recordatorio de plazo" },
} };

// Objects merge member by member, as deep as they go; anything else replaces what was stored.
void mergeInto(Json &stored, const Json &change)
{
    // Also ends the recursion: a text, number, list or null takes the place of the old value, so
    // lists are not joined and a null is kept as null.
    if (!stored.is_object() || !change.is_object()) {
        stored = change;
        return;
    }
    // A key not stored yet starts as null here and so takes the change whole. Stored {"a": {"x":
    // 1, "y": 2}} with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}.
    for (const auto &[key, value] : change.items())
        mergeInto(stored[key], value);
}

bool isSmsEvent(const Json &key)
{
    return std::any_of(kSmsEvents.begin(), kSmsEvents.end(),
        [&key](const SmsEvent &event) { return key == event.key; });
}

Json smsAnswer(const Json &stored, const Request &request)
{
    // Only the start of the header counts, not its weights: "pt-BR,en" gives Portuguese,
    // "en-US,pt" English, as does a missing header.
    const QByteArray language = request.header("accept-language").trimmed().toLower();
    Json available = Json::object();
    for (const SmsEvent &event : kSmsEvents) {
        available[event.key] = language.startsWith("pt") ? event.portuguese
            : language.startsWith("es")                  ? event.spanish
                                                         : event.english;
    }
    // The stand-in delivers no text message: it stays in the sandbox, where only the verified
    // numbers would receive one.
    const Json settings { { "enabled", stored.value("enabled", false) },
        { "events", stored.value("events", Json::array()) }, { "is_sandbox", true },
        { "delivery_available", true },
        { "sandbox_verified_numbers", stored.value("sandbox_verified_numbers", Json::array()) } };
    return Json { { "settings", settings }, { "available_events", available } };
}

} // namespace

Response Settings::notifications(std::int64_t companyId, const Request &request)
{
    // A company that never saved gets the defaults, and its first change is merged over them, so
    // the whole document is stored from then on.
    Json stored = load(companyId, kNotifications).value_or(settingsDefaults(kNotifications));
    if (request.method == "GET")
        return Response::ok(stored);
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    mergeInto(stored, parseObjectBody(request.body));
    store(companyId, kNotifications, stored);
    return Response::ok(stored);
}

Response Settings::sms(std::int64_t companyId, const Request &request)
{
    // Without a stored document the answer falls back to disabled and no events.
    Json stored = load(companyId, kSms).value_or(Json::object());
    if (request.method == "GET")
        return Response::ok(smsAnswer(stored, request));
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const Json body = parseObjectBody(request.body);
    if (const auto events = body.find("events"); events != body.end()) {
        // All events are checked before any key is copied, so one unknown event leaves the stored
        // settings as they were.
        for (const Json &event : *events) {
            if (!isSmsEvent(event))
                throw ApiError::validation(
                    { { "events", "Each event must be one of the available events." } });
        }
    }
    // Other keys of the body are ignored. The list of events is replaced whole, so a caller sends
    // every event it wants kept.
    for (const char *key : { "enabled", "events" }) {
        if (body.contains(key))
            stored[key] = body[key];
    }
    store(companyId, kSms, stored);
    return Response::ok(smsAnswer(stored, request));
}

} // namespace backend
