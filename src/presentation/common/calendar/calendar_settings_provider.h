#pragma once

#include "data/models/calendar/calendar_settings.h"

#include "state/state.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

/// The signed-in company's calendar settings for one facility; the empty key holds the
/// company's own settings. The built-in defaults stand in while no company is signed in, and
/// every write without a company does nothing.
class CalendarSettingsNotifier final : public state::AsyncNotifier<CalendarSettings> {
public:
    explicit CalendarSettingsNotifier(QString facilityId)
        : _facilityId(std::move(facilityId))
    { }

    QCoro::Task<CalendarSettings> build() override;
    /// Sends what `settings` changes of the settings shown (all of them when none are); the
    /// state becomes the stored settings; a refused save puts the previous state back and
    /// throws the failure on.
    QCoro::Task<void> save(CalendarSettings settings);
    /// Writes, then loads the settings again; a failure reaches the caller and keeps the state.
    QCoro::Task<void> addHoliday(Holiday holiday);
    QCoro::Task<void> removeHoliday(QString date);

private:
    std::optional<QString> facility() const;

    QString _facilityId;
};

inline const auto calendarSettingsProvider
    = state::asyncNotifierProviderFamily<CalendarSettingsNotifier, QString>(
        state::Lifetime::KeepAlive);
