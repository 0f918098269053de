

/*
 * Compares JSON bodies and adds optional texts to queries and forms, leaving out what was not
 * given.
 */
#include "data/wire/given.h"
namespace given {

Json changedMembers(const Json &body, const Json &before)
{
    Json changed = Json::object();
    for (const auto &[key, value] : body.items()) {
        const auto was = before.find(key);
        // With `before` `{a:1, b:2}` and `body` `{a:1, b:3, c:null}` the result is `{b:3,
        // c:null}`. A member found only in `before` is not reported.
        if (was == before.end() || *was != value)
            changed[key] = value;
    }
    return changed;
}

void put(http::Query &query, const QString &key, const std::optional<QString> &value)
{
    if (value)
        query.append({ key, *value });
}

void putNonEmpty(http::Query &query, const QString &key, const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        query.append({ key, *value });
}

void put(http::FormData &form, const QString &key, const std::optional<QString> &value)
{
    if (value)
        form.addField(key, *value);
}

void putOrClear(
    http::FormData &form, const QString &key, const std::optional<QString> &value, bool clear)
{
    // A given empty text sends the same field as a clear.
    if (value)
        form.addField(key, *value);
    else if (clear)
        form.addField(key, QString());
}

} // namespace given
