#pragma once

#include <nlohmann/json.hpp>

#include <QWidget>

#include <functional>

class AppLocalizations;

/// One QuickBooks report: a header with its name and period, a chip per summary figure (an arrow
/// up in green from zero, down in red below it) and the report's lines below. `money` writes
/// every amount ("***" while amounts are hidden).
QWidget *reportDataView(const nlohmann::ordered_json &report, const AppLocalizations &l10n,
    const std::function<QString(double)> &money);
