/*
 * Runs the writes on stored print templates for the current company. Each write reads the company
 * id, then the repository, waits for the repository's task, and on failure logs the operation and
 * throws the same exception on. The notifier's state carries no result, so callers learn the
 * outcome from the task alone.
 */
#include "presentation/features/settings/document_templates/document_template_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/repositories/quotes/document_template_repository.h"
#include "data/repositories/quotes/document_template_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

void templateWriteFailed(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(u"❌ [DocumentTemplateManager] "_s + operation + u" failed: "_s
        + friendlyErrorMessage(failure));
}

} // namespace

QCoro::Task<DocumentTemplateActionsIdle> DocumentTemplateManager::build()
{
    co_return DocumentTemplateActionsIdle {};
}

QCoro::Task<> DocumentTemplateManager::duplicate(DocumentTemplate copy)
{
    // Without a company the task ends normally, with no write and no exception.
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    try {
        const auto repository = read(documentTemplateRepositoryProvider);
        auto saving = repository->save(*companyId, std::move(copy));
        // The wait has to stay inside the try block: a failed write surfaces here, and awaiting it
        // outside would skip the log line.
        co_await std::move(saving);
    } catch (...) {
        templateWriteFailed(u"duplicate"_s, std::current_exception());
        // A bare throw passes on the original exception with its type intact, so the caller can
        // still tell failures apart.
        throw;
    }
}

QCoro::Task<> DocumentTemplateManager::makeDefault(QString templateId)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    try {
        const auto repository = read(documentTemplateRepositoryProvider);
        auto marking = repository->setDefault(*companyId, std::move(templateId));
        co_await std::move(marking);
    } catch (...) {
        templateWriteFailed(u"set default"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DocumentTemplateManager::remove(QString templateId)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    try {
        const auto repository = read(documentTemplateRepositoryProvider);
        auto removing = repository->deleteTemplate(*companyId, std::move(templateId));
        co_await std::move(removing);
    } catch (...) {
        templateWriteFailed(u"delete"_s, std::current_exception());
        throw;
    }
}
