#pragma once

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <utility>

/// The Google calendar actions carry no data: their state never changes.
struct GoogleCalendarActionsIdle {
    bool operator==(const GoogleCalendarActionsIdle &) const = default;
};

/// The changes to the company's link with Google Calendar. Each throws its failure; once one went
/// through, the Google holders it touched load again.
class GoogleCalendarActionsNotifier final : public state::Notifier<GoogleCalendarActionsIdle> {
public:
    GoogleCalendarActionsIdle build() override { return {}; }

    /// The address where the user signs in to Google to link the calendar.
    QCoro::Task<QString> signInAddress();
    QCoro::Task<> disconnect();
    /// The calendars shown of each linked account, by account id; sent account by account.
    QCoro::Task<> selectCalendars(QList<std::pair<QString, QStringList>> chosen);
};

/// Kept for the session: a write reloads the Google holders after its request, which a holder
/// gone meanwhile could not.
inline const auto googleCalendarActionsProvider
    = state::notifierProvider<GoogleCalendarActionsNotifier>(state::Lifetime::KeepAlive);
