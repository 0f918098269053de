#include "presentation/features/clients/accounts/account_grouping_provider.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<AccountGroupingResult> loadAccountGroupingSuggestions(state::Ref &ref)
{
    // Kept: the page keeps the user's changes to each proposal while it is open, and takes a
    // done proposal away itself; reading the proposals again on a grouping's notice would undo
    // the changes made to the others.
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getAccountGroupingSuggestions();
}
