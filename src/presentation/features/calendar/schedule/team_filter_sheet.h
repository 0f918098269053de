#pragma once

#include "data/models/calendar/week_schedule.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// The members the week schedule shows: a check box each, groups by department and facility,
// and named presets. Every change is saved at once, so the grid behind redraws while the sheet
// stays open; the members stay those of the moment it opened.
void showTeamFilterSheet(
    QWidget *context, state::Container &scope, const QList<MemberSchedule> &members);

// Asks for a preset's name; the trimmed name, none when cancelled or empty.
QCoro::Task<std::optional<QString>> askPresetName(QWidget *context);

// The groups of the sheet: department and facility names in the order first met, each with
// its members' user ids; a department and a facility of one name form one group.
[[nodiscard]] QList<std::pair<QString, QList<qint64>>> teamFilterGroups(
    const QList<MemberSchedule> &members);
