#include "presentation/common/team/team_members_provider.h"

#include "data/repositories/team/team_repository_provider.h"

QCoro::Task<QList<TeamMember>> loadTeamMembers(state::Ref &ref, QString companyId)
{
    if (companyId.isEmpty())
        co_return QList<TeamMember>();
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getTeamMembers(companyId);
}
