/*
 * Reads the company's tokens and scopes through the token data source and sends the token writes
 * to it. The two reads are providers that run again when something they watch changes; the manager
 * writes, then invalidates the token list so that it is read anew.
 */
#include "presentation/features/administration/api/api_tokens_provider.h"

#include "data/datasources/administration/api_token_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

// Kept: the token paths name no backend resource; the manager reads the list again by hand
// after each of its writes.
QCoro::Task<QList<ApiToken>> apiTokens(state::Ref &ref)
{
    // The id is not passed on; watching it makes the list load again when the current company
    // changes.
    ref.watch(currentCompanyIdProvider);
    const auto datasource = ref.watch(apiTokenDataSourceProvider);
    co_return co_await datasource->getTokens();
}

QCoro::Task<QList<ApiTokenScope>> apiTokenScopes(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    const auto datasource = ref.watch(apiTokenDataSourceProvider);
    co_return co_await datasource->getScopes();
}

QCoro::Task<ApiTokenActionsIdle> ApiTokensManager::build()
{
    co_return ApiTokenActionsIdle {};
}

void ApiTokensManager::reloadTokens()
{
    // Kept: no change notice covers the token paths.
    invalidate(apiTokensProvider);
}

// The arguments are taken by value, so the coroutine owns them while it is suspended and the
// caller's strings may go.
QCoro::Task<ApiTokenCreateResult> ApiTokensManager::create(
    QString name, std::optional<QStringList> permissions, std::optional<qint64> expiresInDays)
{
    const auto datasource = read(apiTokenDataSourceProvider);
    auto creating = datasource->createToken(std::move(name), std::move(permissions), expiresInDays);
    ApiTokenCreateResult created = co_await std::move(creating);
    // Reached only when the await returned: an exception leaves the coroutine above, and the list
    // is not invalidated. The same order holds in `revoke` and `remove`.
    reloadTokens();
    co_return created;
}

QCoro::Task<> ApiTokensManager::revoke(QString tokenId)
{
    const auto datasource = read(apiTokenDataSourceProvider);
    auto revoking = datasource->revokeToken(std::move(tokenId));
    co_await std::move(revoking);
    reloadTokens();
}

QCoro::Task<> ApiTokensManager::remove(QString tokenId)
{
    const auto datasource = read(apiTokenDataSourceProvider);
    auto removing = datasource->deleteToken(std::move(tokenId));
    co_await std::move(removing);
    reloadTokens();
}
