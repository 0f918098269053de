#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/datasources/team/team_datasource.h"
#include "data/repositories/team/team_repository.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The team actions carry no value: idle, loading while most of them run, or the last failure.
struct TeamManagerIdle {
    bool operator==(const TeamManagerIdle &) const = default;
};

/// Every change to the company's team. Each action but removing a member and cancelling an
/// invitation shows the loading state while it runs; a failure is published as the state and
/// thrown to the caller unchanged. A write's change notice reloads the members, invitations or
/// day overrides it touched.
class TeamManager final : public state::AsyncNotifier<TeamManagerIdle> {
public:
    QCoro::Task<TeamManagerIdle> build() override;

    /// Makes another of the user's companies the current one and makes every company-bound
    /// state load again with the session; it does not navigate.
    QCoro::Task<> switchCompany(QString companyId);

    QCoro::Task<InvitationResult> inviteMember(QString companyId, TeamInvite invite);
    QCoro::Task<TeamMember> createMemberWithUser(QString companyId, NewTeamMember member);
    QCoro::Task<TeamMember> updateMember(
        QString companyId, QString memberId, QString role, TeamMemberChanges changes = {});
    QCoro::Task<> removeMember(QString companyId, QString memberId);
    /// Completes once the session has been read again: the caller then sees its new role.
    QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId);
    QCoro::Task<TeamMember> blockMember(QString companyId, QString memberId);
    QCoro::Task<TeamMember> unblockMember(QString companyId, QString memberId);
    /// How many members of the department received the member's permissions.
    QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId);
    /// Without hours the member follows the company's hours again.
    QCoro::Task<TeamMember> updateMemberWorkHours(
        QString companyId, QString memberId, QString role, std::optional<OpaqueJson> workHours);
    QCoro::Task<MemberDayOverride> upsertDayOverride(
        QString companyId, QString memberId, DayOverrideInput day);
    /// Every day from `startDate` to `endDate` ("yyyy-MM-dd") becomes a day off.
    QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(
        QString companyId, QString memberId, QString startDate, QString endDate);
    QCoro::Task<> deleteDayOverride(QString companyId, QString memberId, QString date);
    QCoro::Task<> cancelInvitation(QString companyId, QString invitationId);
    QCoro::Task<> resendInvitation(QString companyId, QString invitationId);

    [[nodiscard]] bool isLoading() const;

private:
    void started();
    void finished();
    void failed(std::exception_ptr failure);
};

/// One manager for the whole run: its state survives the screens that started its actions.
inline const auto teamManagerProvider
    = state::asyncNotifierProvider<TeamManager>(state::Lifetime::KeepAlive);
