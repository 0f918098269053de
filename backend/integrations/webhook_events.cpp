/*
 * Maps a finished request to the webhook event it stands for, by looking its method and path up in
 * a fixed table once the status shows success. A request that fits no row has no event.
 */
#include "backend/integrations/webhook_events.h"

#include <algorithm>

namespace backend {

namespace {

struct EventPath {
    const char *method;
    const char *path; // segments joined by '/', ":id" taking any one segment
    const char *event;
};

// The first fitting row wins. A new row needs its path without a leading slash, as the comparison
// goes segment by segment.
const EventPath kEventPaths[] = {
    { "POST", "clients", "client.created" },
    { "POST", "projects", "project.created" },
    { "PATCH", "projects/:id/stage", "project.stage_changed" },
    { "POST", "quotes/:id/approve", "quote.approved" },
    { "POST", "quotes/:id/mark-accepted", "quote.accepted" },
    { "POST", "orders", "order.created" },
    { "POST", "invoices", "invoice.created" },
    { "POST", "payments", "payment.received" },
};

bool matches(const EventPath &path, const QByteArray &method, const QStringList &segments)
{
    const QStringList wanted = QString::fromLatin1(path.path).split(u'/');
    // The sizes are compared first because `std::equal` takes no end for `segments` and would read
    // past a shorter path. `quotes/12/approve` fits `quotes/:id/approve`; `quotes/approve` has two
    // segments and does not.
    return method == path.method && segments.size() == wanted.size()
        && std::equal(wanted.begin(), wanted.end(), segments.begin(),
            [](const QString &want, const QString &given) {
                return want == QLatin1String(":id") || want == given;
            });
}

} // namespace

std::optional<std::string> webhookEventOf(
    const QByteArray &method, const QStringList &segments, int status)
{
    // A refused or failed request changed nothing worth announcing, so only 200 to 299 go on to
    // the table.
    if (status < 200 || status >= 300)
        return std::nullopt;
    const auto found = std::find_if(std::begin(kEventPaths), std::end(kEventPaths),
        [&](const EventPath &path) { return matches(path, method, segments); });
    return found == std::end(kEventPaths) ? std::nullopt : std::optional<std::string>(found->event);
}

} // namespace backend
