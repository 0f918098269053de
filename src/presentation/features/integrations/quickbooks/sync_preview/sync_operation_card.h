#pragma once

#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

class AppLocalizations;
class QWidget;

/// An operation's card on the preview: its header, tinted in the operation's colour while it
/// is switched on, with the switch where the section can run and "Unavailable" where it cannot
/// (with the backend's reason under it); `body` shows below while the operation is on.
QWidget *syncOperationCard(const SyncOperationInfo &info, const nlohmann::ordered_json &section,
    bool switchedOn, std::function<void(bool)> onSwitch, QWidget *body,
    const AppLocalizations &l10n);
