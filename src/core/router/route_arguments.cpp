/*
 * Turns the query of a link into typed values for the pages that open from it. Missing or
 * unreadable text ends as an empty optional, so a caller can tell "not given" from a real number.
 * The completeness check builds on the same amount parser.
 */
#include "core/router/route_arguments.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMaxQuickFeet = 1000;

std::optional<double> feetOf(const QueryParameters &query, const QString &name)
{
    bool ok = false;
    const double feet = queryValue(query, name).value_or(QString()).toDouble(&ok);
    if (!ok || !(feet > 0) || feet > kMaxQuickFeet)
        return std::nullopt;
    return feet;
}

bool isFilled(const QueryParameters &query, const QString &name)
{
    return !queryValue(query, name).value_or(QString()).isEmpty();
}

} // namespace

std::optional<QuickFeet> quickFeetFromQuery(const QueryParameters &query)
{
    const QuickFeet feet { .base = feetOf(query, u"base"_s),
        .tall = feetOf(query, u"tall"_s),
        .wall = feetOf(query, u"wall"_s) };
    if (!feet.base && !feet.tall && !feet.wall)
        return std::nullopt;
    return feet;
}

std::optional<double> chargeAmountOf(const QUrl &uri)
{
    bool ok = false;
    const double amount
        = queryValue(queryParametersOf(uri), u"amount"_s).value_or(QString()).toDouble(&ok);
    // Zero and negative amounts are still returned here; isChargeRequestComplete is what demands
    // more than zero.
    if (!ok)
        return std::nullopt;
    return amount;
}

bool isChargeRequestComplete(const QUrl &uri)
{
    const QueryParameters query = queryParametersOf(uri);
    const auto amount = chargeAmountOf(uri);
    return amount && *amount > 0 && isFilled(query, u"clientId"_s)
        && isFilled(query, u"projectId"_s);
}
