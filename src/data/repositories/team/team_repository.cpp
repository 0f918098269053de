/*
 * Passes each team operation on to the `TeamDataSource` and hands back what it returns. The
 * methods are coroutines that await a single call; none catches, so a failure reaches the caller
 * as it was thrown. Only the two member edits do work of their own: they fold their arguments into
 * a `TeamMemberUpdate`, and both end in the data source's `updateTeamMember`. The class keeps no
 * results between calls.
 */
#include "data/repositories/team/team_repository.h"

#include "data/datasources/team/team_datasource.h"

#include <nlohmann/json.hpp>

namespace {

// Merges the role with the form's changes. The fields are copied by hand, so one added to
// `TeamMemberChanges` has to be added here too, or its change is dropped silently; designated
// initializers must also stay in the declaration order of `TeamMemberUpdate`.
TeamMemberUpdate memberUpdate(const QString &role, const TeamMemberChanges &changes)
{
    // Both `include` flags are fixed at true, so an unset clock requirement still takes part: an
    // empty `requireClockPhoto` arrives together with `includeRequireClockPhoto = true`.
    // `workHours` is not named, which leaves the hours to `updateMemberWorkHours`.
    return {
        .role = role,
        .roleKey = changes.roleKey,
        .clearRoleKey = changes.clearRoleKey,
        .permissions = changes.permissions,
        .name = changes.name,
        .email = changes.email,
        .adoptExistingUser = changes.adoptExistingUser,
        .password = changes.password,
        .phone = changes.phone,
        .avatar = changes.avatar,
        .facilityId = changes.facilityId,
        .clearFacility = changes.clearFacility,
        .facilityIds = changes.facilityIds,
        .departmentId = changes.departmentId,
        .clearDepartment = changes.clearDepartment,
        .clockReviewerId = changes.clockReviewerId,
        .clearClockReviewer = changes.clearClockReviewer,
        .requireClockPhoto = changes.requireClockPhoto,
        .includeRequireClockPhoto = true,
        .requireClockJustification = changes.requireClockJustification,
        .includeRequireClockJustification = true,
        .timeClockOnly = changes.timeClockOnly,
    };
}

} // namespace

TeamRepository::TeamRepository(std::shared_ptr<TeamDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<QList<TeamMember>> TeamRepository::getTeamMembers(QString companyId)
{
    // Here and below the parameters are taken by value, so they live in the coroutine's frame
    // until the awaited call is done; a reference could dangle once the caller moves on.
    co_return co_await _dataSource->getTeamMembers(companyId);
}

QCoro::Task<QList<TeamInvitation>> TeamRepository::getPendingInvitations(QString companyId)
{
    co_return co_await _dataSource->getPendingInvitations(companyId);
}

QCoro::Task<TeamRepository::Json> TeamRepository::getMyPendingInvitations()
{
    co_return co_await _dataSource->getMyPendingInvitations();
}

QCoro::Task<QList<UserCompany>> TeamRepository::getUserCompanies()
{
    co_return co_await _dataSource->getUserCompanies();
}

QCoro::Task<> TeamRepository::setCurrentCompany(QString companyId)
{
    co_await _dataSource->setCurrentCompany(companyId);
}

QCoro::Task<> TeamRepository::acceptInvitationByToken(QString token)
{
    co_await _dataSource->acceptInvitationByToken(token);
}

QCoro::Task<InvitationResult> TeamRepository::inviteTeamMember(QString companyId, TeamInvite invite)
{
    co_return co_await _dataSource->inviteTeamMember(companyId, invite);
}

QCoro::Task<TeamMember> TeamRepository::createMemberWithUser(
    QString companyId, NewTeamMember member)
{
    co_return co_await _dataSource->createMemberWithUser(companyId, member);
}

QCoro::Task<TeamMember> TeamRepository::updateTeamMember(
    QString companyId, QString memberId, QString role, TeamMemberChanges changes)
{
    // A local of the coroutine, so it stays valid while the call is pending.
    const TeamMemberUpdate update = memberUpdate(role, changes);
    co_return co_await _dataSource->updateTeamMember(companyId, memberId, update);
}

QCoro::Task<TeamMember> TeamRepository::updateMemberWorkHours(
    QString companyId, QString memberId, QString role, std::optional<OpaqueJson> workHours)
{
    // The flag is derived from the value, so the two cannot contradict each other: given hours
    // yield those hours and false, `nullopt` yields no hours and true. The clock requirements are
    // not named and keep the defaults of `TeamMemberUpdate`.
    const TeamMemberUpdate update {
        .role = role,
        .workHours = workHours,
        .clearWorkHours = !workHours,
    };
    co_return co_await _dataSource->updateTeamMember(companyId, memberId, update);
}

QCoro::Task<> TeamRepository::removeTeamMember(QString companyId, QString memberId)
{
    co_await _dataSource->removeTeamMember(companyId, memberId);
}

QCoro::Task<TeamMember> TeamRepository::transferOwnership(QString companyId, QString memberId)
{
    co_return co_await _dataSource->transferOwnership(companyId, memberId);
}

QCoro::Task<TeamMember> TeamRepository::blockTeamMember(QString companyId, QString memberId)
{
    co_return co_await _dataSource->blockTeamMember(companyId, memberId);
}

QCoro::Task<TeamMember> TeamRepository::unblockTeamMember(QString companyId, QString memberId)
{
    co_return co_await _dataSource->unblockTeamMember(companyId, memberId);
}

QCoro::Task<qint64> TeamRepository::applyPermissionsToDepartment(
    QString companyId, QString memberId)
{
    co_return co_await _dataSource->applyPermissionsToDepartment(companyId, memberId);
}

QCoro::Task<> TeamRepository::cancelInvitation(QString companyId, QString invitationId)
{
    co_await _dataSource->cancelInvitation(companyId, invitationId);
}

QCoro::Task<> TeamRepository::resendInvitation(QString companyId, QString invitationId)
{
    co_await _dataSource->resendInvitation(companyId, invitationId);
}

QCoro::Task<QList<MemberDayOverride>> TeamRepository::getDayOverrides(
    QString companyId, QString startDate, QString endDate)
{
    co_return co_await _dataSource->getDayOverrides(companyId, startDate, endDate);
}

QCoro::Task<MemberDayOverride> TeamRepository::upsertDayOverride(
    QString companyId, QString memberId, DayOverrideInput day)
{
    co_return co_await _dataSource->upsertDayOverride(companyId, memberId, day);
}

// Unlike `upsertDayOverride`, this passes no `DayOverrideInput`, only the member and the two
// dates.
QCoro::Task<QList<MemberDayOverride>> TeamRepository::bulkUpsertDayOverride(
    QString companyId, QString memberId, QString startDate, QString endDate)
{
    co_return co_await _dataSource->bulkUpsertDayOverride(companyId, memberId, startDate, endDate);
}

// An override is addressed by member and date, not by an id of its own.
QCoro::Task<> TeamRepository::deleteDayOverride(QString companyId, QString memberId, QString date)
{
    co_await _dataSource->deleteDayOverride(companyId, memberId, date);
}
