#include "presentation/features/administration/audit_log/audit_log_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/administration/audit_log_datasource_provider.h"

#include <QTime>

namespace {

std::optional<QDateTime> periodDay(const std::optional<QDate> &day)
{
    if (!day)
        return std::nullopt;
    return QDateTime(*day, QTime(0, 0));
}

} // namespace

// Each build reads(...) the log through `startFrom`: a write to an audited record while the log
// is shown brings its entry in from the first page.
AuditLogNotifier::AuditLogNotifier()
    : PagedList(state::FirstPageLoad::OnBuild,
        { backendresource::projects, backendresource::quotes, backendresource::orders,
            backendresource::invoices, backendresource::clients, backendresource::company,
            backendresource::activities })
{ }

QCoro::Task<state::Page<AuditLog>> AuditLogNotifier::fetchPage(AuditLogQuery query, int page)
{
    const auto datasource = read(auditLogDataSourceProvider);
    AuditLogFilter filter { .page = page,
        .search = query.search,
        .causerId = query.causerId,
        .subjectType = query.subjectType,
        .event = query.event,
        .dateFrom = periodDay(query.from),
        .dateTo = periodDay(query.to) };
    auto loading = datasource->getAuditLogs(std::move(filter));
    AuditPage answer = co_await std::move(loading);
    // The log tells only whether another page follows: one more is reckoned while it does.
    co_return state::Page<AuditLog> { std::move(answer.logs), page,
        answer.hasMore ? page + 1 : page, 0 };
}
