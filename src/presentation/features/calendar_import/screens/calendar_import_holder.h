#pragma once

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The import keeps nothing between its steps: its state is always this.
struct CalendarImportIdle {
    bool operator==(const CalendarImportIdle &) const = default;
};

/// Reads another scheduler's screenshots or PDF prints and books the appointments the user keeps
/// as activities. Each step throws its failure for the page to show.
class CalendarImportHolder final : public state::Notifier<CalendarImportIdle> {
public:
    CalendarImportIdle build() override { return {}; }

    /// The backend's reading of one file; it stores nothing.
    QCoro::Task<nlohmann::ordered_json> parse(
        QByteArray bytes, QString fileName, QString mediaType);
    /// Books the events of `body`; its change notice reloads the calendar.
    QCoro::Task<nlohmann::ordered_json> commit(nlohmann::ordered_json body);
};

/// Kept from its first use: an import still on its way when the page closes finishes.
inline const auto calendarImportHolderProvider
    = state::notifierProvider<CalendarImportHolder>(state::Lifetime::KeepAlive);
