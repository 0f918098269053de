/*
 * Decides whether the text of a picked suggestion replaces a street that lacks its house number,
 * by comparing what follows the number in that text with the street.
 */
#include "data/models/geocoding/geocoding.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<QString> streetKeepingSuggestionNumber(
    const std::optional<QString> &street, const QString &suggestionText)
{
    // A house number, an optional letter, blanks and the rest of the text.
    static const QRegularExpression numbered(
        u"^([0-9]+[A-Za-z]?)\\s+(.+)$"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QString suggestion = suggestionText.trimmed();
    if (!street || street->isEmpty())
        return street;
    const QChar first = street->front();
    if (first >= u'0' && first <= u'9')
        return street;
    const QRegularExpressionMatch match = numbered.match(suggestion);
    if (!match.hasMatch())
        return street;
    // Case is ignored, but the whole rest must match: "12B Main St" replaces "main st", while "12
    // Main St, Springfield" does not.
    if (match.captured(2).toLower() == street->toLower())
        return suggestion;
    return street;
}
