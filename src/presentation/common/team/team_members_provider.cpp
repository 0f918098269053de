#include "presentation/common/team/team_members_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/team/team_repository_provider.h"

QCoro::Task<QList<TeamMember>> loadTeamMembers(state::Ref &ref, QString companyId)
{
    if (companyId.isEmpty())
        co_return QList<TeamMember>();
    // A department's change moves members into it or out of it.
    ref.reads({ backendresource::team, backendresource::departments });
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getTeamMembers(companyId);
}
