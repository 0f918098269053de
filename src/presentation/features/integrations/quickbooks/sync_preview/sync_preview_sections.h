#pragma once

#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

class AppLocalizations;
class QWidget;

/// An amount of the preview as the user reads money: "***" while amounts are hidden.
using PreviewMoney = std::function<QString(const nlohmann::ordered_json &)>;

/// The body of an operation's card: its counts, the most telling highlighted, and the first
/// ten entries of its list. The export's body ends with `orders`, the orders to choose from,
/// when it is given.
QWidget *syncSectionBody(SyncOperation operation, const nlohmann::ordered_json &section,
    const PreviewMoney &money, const AppLocalizations &l10n, QWidget *orders = nullptr);

/// One entry of a section's list as its line reads, without the bullet.
[[nodiscard]] QString syncItemLine(
    SyncOperation operation, const nlohmann::ordered_json &item, const PreviewMoney &money);
