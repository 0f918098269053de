#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/reports/dashboard_summary.h"

#include <QString>

#include <optional>

/// The four figures of the summary card, in their order.
enum class KpiFigure { revenue, openQuotes, overdueInvoices, activeProjects };

/// The permission a figure needs.
QString kpiFigurePermission(KpiFigure figure);

/// What a figure's value depends on.
struct KpiFigureContext {
    bool permitted = false;
    bool loading = false;
    bool failed = false;
    std::optional<DashboardSummary> summary;
    bool moneyShown = false;
    CurrencyFormatContext money;
};

/// The value a figure reads: "-" without its permission, "..." until a first summary arrives,
/// "–" after a failure (never zeros that read as a real month), and the figure otherwise, with
/// amounts only while money is shown.
QString kpiFigureValue(KpiFigure figure, const KpiFigureContext &context);
