#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct TeamMember;
namespace state {
class Container;
}

/// A member's regular week in a sheet: the member's own hours, else the company's, else the
/// default week; with own hours off, Save clears the member's hours so that the member follows
/// the company's. A refused save keeps the sheet open with its edits. Completes when the sheet
/// closes.
QCoro::Task<> showMemberWorkHoursSheet(
    QWidget *context, state::Container &scope, QString companyId, TeamMember member);
