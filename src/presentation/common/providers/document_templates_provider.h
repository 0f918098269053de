#pragma once

#include "data/models/document_template.h"
#include "data/repositories/document_template_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <optional>

/// The id of the signed-in user's company; it changes only when that id does.
inline const auto currentCompanyIdProvider = state::provider(
    [](state::Ref &ref) -> std::optional<QString> {
        const AuthState &session = ref.watch(authProvider);
        if (!session.user || !session.user->company)
            return std::nullopt;
        return session.user->company->id;
    },
    state::Lifetime::KeepAlive);

/// The signed-in company's templates of one kind, read again when the company changes; none and
/// no request while no company is signed in.
inline const auto documentTemplatesProvider = state::futureProviderFamily<DocumentTemplateType>(
    [](state::Ref &ref, DocumentTemplateType type) -> QCoro::Task<QList<DocumentTemplate>> {
        const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
        if (!companyId)
            co_return QList<DocumentTemplate> {};
        const auto repository = ref.watch(documentTemplateRepositoryProvider);
        co_return co_await repository->list(*companyId, type);
    },
    state::Lifetime::KeepAlive);
