/*
 * Sends a template to the repository, looked up anew for each save, and answers with the record
 * the repository returns, keeping no copy of its own.
 */
#include "presentation/features/settings/quote_pdf/customizer/print_template_writes_holder.h"

#include "data/repositories/quotes/document_template_repository_provider.h"

QCoro::Task<PrintTemplateWritesIdle> PrintTemplateWritesHolder::build()
{
    co_return PrintTemplateWritesIdle {};
}

QCoro::Task<DocumentTemplate> PrintTemplateWritesHolder::save(
    QString companyId, DocumentTemplate documentTemplate)
{
    const auto repository = read(documentTemplateRepositoryProvider);
    auto saving = repository->save(std::move(companyId), std::move(documentTemplate));
    DocumentTemplate stored = co_await std::move(saving);
    co_return stored;
}
