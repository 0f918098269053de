/*
 * Passes a member's working hours to the team repository and waits for the write; nothing is
 * caught here, so a failure reaches whoever awaits the task.
 */
#include "presentation/common/team/team_member_writes_holder.h"

#include "data/repositories/team/team_repository.h"
#include "data/repositories/team/team_repository_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<> TeamMemberWritesHolder::updateWorkHours(
    QString companyId, QString memberId, QString role, nlohmann::ordered_json workHours)
{
    const auto team = read(teamRepositoryProvider);
    auto updating = team->updateMemberWorkHours(
        std::move(companyId), std::move(memberId), std::move(role), OpaqueJson(workHours));
    co_await std::move(updating);
}
