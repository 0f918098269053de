#pragma once

#include "data/models/administration/api_token.h"
#include "data/models/administration/api_token_results.h"

#include "state/state.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

/// The company's API tokens, in the backend's order.
QCoro::Task<QList<ApiToken>> apiTokens(state::Ref &ref);
inline const auto apiTokensProvider = state::futureProvider(apiTokens);

/// The scopes a token can be limited to, in the backend's order.
QCoro::Task<QList<ApiTokenScope>> apiTokenScopes(state::Ref &ref);
inline const auto apiTokenScopesProvider = state::futureProvider(apiTokenScopes);

/// The token actions hold nothing: their state is always this.
struct ApiTokenActionsIdle {
    bool operator==(const ApiTokenActionsIdle &) const = default;
};

/// Creates, revokes and deletes the company's tokens; each write that went through loads the
/// token list again. A failure reaches the caller and changes nothing.
class ApiTokensManager : public state::AsyncNotifier<ApiTokenActionsIdle> {
public:
    QCoro::Task<ApiTokenActionsIdle> build() override;

    /// No `permissions` is full access; no `expiresInDays` a token that never expires.
    QCoro::Task<ApiTokenCreateResult> create(
        QString name, std::optional<QStringList> permissions, std::optional<qint64> expiresInDays);
    QCoro::Task<> revoke(QString tokenId);
    QCoro::Task<> remove(QString tokenId);

private:
    void reloadTokens();
};

/// Kept from its first use: a creation still on its way when its dialog closes reloads the list.
inline const auto apiTokensManagerProvider
    = state::asyncNotifierProvider<ApiTokensManager>(state::Lifetime::KeepAlive);
