#pragma once

#include "data/datasources/base_datasource.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Requests for a permission the user lacks, and the administrators' decisions on them. Both
/// give the backend's message for the screen, when it sends one.
class AccessRequestDataSource : public BaseDataSource {
public:
    explicit AccessRequestDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<std::optional<QString>> requestAccess(std::optional<QString> permission);
    QCoro::Task<std::optional<QString>> decide(QString accessRequestId, bool approve);

private:
    std::shared_ptr<ApiClient> _client;
};
