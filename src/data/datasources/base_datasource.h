#pragma once

#include "http/failure.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <QList>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

/// What every remote data source shares: the wrapper that turns the HTTP client's failures into
/// the application's typed failures, and the readers of the backend's reply envelope.
class BaseDataSource {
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

    /// The one record of a reply: with `dataKey`, the body's member of that name, else the
    /// member inside `data`, else `data`; without it, `data` of an envelope or the whole body.
    /// No record is a `NotFoundException`; a value that is no object, a type failure.
    template <typename Record>
    static Record parseObjectResponse(const Json &body,
        const std::function<Record(const Json &)> &reader,
        const std::optional<std::string> &dataKey = std::nullopt)
    {
        return reader(pickObject(body, dataKey));
    }

    /// The records of a reply's `data` list (or of `data`'s own `data` or `items` list); any
    /// other `data` gives none.
    template <typename Record>
    static QList<Record> parseListResponse(
        const Json &body, const std::function<Record(const Json &)> &reader)
    {
        QList<Record> records;
        const Json &list = pickList(body);
        records.reserve(qsizetype(list.size()));
        for (const Json &element : list)
            records.append(reader(requireElementObject(element)));
        return records;
    }

    static const Json &pickObject(const Json &body, const std::optional<std::string> &dataKey);
    static const Json &pickList(const Json &body);
    static const Json &requireElementObject(const Json &element);
};
