#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/api_token.h"
#include "data/models/administration/api_token_results.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The company's API tokens for outside integrations. A token's secret text comes back once,
/// from its creation, and is never logged.
class ApiTokenDataSource : public BaseDataSource {
public:
    explicit ApiTokenDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<ApiToken>> getTokens();
    QCoro::Task<QList<ApiTokenScope>> getScopes();
    QCoro::Task<ApiTokenCreateResult> createToken(
        QString name, std::optional<QStringList> permissions, std::optional<qint64> expiresInDays);
    QCoro::Task<> revokeToken(QString tokenId);
    QCoro::Task<> deleteToken(QString tokenId);

private:
    std::shared_ptr<ApiClient> _client;
};
