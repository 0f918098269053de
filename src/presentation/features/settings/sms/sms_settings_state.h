#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class AppLocalizations;

/// The company's SMS settings as the page shows them.
struct SmsSettingsState {
    bool isSaving = false;
    bool enabled = false;
    /// The events that send a text, in the order they were chosen.
    QStringList enabledEvents;
    /// Event key and label, in the backend's order: one row each.
    QList<std::pair<QString, QString>> availableEvents;
    bool isSandbox = false;
    bool deliveryAvailable = true;
    QStringList sandboxVerifiedNumbers;
    /// The last failure of a save, shown on the page.
    std::optional<QString> error;

    bool operator==(const SmsSettingsState &) const = default;

    /// The state of a load's reply: its `settings` and `available_events`; the flags are true
    /// only when true (deliverable unless false).
    static SmsSettingsState fromReply(const nlohmann::ordered_json &reply);
    /// `key` added at the end, or its first occurrence removed.
    [[nodiscard]] SmsSettingsState withEvent(const QString &key, bool on) const;
};

/// What an event row shows beside its label.
struct SmsEventLook {
    QString description;
    QString icon;
    /// The trigger its SMS template is found under.
    QString trigger;
};
SmsEventLook smsEventLook(const QString &key, const AppLocalizations &l10n);
