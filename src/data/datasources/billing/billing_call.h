#pragma once

#include "data/datasources/datasource_request.h"
#include "data/repositories/repository_failure.h"

// How every billing request fails: an `AppException` unchanged, a transport failure as its typed
// failure, anything else as a plain failure after the operation's prefix. Include from the
// billing data source's .cpp files only.
template <typename Result, typename Read>
QCoro::Task<Result> billingCall(std::shared_ptr<http::Client> client,
    std::function<DatasourceRequest()> build, Read read, QString prefix)
{
    return requestAndRead<Result>(std::move(client), std::move(build), read,
        [prefix](const std::exception_ptr &failure) -> Result {
            repositoryfailure::rethrowTyped(failure, prefix);
        });
}
