#pragma once

#include "data/models/team/team_member_location.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>

/// The last known positions of the company's members: loaded when the team map opens, then
/// every 15 s while it stays open. Empty while nobody is signed in. A failed poll keeps the list
/// shown; a failed first load is the error until a poll succeeds.
class TeamLocationsNotifier final : public state::AsyncNotifier<QList<TeamMemberLocation>> {
public:
    QCoro::Task<QList<TeamMemberLocation>> build() override;

    /// One tick of the poll: the new list replaces the shown one without a loading phase.
    QCoro::Task<> poll();

private:
    std::shared_ptr<bool> _live;
};

inline const auto teamLocationsProvider = state::asyncNotifierProvider<TeamLocationsNotifier>();
