#pragma once

#include "presentation/features/administration/backoffice/backoffice_styles.h"
#include "presentation/features/administration/backoffice/tile_grid.h"

#include <QColor>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

/// One of the service's totals: its count, this month's and, for some, last month's.
struct MetricItem {
    QString name;
    QString icon;
    QString label;
    qint64 total = 0;
    qint64 thisMonth = 0;
    std::optional<qint64> lastMonth;
    QColor color;
    qint64 pendingApproval = 0;
    std::optional<QString> subtitle;
};

/// The five totals of the dashboard's `metrics`; a missing count reads 0.
[[nodiscard]] QList<MetricItem> metricItemsOf(
    const nlohmann::ordered_json &dashboard, const AppLocalizations &l10n);

/// The grid's columns and tile ratio at a width: 6 from 1200, 3 from 900 and above 500, else 2.
[[nodiscard]] TileGridShape metricsShape(int width);

/// Which way this month's arrow points: none without last month's count (or with a negative
/// one), down when this month is behind it, else up.
enum class MonthTrend { none, up, down };
[[nodiscard]] MonthTrend monthTrendOf(const MetricItem &item);

/// The line under the total: the subtitle, else this month's count when there is one.
[[nodiscard]] QString metricFootOf(const MetricItem &item, const AppLocalizations &l10n);

/// The total written in the locale's short compact form (1.2K).
[[nodiscard]] QString compactCount(qint64 count, const AppLocalizations &l10n);

/// One total on its tinted tile.
class MetricCard : public TintedTile {
    Q_OBJECT
public:
    MetricCard(const MetricItem &item, const AppLocalizations &l10n, QWidget *parent = nullptr);
};
