#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

std::size_t hashOf(const std::optional<DateTime> &day)
{
    return day ? qHashMulti(0, day->microsecondsSinceEpoch(), day->isUtc()) : std::size_t(1);
}

} // namespace

std::size_t qHash(const ReportFilters &filters, std::size_t seed)
{
    return qHashMulti(seed, filters.period, hashOf(filters.startDate), hashOf(filters.endDate));
}

const QList<QString> &reportPeriodPresets()
{
    static const QList<QString> presets { u"today"_s, u"yesterday"_s, u"week"_s, u"month"_s,
        u"quarter"_s, u"year"_s, u"6months"_s, u"12months"_s, u"all"_s };
    return presets;
}

QString reportPresetLabel(const AppLocalizations &, qsizetype index)
{
    return reportPeriodPresets().value(index);
}
