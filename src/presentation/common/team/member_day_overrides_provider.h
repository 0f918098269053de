#pragma once

#include "data/models/team/member_day_override.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <tuple>

// The company and the Monday of a week, "yyyy-MM-dd".
using MemberDayOverridesKey = std::tuple<QString, QString>;

/// The members' day overrides of the seven days from the week's Monday; none without a
/// company, a failure when the Monday is not a date.
QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key);

inline const auto memberDayOverridesProvider
    = state::futureProviderFamily<MemberDayOverridesKey>(loadMemberDayOverrides);
