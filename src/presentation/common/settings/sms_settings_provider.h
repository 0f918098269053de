#pragma once

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

/// The company's text-message settings as the SMS page shows them.
struct SmsSettingsState {
    bool isSaving = false;
    bool enabled = false;
    QStringList enabledEvents;
    /// Every event that may be chosen, with the backend's label, in its order.
    QList<std::pair<QString, QString>> availableEvents;
    /// Only verified numbers receive messages.
    bool isSandbox = false;
    /// False while the carrier registration is not complete.
    bool deliveryAvailable = true;
    QStringList sandboxVerifiedNumbers;
    std::optional<QString> error;

    /// The state of the backend's settings object: only a true flag is on, and only a false
    /// `delivery_available` stops delivery.
    [[nodiscard]] static SmsSettingsState fromJson(const nlohmann::ordered_json &json);
    bool operator==(const SmsSettingsState &) const = default;
};

/// Loads the signed-in company's text-message settings; a failure gives the empty settings
/// with the failure's text, so that the page shows it beside them.
class SmsSettingsNotifier final : public state::AsyncNotifier<SmsSettingsState> {
public:
    QCoro::Task<SmsSettingsState> build() override;
};

inline const auto smsSettingsProvider = state::asyncNotifierProvider<SmsSettingsNotifier>();
