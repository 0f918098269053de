#pragma once

#include "data/datasources/calendar/google_calendar_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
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
    /// The same, for adding an account: once the user allowed it, Google's consent sends the
    /// browser back to the application's Google Calendar page.
    QCoro::Task<QString> addAccountAddress();
    QCoro::Task<> disconnect();
    /// Disconnects one account; `removeEvents` also deletes the events it pushed to Google.
    QCoro::Task<> disconnectAccount(QString accountId, bool removeEvents);
    /// How the account pushes activities; pushing on without a calendar pushes to "primary".
    QCoro::Task<> updateSyncSettings(QString accountId, bool syncToGoogle,
        std::optional<QString> syncCalendarId, GoogleSyncSettings settings);
    /// The calendars shown of each linked account, by account id; sent account by account.
    QCoro::Task<> selectCalendars(QList<std::pair<QString, QStringList>> chosen);
};

/// Kept for the session: a write reloads the Google holders after its request, which a holder
/// gone meanwhile could not.
inline const auto googleCalendarActionsProvider
    = state::notifierProvider<GoogleCalendarActionsNotifier>(state::Lifetime::KeepAlive);
