#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QUrl;

/// A query as name-value pairs in their order; a name appears once, with its first value.
using QueryParameters = QList<std::pair<QString, QString>>;

/// The query of a location read as a form query: "+" is a space, escapes are decoded.
QueryParameters queryParametersOf(const QUrl &uri);
QueryParameters queryParametersOfText(const QString &query);

/// The value of `name`, or nothing when the query lacks it.
std::optional<QString> queryValue(const QueryParameters &query, const QString &name);

/// The query in the standard form encoding: space as "+", everything but letters, digits and
/// "-._~" percent-encoded.
QString encodeQuery(const QueryParameters &query);
