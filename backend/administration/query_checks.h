#pragma once

#include "backend/server/http_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace backend {

/// The largest page number a paged list takes.
inline constexpr std::int64_t kLastPage = 1'000'000;

/// Refuses (422, naming the key) a query key that is not among the ones a list reads.
void requireQueryKeys(const Request &request, const QStringList &keys);

/// The whole number the query gives under `key`, from 1 to `largest`; `fallback` when it gives
/// none; 422 naming the key for any other text.
std::int64_t queryNumber(
    const Request &request, const QString &key, std::int64_t fallback, std::int64_t largest);

/// The query's value under `key`, trimmed, when it is one of `choices`; empty when it gives none;
/// 422 naming the key for any other text.
QString queryChoice(const Request &request, const QString &key, const QStringList &choices);

} // namespace backend
