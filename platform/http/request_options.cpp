#include "http/request_options.h"

using namespace Qt::StringLiterals;

namespace http {

namespace {

bool isWholeUrl(const QString &path)
{
    return path.startsWith(u"http://"_s, Qt::CaseInsensitive)
        || path.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

// Every name and value is encoded on its own, so "&", "=", "+" or "#" in a value can never
// change how the server splits the query.
QString encodedQuery(const Query &query)
{
    QStringList pairs;
    pairs.reserve(query.size());
    for (const auto &[name, value] : query) {
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'='
            + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return pairs.join(u'&');
}

} // namespace

QUrl RequestOptions::uri() const
{
    QString text = isWholeUrl(path) ? path : baseUrl + path;
    if (!query.isEmpty())
        text += (text.contains(u'?') ? u'&' : u'?') + encodedQuery(query);
    return QUrl(text, QUrl::StrictMode);
}

} // namespace http
