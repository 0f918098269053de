#include "data/repositories/company/company_repository_provider.h"

#include "core/utils/provider_registry.h"

using namespace Qt::StringLiterals;

namespace {

// The permission catalogues it remembers are the session's user's and company's: a new session
// or another company starts with a repository that remembers none.
const ProviderRegistration kCompanyRepositoryRegistration(
    u"companyRepositoryProvider"_s, companyRepositoryProvider);

} // namespace
