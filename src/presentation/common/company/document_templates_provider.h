#pragma once

#include "core/network/backend_resources.h"
#include "data/models/quotes/document_template.h"
#include "data/repositories/quotes/document_template_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <optional>

/// The signed-in company's templates of one kind, read again when the company changes; none and
/// no request while no company is signed in.
inline const auto documentTemplatesProvider = state::futureProviderFamily<DocumentTemplateType>(
    [](state::Ref &ref, DocumentTemplateType type) -> QCoro::Task<QList<DocumentTemplate>> {
        const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
        if (!companyId)
            co_return QList<DocumentTemplate> {};
        ref.reads({ backendresource::company });
        const auto repository = ref.watch(documentTemplateRepositoryProvider);
        co_return co_await repository->list(*companyId, type);
    },
    state::Lifetime::KeepAlive);
