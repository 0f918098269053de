/*
 * Judges a whole proposed text and answers either it or the old value, never a corrected one.
 */
#include "presentation/common/widgets/fields/numeric_input_formatter.h"

namespace {

bool isMark(QChar c, DecimalMarks marks)
{
    return c == u'.' || (marks == DecimalMarks::pointOrComma && c == u',');
}

bool isPlainDecimalText(const QString &text, DecimalMarks marks)
{
    int points = 0;
    for (const QChar c : text) {
        if (isMark(c, marks))
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1;
}

} // namespace

NumericInputFormatter::NumericInputFormatter(
    int decimalPlaces, std::optional<double> min, std::optional<double> max, DecimalMarks marks)
    : _decimalPlaces(decimalPlaces)
    , _min(min)
    , _max(max)
    , _marks(marks)
{ }

TextEditValue NumericInputFormatter::formatEditUpdate(
    const TextEditValue &oldValue, const TextEditValue &newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    if (!isPlainDecimalText(newValue.text, _marks))
        return oldValue;
    const QString text = QString(newValue.text).replace(u',', u'.');
    // With one decimal place, "1.25" has 4 - 1 - 1 = 2 decimals and is refused, while "1." has 0
    // and passes.
    if (const qsizetype point = text.indexOf(u'.');
        point >= 0 && text.size() - point - 1 > _decimalPlaces)
        return oldValue;
    bool ok = false;
    const double number = text.toDouble(&ok);
    // A lone "." is no number yet but may become one, so it stays.
    if (!ok)
        return newValue;
    // Only growing text is held to the minimum: with a minimum of 1, "0" typed into an empty field
    // is refused, but "10" may be cut to "0".
    if (_min && number < *_min && text.size() > oldValue.text.size())
        return oldValue;
    if (_max && number > *_max)
        return oldValue;
    return newValue;
}
