#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

class PreferencesSource;

/// The error keys reported within the last 24 hours, as the preferences remember them across
/// runs. A broken stored value is never fatal: reading gives nothing, writing gives up.
class ReportedErrorKeys {
public:
    ReportedErrorKeys() = delete;

    static inline const QString kPreferenceKey = QStringLiteral("auto_reported_error_keys");

    /// The keys reported after `now` minus 24 hours; nothing when none are stored or the stored
    /// value cannot be read.
    [[nodiscard]] static std::optional<QSet<QString>> load(
        PreferencesSource &preferences, const QDateTime &now);
    /// Records `key` as reported at `now` and forgets the keys older than 24 hours.
    static void persist(PreferencesSource &preferences, const QString &key, const QDateTime &now);
};
