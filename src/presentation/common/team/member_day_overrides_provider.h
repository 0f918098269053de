#pragma once

#include "data/models/team/member_day_override.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <tuple>

/// The company's id and a week's Monday ("yyyy-MM-dd").
using MemberDayOverridesKey = std::tuple<QString, QString>;

/// The members' day overrides of the seven days from the Monday; none for an empty company.
QCoro::Task<QList<MemberDayOverride>> loadMemberDayOverrides(
    state::Ref &ref, MemberDayOverridesKey key);

inline const auto memberDayOverridesProvider
    = state::futureProviderFamily<MemberDayOverridesKey>(loadMemberDayOverrides);
