/*
 * Builds a JSON snapshot of what the application knows at one moment and holds it until a ticket
 * takes it. capture() starts with the fixed keys, and the add... helpers then extend the same
 * object, leaving a key out when its source has nothing to give. The result sits in _pending:
 * pendingContext() copies it, while takePendingContext() also empties it. A later capture replaces
 * an unclaimed one.
 */
#include "core/services/ticket_context_service.h"

#include "core/navigation/router_of.h"
#include "core/utils/app_info.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/local_time_text.h"

#include "router/router.h"

#include <QLocale>
#include <QTimeZone>
#include <QUrlQuery>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

std::string text(const QString &value)
{
    return value.toStdString();
}

void addApplication(Json &context, const AppInfo &info)
{
    if (!info.version.isEmpty())
        context["app_version"] = info.fullVersion();
    if (!info.device.isEmpty()) {
        Json device = Json::object();
        for (auto it = info.device.cbegin(); it != info.device.cend(); ++it)
            device[text(it.key())] = it.value().toString();
        context["device"] = device;
    }
}

void addRoute(Json &context, const QWidget *widget)
{
    // Without a widget or a router, all three route keys stay absent, so a reader must not count
    // on them.
    const router::Router *router = widget ? routerOf(widget) : nullptr;
    if (!router)
        return;
    const QString route = router->state().matchedLocation;
    context["route"] = route;
    const QUrlQuery query(router->state().uri);
    // A name that occurs twice in the query keeps its last value, since each assignment overwrites
    // the one before.
    if (!query.isEmpty()) {
        Json parameters = Json::object();
        for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded))
            parameters[text(name)] = value;
        context["route_query"] = parameters;
    }
    context["inferred_module"] = TicketContextService::inferModule(route);
}

void addWindow(Json &context, const QWidget *widget)
{
    if (!widget)
        return;
    // The size is that of the top-level window holding the widget, not of the widget or the
    // monitor. The limits are inclusive: a width of 900 gives "desktop", 899 "tablet" and 599
    // "mobile".
    const QSize size = widget->window()->size();
    context["screen_size"] = u"%1x%2"_s.arg(size.width()).arg(size.height());
    context["breakpoint"] = size.width() >= 900 ? "desktop"
        : size.width() >= 600                   ? "tablet"
                                                : "mobile";
}

void addTime(Json &context, const QDateTime &capturedAt)
{
    // The zone's name ("America/Sao_Paulo"): an abbreviation such as "-03" names no zone.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone.isEmpty())
        return;
    // The offset is the one in force at the captured instant, daylight saving included; three
    // hours behind UTC gives -10800 / 60 = -180.
    const QDateTime now = capturedAt.toLocalTime();
    context["timezone"] = zone.toStdString();
    context["tz_offset_minutes"] = now.offsetFromUtc() / 60;
}

void addParty(Json &context, const char *key, const std::optional<Json> &party)
{
    // A null or an empty object counts as no party, just like an absent optional.
    if (party && !party->empty())
        context[key] = *party;
}

} // namespace

TicketContextService::TicketContextService(
    std::shared_ptr<const AppInfo> appInfo, std::shared_ptr<const AppClock> clock)
    : _appInfo(std::move(appInfo))
    , _clock(std::move(clock))
{ }

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
TicketContextService::~TicketContextService() = default;

void TicketContextService::capture(const QWidget *context, const QString &captureSource,
    const std::optional<nlohmann::ordered_json> &user,
    const std::optional<nlohmann::ordered_json> &company)
{
    // Read once, so that captured_at and the zone offset describe the same instant.
    const QDateTime now = _clock->now();
    Json captured = {
        { "platform", "windows" },
        { "captured_at", text(localTimeText(now)) },
        { "capture_source", text(captureSource) },
    };
    addApplication(captured, *_appInfo);
    addRoute(captured, context);
    addWindow(captured, context);
    captured["locale"] = QLocale().name();
    addTime(captured, now);
    addParty(captured, "user", user);
    addParty(captured, "company", company);
    // Stored last: if a step above throws, the previous capture is still pending.
    _pending = std::make_unique<Json>(std::move(captured));
}

std::optional<nlohmann::ordered_json> TicketContextService::pendingContext() const
{
    return _pending ? std::optional(*_pending) : std::nullopt;
}

std::optional<nlohmann::ordered_json> TicketContextService::takePendingContext()
{
    const std::unique_ptr<Json> taken = std::exchange(_pending, nullptr);
    return taken ? std::optional(*taken) : std::nullopt;
}

QString TicketContextService::inferModule(const QString &route)
{
    struct Rule {
        QStringList fragments;
        const char *module;
    };
    // The first matching rule wins, so order decides for routes that fit several:
    // "/portal/invoices" is "client_portal", not "invoicing". Fragments match anywhere in the
    // route and are case-sensitive.
    static const std::array<Rule, 11> kRules { {
        { { u"/drawing"_s }, "drawing_tool" },
        { { u"/client"_s, u"/contact"_s, u"/crm"_s }, "crm" },
        { { u"/calendar"_s, u"/event"_s, u"/scheduling"_s }, "scheduling" },
        { { u"/inventory"_s, u"/material"_s }, "inventory" },
        { { u"/portal"_s }, "client_portal" },
        { { u"/invoice"_s, u"/quote"_s, u"/order"_s }, "invoicing" },
        { { u"/marketplace"_s }, "marketplace" },
        { { u"/report"_s }, "reports" },
        { { u"/setting"_s }, "settings" },
        { { u"/time-clock"_s, u"/timeclock"_s }, "time_clock" },
        { { u"/ai"_s }, "ai_assistant" },
    } };
    for (const Rule &rule : kRules) {
        for (const QString &fragment : rule.fragments) {
            if (route.contains(fragment))
                return QString::fromLatin1(rule.module);
        }
    }
    return u"other"_s;
}
