#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct TeamMember;
namespace state {
class Container;
}

// A member's weekly work hours in a sheet: the member's own hours, else a default week; Save
// stores them for the member. Completes when the sheet closes.
QCoro::Task<> showMemberWorkHoursSheet(
    QWidget *context, state::Container &scope, QString companyId, TeamMember member);
