#include "presentation/features/company/providers/pending_invitations_provider.h"

#include "data/repositories/team/team_repository.h"
#include "data/repositories/team/team_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

QCoro::Task<nlohmann::ordered_json> loadMyPendingInvitations(state::Ref &ref)
{
    // Kept: no write while the wizard is open changes the user's invitations but accepting
    // one, which leaves the wizard.
    const auto team = ref.watch(teamRepositoryProvider);
    nlohmann::ordered_json invitations = co_await team->getMyPendingInvitations();
    co_return invitations;
}

QCoro::Task<> InvitationAcceptance::accept(QString token)
{
    const auto team = read(teamRepositoryProvider);
    const auto session = ref().container().notifier(authProvider);
    co_await team->acceptInvitationByToken(std::move(token));
    co_await session->checkAuthStatus();
}
