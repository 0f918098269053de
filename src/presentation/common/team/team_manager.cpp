/*
 * Runs the team's writes through the repository and mirrors their progress in one state that all
 * actions share. Most actions call started(), await the repository, then end in finished() or, on
 * an exception, in failed() and a rethrow, so the caller can still handle the error itself.
 * switchCompany() and transferOwnership() also refresh the session after the write. The state
 * tells that something runs or has failed, not which action it was; results go to the awaiting
 * caller alone.
 */
#include "presentation/common/team/team_manager.h"

#include "core/utils/provider_cache.h"
#include "data/repositories/team/team_repository_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/company_settings_holders.h"

#include "state/container.h"

// Kept: no reads(...): the manager's state is no backend data; each write's change notice
// reloads the readers of what it changed.

namespace {

using Idle = state::AsyncValue<TeamManagerIdle>;

} // namespace

QCoro::Task<TeamManagerIdle> TeamManager::build()
{
    co_return TeamManagerIdle {};
}

bool TeamManager::isLoading() const
{
    return state().isLoading();
}

// Replaces an earlier failure too, so an old error does not stand while a new action runs.
void TeamManager::started()
{
    setState(Idle::loading());
}

void TeamManager::finished()
{
    setState(Idle::data(TeamManagerIdle {}));
}

// To be called from a catch block, since std::current_exception() is null outside one. Storing the
// pointer does not consume the exception: the bare throw that follows passes on the same one.
void TeamManager::failed(std::exception_ptr failure)
{
    setState(Idle::error(std::move(failure)));
}

// The parameters are taken by value so that they live in the coroutine frame across each co_await;
// a reference could outlive the caller's argument.
QCoro::Task<> TeamManager::switchCompany(QString companyId)
{
    started();
    try {
        state::Container &container = ref().container();
        const auto team = read(teamRepositoryProvider);
        const auto session = container.notifier(authProvider);
        co_await team->setCurrentCompany(std::move(companyId));
        // The state is idle from here on while the task still works: whoever needs the new
        // company's session must await the task, not watch isLoading().
        finished();
        // Everything a company owns is read again before the session loads the new company's
        // membership.
        invalidateAllUserProviders(container);
        // Kept: the current company changes on a path that names no resource, and the
        // workflow settings are not among the sweep's holders.
        container.invalidate(jobWorkflowSettingsProvider);
        co_await session->reloadUser();
    } catch (...) {
        // Covers the steps after the write too: if reloading the session throws, the state goes
        // from idle to error although the company has already been switched.
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<InvitationResult> TeamManager::inviteMember(QString companyId, TeamInvite invite)
{
    started();
    try {
        // Looked up inside the try, so that a throw here also ends the loading state.
        const auto team = read(teamRepositoryProvider);
        InvitationResult result
            = co_await team->inviteTeamMember(std::move(companyId), std::move(invite));
        // Set before co_return, so the awaiting caller finds isLoading() false when it gets the
        // result.
        finished();
        co_return result;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<TeamMember> TeamManager::createMemberWithUser(QString companyId, NewTeamMember member)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        TeamMember created
            = co_await team->createMemberWithUser(std::move(companyId), std::move(member));
        finished();
        co_return created;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// The role is required beside the optional changes: a call that leaves `changes` at its default
// still passes a role on.
QCoro::Task<TeamMember> TeamManager::updateMember(
    QString companyId, QString memberId, QString role, TeamMemberChanges changes)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        TeamMember updated = co_await team->updateTeamMember(
            std::move(companyId), std::move(memberId), std::move(role), std::move(changes));
        finished();
        co_return updated;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// Without started() there is no finished() either: success leaves the state as it was, and
// isLoading() does not show that a removal is running.
QCoro::Task<> TeamManager::removeMember(QString companyId, QString memberId)
{
    try {
        const auto team = read(teamRepositoryProvider);
        co_await team->removeTeamMember(std::move(companyId), std::move(memberId));
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<TeamMember> TeamManager::transferOwnership(QString companyId, QString memberId)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        const auto session = ref().container().notifier(authProvider);
        TeamMember owner
            = co_await team->transferOwnership(std::move(companyId), std::move(memberId));
        finished();
        // The former owner is an admin now: the session learns it before the caller goes on.
        co_await session->checkAuthStatus();
        co_return owner;
    } catch (...) {
        // Also reached when the session check throws: the caller then gets the exception instead
        // of the new owner, though the ownership has already moved.
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<TeamMember> TeamManager::blockMember(QString companyId, QString memberId)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        TeamMember blocked
            = co_await team->blockTeamMember(std::move(companyId), std::move(memberId));
        finished();
        co_return blocked;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<TeamMember> TeamManager::unblockMember(QString companyId, QString memberId)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        TeamMember unblocked
            = co_await team->unblockTeamMember(std::move(companyId), std::move(memberId));
        finished();
        co_return unblocked;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// `memberId` names the member whose permissions are handed out, not a receiver. The count is the
// repository's; nothing is counted here.
QCoro::Task<qint64> TeamManager::applyPermissionsToDepartment(QString companyId, QString memberId)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        const qint64 count = co_await team->applyPermissionsToDepartment(
            std::move(companyId), std::move(memberId));
        finished();
        co_return count;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// Empty `workHours` are passed on as they are, not replaced by a default, because they ask for the
// company's hours.
QCoro::Task<TeamMember> TeamManager::updateMemberWorkHours(
    QString companyId, QString memberId, QString role, std::optional<OpaqueJson> workHours)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        TeamMember updated = co_await team->updateMemberWorkHours(
            std::move(companyId), std::move(memberId), std::move(role), std::move(workHours));
        finished();
        co_return updated;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<MemberDayOverride> TeamManager::upsertDayOverride(
    QString companyId, QString memberId, DayOverrideInput day)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        MemberDayOverride stored = co_await team->upsertDayOverride(
            std::move(companyId), std::move(memberId), std::move(day));
        finished();
        co_return stored;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// The dates go on as text, with no check of format or order here. One repository call covers the
// whole range, so the state turns loading once, not once per day.
QCoro::Task<QList<MemberDayOverride>> TeamManager::bulkUpsertDayOverride(
    QString companyId, QString memberId, QString startDate, QString endDate)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        QList<MemberDayOverride> stored = co_await team->bulkUpsertDayOverride(
            std::move(companyId), std::move(memberId), std::move(startDate), std::move(endDate));
        finished();
        co_return stored;
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

QCoro::Task<> TeamManager::deleteDayOverride(QString companyId, QString memberId, QString date)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        co_await team->deleteDayOverride(
            std::move(companyId), std::move(memberId), std::move(date));
        finished();
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// Runs without the loading state, as removeMember() does, so an error left by an earlier action
// outlasts a successful cancel.
QCoro::Task<> TeamManager::cancelInvitation(QString companyId, QString invitationId)
{
    try {
        const auto team = read(teamRepositoryProvider);
        co_await team->cancelInvitation(std::move(companyId), std::move(invitationId));
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}

// Unlike cancelInvitation(), goes through loading, so a successful resend also clears an earlier
// error.
QCoro::Task<> TeamManager::resendInvitation(QString companyId, QString invitationId)
{
    started();
    try {
        const auto team = read(teamRepositoryProvider);
        co_await team->resendInvitation(std::move(companyId), std::move(invitationId));
        finished();
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}
