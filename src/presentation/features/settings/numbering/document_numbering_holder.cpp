/*
 * Turns an edited numbering into a company update that carries just the changed members, then
 * passes the company that comes back on to the session state.
 */
#include "presentation/features/settings/numbering/document_numbering_holder.h"

#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<> DocumentNumberingHolder::save(DocumentNumbering stored, DocumentNumbering typed)
{
    const AuthState session = read(authProvider);
    const nlohmann::ordered_json changes = numberingChanges(stored, typed);
    if (!session.user || !session.user->company || changes.empty())
        co_return;
    // Kept: no reads declared; the holder only writes, and its build reads nothing.
    const auto repository = read(companyRepositoryProvider);
    // Taken before the await, so that nothing after it has to go through this holder's `ref()`.
    const auto auth = ref().notifier(authProvider);
    auto updating = repository->updateCompany(session.user->company->id, changes);
    const Company saved = co_await std::move(updating);
    auth->updateCompanyFromModel(saved);
}
