/*
 * Fetches the report for a range of days from the watched data source, after declaring the
 * design-time backend resource as read. A failure isn't caught here and reaches the awaiting code.
 */
#include "presentation/features/layout/design_time/design_time_report_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/team/design_time_datasource.h"
#include "data/datasources/team/design_time_datasource_provider.h"

QCoro::Task<DesignTimeReport> loadDesignTimeReport(state::Ref &ref, DesignTimeReportDays days)
{
    ref.reads({ backendresource::designTime });
    const auto source = ref.watch(designTimeDataSourceProvider);
    auto reading = source->report({ .from = days.first, .to = days.second });
    co_return co_await std::move(reading);
}
