#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

class AppLocalizations;
class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// The schedule button's label: "Mar 5 · 9:00 AM - 10:30 AM · 90 min", the parts the activity
// has; "Schedule" with neither day nor time.
[[nodiscard]] QString quickScheduleLabel(
    const AppLocalizations &l10n, const ScheduledActivity &activity);

// The "tel:" link of a phone as people write it: only its digits and "+" are kept.
[[nodiscard]] QUrl quickViewCallLink(const QString &phone);

// Day, start and length through the schedule sheet: a new day or start goes through the
// calendar's reschedule step, a new length is saved on its own (past warnings the user
// accepts); with neither day nor start changed, the calendar reloads and the update is
// confirmed.
QCoro::Task<> quickEditSchedule(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
// The notes in a dialog, saved trimmed as typed.
QCoro::Task<> quickEditNotes(QWidget *context, state::Container &scope, ScheduledActivity activity);
// The participants through the picker; no one chosen leaves the activity unassigned.
void quickAssignParticipants(QWidget *context, state::Container &scope, ScheduledActivity activity);
