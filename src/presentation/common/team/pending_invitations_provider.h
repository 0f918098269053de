#pragma once

#include "data/models/team/team_member.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The invitations the company sent that are still open; none without a company.
QCoro::Task<QList<TeamInvitation>> loadPendingInvitations(state::Ref &ref, QString companyId);

inline const auto pendingInvitationsProvider
    = state::futureProviderFamily<QString>(loadPendingInvitations);
