/*
 * Reduces a typed amount to plain digits with one decimal point, then leaves the verdict to
 * numbertext::parseReal.
 */
#include "core/utils/numbers/typed_amount.h"

#include "core/utils/numbers/number_text.h"

using namespace Qt::StringLiterals;

std::optional<double> parseTypedAmount(const QString &text)
{
    QString cleaned = text;
    cleaned.remove(u'$');
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return std::nullopt;
    // "1.234,56" and "1,234.56" both become 1234.56, while "1,234" has no point and reads as
    // 1.234.
    const bool commaLast = cleaned.lastIndexOf(u',') > cleaned.lastIndexOf(u'.');
    if (cleaned.contains(u'.') && !commaLast)
        cleaned.remove(u',');
    else if (cleaned.contains(u'.'))
        cleaned.remove(u'.');
    // Several commas without a point become several points, which parseReal refuses.
    cleaned.replace(u',', u'.');
    return numbertext::parseReal(cleaned);
}
