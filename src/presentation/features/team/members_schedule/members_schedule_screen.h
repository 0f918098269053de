#pragma once

#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "data/models/team/work_schedule.h"

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

#include <optional>

class HolderArea;
class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every active member's hours, one calendar week at a time, with the days that differ from
/// their regular week marked. With `team.edit` a day can be changed or given back, a range
/// marked as vacation, and a member's regular week opened.
class MembersScheduleScreen : public QWidget {
    Q_OBJECT
public:
    /// Without a company, the signed-in user's.
    explicit MembersScheduleScreen(
        state::Scope &scope, std::optional<QString> companyId = {}, QWidget *parent = nullptr);

    [[nodiscard]] QDate weekStart() const { return _weekStart; }
    [[nodiscard]] QString companyId() const { return _companyId; }
    void previousWeek();
    void nextWeek();
    void goToThisWeek();
    [[nodiscard]] bool isThisWeek() const;

    void openMemberActions(const TeamMember &member);
    void pickVacationRange(const TeamMember &member);

private:
    [[nodiscard]] QDate today() const;
    void followSession();
    void watchWeek();
    void render();
    void renderNavigator();
    QWidget *buildGrid(const QList<TeamMember> &members);
    void openDay(const TeamMember &member, QDate date, std::optional<MemberDayOverride> existing,
        WorkDaySchedule regular);
    void markVacation(const TeamMember &member, QDate first, QDate last);

    state::Scope &_scope;
    std::optional<QString> _givenCompany;
    QString _companyId;
    QDate _weekStart;
    bool _canEdit = false;
    bool _watching = false;
    QLabel *_range = nullptr;
    ui::Button *_thisWeek = nullptr;
    HolderArea *_body = nullptr;
    state::Subscription _session;
    state::Subscription _members;
    state::Subscription _overrides;
};
