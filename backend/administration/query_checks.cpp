/*
 * Checks the query of a list before it is used: an unknown key, a number out of range or an
 * unlisted choice throws a validation error naming the key.
 */
#include "backend/administration/query_checks.h"

#include "backend/server/json_text.h"

namespace backend {

void requireQueryKeys(const Request &request, const QStringList &keys)
{
    for (const auto &[key, value] : request.query.queryItems()) {
        if (!keys.contains(key))
            throw ApiError::validation({ { toStd(key), "This filter is not known." } });
    }
}

std::int64_t queryNumber(
    const Request &request, const QString &key, std::int64_t fallback, std::int64_t largest)
{
    const QString text = request.queryValue(key);
    // An empty value counts as not given, and `fallback` is returned without a range check.
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const auto value = text.toLongLong(&ok);
    // Digits too many for 64 bits also leave `ok` false, so they are refused and not cut.
    if (!ok || value < 1 || value > largest) {
        throw ApiError::validation(
            { { toStd(key), "Give a whole number from 1 to " + std::to_string(largest) + "." } });
    }
    return value;
}

QString queryChoice(const Request &request, const QString &key, const QStringList &choices)
{
    const QString value = request.queryValue(key).trimmed();
    if (!value.isEmpty() && !choices.contains(value)) {
        throw ApiError::validation(
            { { toStd(key), "Give one of: " + toStd(choices.join(QStringLiteral(", "))) + "." } });
    }
    return value;
}

} // namespace backend
