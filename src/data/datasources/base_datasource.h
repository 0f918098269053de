#pragma once

#include "http/failure.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <QList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

/// What every remote data source shares: the wrapper that turns the HTTP client's failures into
/// the application's typed failures.
class BaseDataSource : public std::enable_shared_from_this<BaseDataSource> {
public:
    using Json = nlohmann::ordered_json;

    virtual ~BaseDataSource() = default;

    /// The typed failure for a failed request; data sources whose screens need other texts
    /// replace it.
    [[nodiscard]] virtual std::exception_ptr mapDioError(const http::Failure &failure) const;

protected:
    /// Runs `request` once; only the HTTP client's own failures are mapped, everything else
    /// (a reply of the wrong shape, a failure thrown inside) passes unchanged.
    template <typename Request> auto apiCall(Request request) -> std::invoke_result_t<Request>
    {
        // A call on its way keeps its data source (when shared, as providers hold them): the
        // holder may be rebuilt before the answer comes, and a failure is mapped by this object.
        const std::shared_ptr<const BaseDataSource> keep = weak_from_this().lock();
        try {
            if constexpr (std::is_void_v<typename std::invoke_result_t<Request>::value_type>) {
                co_await request();
                co_return;
            } else {
                co_return co_await request();
            }
        } catch (const http::Failure &failure) {
            std::rethrow_exception(mapDioError(failure));
        }
    }
};
