#pragma once

#include <nlohmann/json.hpp>

#include <QWidget>

#include <functional>

class AppLocalizations;

/// The dashboard's overview of a financial summary: the profit and loss and the balance sheet as
/// key figures, and the receivable and payable aging with their buckets; a part the summary
/// lacks is left out. `money` writes every amount ("***" while amounts are hidden).
QWidget *financialOverview(const nlohmann::ordered_json &summary, const AppLocalizations &l10n,
    const std::function<QString(double)> &money);
