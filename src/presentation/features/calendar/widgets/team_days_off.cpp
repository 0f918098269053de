/*
 * Reads the company from the session once, in the constructor, and watches its members and the
 * week's overrides; a session that changes later is not followed. The getters read the same
 * providers afresh, so no list is stored here.
 */
#include "presentation/features/calendar/widgets/team_days_off.h"

#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/member_day_overrides_provider.h"
#include "presentation/common/team/team_members_provider.h"

#include "state/widgets.h"

using namespace Qt::StringLiterals;

TeamDaysOff::TeamDaysOff(
    state::Container &scope, QDate monday, std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , _scope(scope)
    , _monday(monday.toString(u"yyyy-MM-dd"_s))
{
    const AuthState session = scope.read(authProvider);
    if (session.user && session.user->company)
        _company = session.user->company->id;
    // Without a company nothing is watched, and `changed` is never called.
    if (_company.isEmpty())
        return;
    const auto redraw = [this, changed](const auto &) {
        // Calls made while the two watches are still being set up are dropped here.
        if (_built)
            changed();
    };
    _members = state::watch(_scope, teamMembersProvider(_company), this, redraw);
    _overrides = state::watch(_scope,
        memberDayOverridesProvider(MemberDayOverridesKey { _company, _monday }), this, redraw);
    _built = true;
}

QList<TeamMember> TeamDaysOff::members() const
{
    if (_company.isEmpty())
        return {};
    const auto members = _scope.read(teamMembersProvider(_company));
    return members.hasValue() ? members.value() : QList<TeamMember>();
}

QList<MemberDayOverride> TeamDaysOff::overrides() const
{
    if (_company.isEmpty())
        return {};
    // The key has to equal the watched one, or another entry would be read.
    const auto overrides
        = _scope.read(memberDayOverridesProvider(MemberDayOverridesKey { _company, _monday }));
    return overrides.hasValue() ? overrides.value() : QList<MemberDayOverride>();
}
