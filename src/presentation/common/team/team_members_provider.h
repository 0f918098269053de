#pragma once

#include "data/models/team/team_member.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// A company's team members; an empty company id gives an empty list without a request.
QCoro::Task<QList<TeamMember>> loadTeamMembers(state::Ref &ref, QString companyId);

inline const auto teamMembersProvider = state::futureProviderFamily<QString>(loadTeamMembers);
