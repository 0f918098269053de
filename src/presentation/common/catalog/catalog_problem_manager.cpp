#include "presentation/common/catalog/catalog_problem_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/models/messaging/support_ticket.h"
#include "data/repositories/messaging/support_repository.h"
#include "data/repositories/messaging/support_repository_provider.h"

using namespace Qt::StringLiterals;

QCoro::Task<CatalogProblemsIdle> CatalogProblemManager::build()
{
    co_return CatalogProblemsIdle {};
}

QCoro::Task<> CatalogProblemManager::report(CatalogProblem problem)
{
    const CatalogProblemTicket ticket = catalogProblemTicket(problem);
    try {
        const auto support = read(supportRepositoryProvider);
        auto creating = support->createTicket(ticket.subject, ticket.description, u"bug_report"_s,
            u"medium"_s, u"catalog"_s, ticket.appContext, std::nullopt);
        co_await std::move(creating);
    } catch (...) {
        debugLog(u"❌ [CatalogProblemManager] report failed: "_s
            + friendlyErrorMessage(std::current_exception()));
        throw;
    }
}
