#pragma once

#include "data/models/calendar/google_calendar_account.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;
struct GoogleCalendar;
struct GoogleSyncSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One connected Google account: the calendars read into the application, how activities are
/// pushed to it, who sees its events, and its disconnect. Every change is written at once and
/// shows once the backend's values are read again.
class GoogleAccountTile : public QWidget {
    Q_OBJECT
public:
    GoogleAccountTile(
        state::Scope &scope, GoogleCalendarAccount account, QWidget *parent = nullptr);

private:
    QWidget *header();
    void render();
    QWidget *calendarRows(const QList<GoogleCalendar> &calendars, const QStringList &selected);
    QWidget *syncRows(const QList<GoogleCalendar> &calendars);
    QWidget *teamRows();
    void toggleCalendar(const QString &calendarId, bool ticked, const QStringList &selected);
    void writeSync(
        bool syncToGoogle, std::optional<QString> calendarId, const GoogleSyncSettings &settings);
    void disconnectAccount();

    state::Scope &_scope;
    GoogleCalendarAccount _account;
    QWidget *_body;
    QVBoxLayout *_bodyLayout;
    state::Subscription _calendars;
};
