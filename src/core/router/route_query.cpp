/*
 * Converts between query text and ordered name-value pairs. Parsing splits the still encoded text
 * first and decodes each piece afterwards, so an escaped "&" or "=" stays inside its value.
 */
#include "core/router/route_query.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString decodeComponent(QString text)
{
    // Must come before the percent-decoding: "%2B" would otherwise become "+" and then a space.
    text.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encodeComponent(const QString &text)
{
    // A literal plus is already "%2B" at this point, so each "+" in the result stands for a space.
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace(u"%20"_s, u"+"_s);
}

} // namespace

QueryParameters queryParametersOfText(const QString &query)
{
    QueryParameters parameters;
    for (const QString &element : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = element.indexOf(u'=');
        // An element without a name, such as "=x", is dropped; "flag" without "=" is kept with an
        // empty value.
        if (equals == 0)
            continue;
        const QString name = decodeComponent(equals < 0 ? element : element.left(equals));
        const QString value = equals < 0 ? QString() : decodeComponent(element.mid(equals + 1));
        // The first value wins: "a=1&a=2" yields a=1.
        if (!queryValue(parameters, name))
            parameters.append({ name, value });
    }
    return parameters;
}

QueryParameters queryParametersOf(const QUrl &uri)
{
    return queryParametersOfText(uri.query(QUrl::FullyEncoded));
}

std::optional<QString> queryValue(const QueryParameters &query, const QString &name)
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QString encodeQuery(const QueryParameters &query)
{
    QStringList parts;
    for (const auto &[name, value] : query)
        parts.append(encodeComponent(name) + u'=' + encodeComponent(value));
    return parts.join(u'&');
}
