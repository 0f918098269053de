#include "presentation/common/company/company_approval_holder.h"

#include "data/models/identity/user.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; the session it changes holds the company's review status.

QCoro::Task<> CompanyApprovalHolder::resubmitForApproval(QString companyId)
{
    const auto companies = read(companyRepositoryProvider);
    const auto session = ref().container().notifier(authProvider);
    auto resubmitting = companies->resubmitForApproval(std::move(companyId));
    const Company company = co_await std::move(resubmitting);
    session->updateCompanyFromModel(company);
    // The session keeps the membership's review status through that copy; only a reload
    // brings the status the resubmission set.
    auto reloading = session->refreshUserSilently();
    co_await std::move(reloading);
}
