#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "data/models/team/work_schedule.h"
#include "l10n/app_localizations.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

#include "presentation/features/team/members_schedule/schedule_member_column.h"
#include "presentation/features/team/members_schedule/schedule_week_view.h"

class ScheduleCell;
class QLabel;

/// What the grid shows and what a tap does; without the edit right both actions are empty and
/// nothing reacts.
struct ScheduleGridArgs {
    QList<TeamMember> members;
    QList<QDate> days;
    QDate today;
    std::optional<OpaqueJson> businessHours;
    QHash<QString, QList<MemberDayOverride>> overrides;
    std::function<void(const TeamMember &)> onMember;
    std::function<void(
        const TeamMember &, QDate, std::optional<MemberDayOverride>, WorkDaySchedule)>
        onDay;
};

/// The grid's columns for a width: a list below 600, else a member column of a fifth (at most
/// 220) beside a day area of the rest, at least 574 wide (82 a day).
struct ScheduleGridColumns {
    bool phoneList = false;
    int memberWidth = 0;
    int dayArea = 0;

    static ScheduleGridColumns forWidth(int width);
    bool operator==(const ScheduleGridColumns &) const = default;
};

/// Every active member's week, day by day, marking the days that differ from the regular week.
class MembersScheduleGrid : public QWidget {
    Q_OBJECT
public:
    MembersScheduleGrid(
        const AppLocalizations &l10n, ScheduleGridArgs args, QWidget *parent = nullptr);

    [[nodiscard]] bool showsPhoneList() const { return _columns.phoneList; }
    [[nodiscard]] const ScheduleGridColumns &columns() const { return _columns; }
    /// The painted day area of the wide grid; null in the phone list.
    [[nodiscard]] ScheduleWeekView *weekView() const { return _week; }
    /// The painted member column of the wide grid; null in the phone list.
    [[nodiscard]] ScheduleMemberColumn *memberColumn() const { return _memberColumn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *buildWide();
    QWidget *buildPhoneList();
    QWidget *memberCell(const TeamMember &member);
    [[nodiscard]] ScheduleMemberColumn::Row memberRow(const TeamMember &member) const;
    [[nodiscard]] ScheduleWeekView::Args weekViewArgs() const;
    void openDay(int row, int day);
    ScheduleCell *phoneDayCell(const TeamMember &member, QDate date);
    [[nodiscard]] QString offText() const;

    AppLocalizations _l10n;
    ScheduleGridArgs _args;
    ScheduleGridColumns _columns;
    bool _built = false;
    ScheduleWeekView *_week = nullptr;
    ScheduleMemberColumn *_memberColumn = nullptr;
};
