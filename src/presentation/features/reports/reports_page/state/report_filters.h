#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

class AppLocalizations;

/// The period the reports show: one of the presets, or "custom" with its first and last day.
struct ReportFilters {
    QString period = QStringLiteral("month");
    std::optional<DateTime> startDate;
    std::optional<DateTime> endDate;

    bool operator==(const ReportFilters &) const = default;
};
std::size_t qHash(const ReportFilters &filters, std::size_t seed = 0);

/// The period keys of the presets, in the order of their tabs.
const QList<QString> &reportPeriodPresets();
/// The label of the preset at `index`.
QString reportPresetLabel(const AppLocalizations &l10n, qsizetype index);
