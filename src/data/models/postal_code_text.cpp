/*
 * Picks a postal code for an address: a given code that is not blank wins, trimmed but with no
 * check of its format; otherwise the address text is searched.
 */
#include "data/models/postal_code_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool hasPostalCode(const std::optional<QString> &postalCode)
{
    return postalCode && !postalCode->trimmed().isEmpty();
}

std::optional<QString> resolvedPostalCode(
    const std::optional<QString> &postalCode, const std::optional<QString> &formattedAddress)
{
    if (hasPostalCode(postalCode))
        return postalCode->trimmed();
    return extractPostalCodeFromText(formattedAddress);
}

std::optional<QString> extractPostalCodeFromText(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    // Word boundaries and digits are ASCII ones, as addresses write them.
    static const QRegularExpression brazilian(uR"(\b(\d{5})-(\d{3})\b)"_s);
    // Would also match the first half of a Brazilian code, taking "01310" from "01310-100", so the
    // Brazilian pattern must be tried first. That one skips "10001-1234", as a fourth digit
    // follows where the word should end, and this one then gives "10001".
    static const QRegularExpression unitedStates(uR"(\b(\d{5})(?:-\d{4})?\b)"_s);
    if (const QRegularExpressionMatch match = brazilian.match(*text); match.hasMatch())
        return match.captured(1) + u'-' + match.captured(2);
    if (const QRegularExpressionMatch match = unitedStates.match(*text); match.hasMatch())
        return match.captured(1);
    return std::nullopt;
}
