#pragma once

#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "data/models/team/work_schedule.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;
namespace state {
class Container;
}

/// One member's date in the day override sheet.
struct DayOverrideTarget {
    QString companyId;
    TeamMember member;
    QDate date;
    QDate weekStart;
    std::optional<MemberDayOverride> existing;
    WorkDaySchedule regular;
};

/// Opens the sheet that changes one date of a member: other hours, a day off, or back to the
/// regular week. A refused save or removal keeps the sheet open with its values.
void showDayOverrideSheet(QWidget *owner, state::Container &scope, DayOverrideTarget target);
