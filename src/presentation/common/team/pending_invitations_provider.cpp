/*
 * Loads a company's pending invitations through the team repository. An empty company id gives an
 * empty list before the resource is declared or the repository is asked.
 */
#include "presentation/common/team/pending_invitations_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/team/team_repository_provider.h"

QCoro::Task<QList<TeamInvitation>> loadPendingInvitations(state::Ref &ref, QString companyId)
{
    if (companyId.isEmpty())
        co_return QList<TeamInvitation>();
    ref.reads({ backendresource::teamInvitations });
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getPendingInvitations(companyId);
}
