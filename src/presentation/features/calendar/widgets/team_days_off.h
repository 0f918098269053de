#pragma once

#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"

#include "state/subscription.h"

#include <QDate>
#include <QList>
#include <QObject>

#include <functional>

namespace state {
class Container;
}

// The signed-in user's team and its day overrides of one week, watched: `changed` runs when
// either arrives or changes, never while it is being built. Both read as empty while loading,
// failed or without a company.
class TeamDaysOff : public QObject {
public:
    TeamDaysOff(state::Container &scope, QDate monday, std::function<void()> changed,
        QObject *parent = nullptr);

    [[nodiscard]] QList<TeamMember> members() const;
    [[nodiscard]] QList<MemberDayOverride> overrides() const;

private:
    state::Container &_scope;
    bool _built = false;
    QString _company;
    QString _monday;
    state::Subscription _members;
    state::Subscription _overrides;
};
