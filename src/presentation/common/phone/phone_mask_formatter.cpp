/*
 * Turns plain digits into a country's usual grouping and repeats this after every edit. The text
 * is reduced to digits, a leading 1 may be dropped, a mask is chosen by country and digit count,
 * and the digits are poured into it. The cursor is carried over as a number of digits before it,
 * since formatting characters move as the text grows.
 */
#include "presentation/common/phone/phone_mask_formatter.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

bool isPhoneDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit() would also accept digits of other scripts.
    return c >= u'0' && c <= u'9';
}

qsizetype phoneDigitsBefore(const QString &text, qsizetype end)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < std::min(end, text.size()); ++i) {
        if (isPhoneDigit(text[i]))
            ++count;
    }
    return count;
}

// Just after the k-th digit of the text, or its end when it has fewer digits.
qsizetype afterPhoneDigit(const QString &text, qsizetype k)
{
    qsizetype seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For k = 0 this never matches and the end of the text is returned, which is why
        // formatEditUpdate() treats zero separately.
        if (isPhoneDigit(text[i]) && ++seen == k)
            return i + 1;
    }
    return text.size();
}

} // namespace

PhoneMaskFormatter::PhoneMaskFormatter(QString countryCode)
    : _countryCode(std::move(countryCode))
{ }

QString PhoneMaskFormatter::stripFormatting(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (isPhoneDigit(c))
            digits.append(c);
    }
    return digits;
}

QString PhoneMaskFormatter::dropTrunkPrefix(const QString &digits, const QString &countryCode)
{
    const bool northAmerican = countryCode == u"US"_s || countryCode == u"CA"_s;
    // "15551234567" loses its 1, but ten digits starting with 1 stay whole, as there the 1 may be
    // part of the number.
    if (northAmerican && digits.size() > 10 && digits.startsWith(u'1'))
        return digits.mid(1);
    return digits;
}

QString PhoneMaskFormatter::getMask(const QString &countryCode, qsizetype digitCount)
{
    static const QHash<QString, QString> masks {
        { u"US"_s, u"(###) ###-####"_s },
        { u"CA"_s, u"(###) ###-####"_s },
        { u"GB"_s, u"#### ### ####"_s },
        { u"PT"_s, u"### ### ###"_s },
        { u"ES"_s, u"### ## ## ##"_s },
        { u"FR"_s, u"# ## ## ## ##"_s },
        { u"DE"_s, u"#### #######"_s },
        { u"IT"_s, u"### ### ####"_s },
        { u"MX"_s, u"## #### ####"_s },
        { u"AR"_s, u"## ####-####"_s },
        { u"CL"_s, u"# #### ####"_s },
        { u"CO"_s, u"### ### ####"_s },
        { u"AU"_s, u"### ### ###"_s },
        { u"NZ"_s, u"## ### ####"_s },
        { u"IE"_s, u"## ### ####"_s },
        { u"ZA"_s, u"## ### ####"_s },
        { u"IN"_s, u"##### #####"_s },
        { u"JP"_s, u"##-####-####"_s },
    };
    // Here the grouping depends on the length: ten digits give "(11) 3333-4444", and the eleventh
    // moves the dash to "(11) 93333-4444".
    if (countryCode == u"BR"_s)
        return digitCount < 11 ? u"(##) ####-####"_s : u"(##) #####-####"_s;
    if (countryCode == u"PA"_s)
        return digitCount < 8 ? u"###-####"_s : u"####-####"_s;
    return masks.value(countryCode, u"### ### ####"_s);
}

QString PhoneMaskFormatter::getHint(const QString &countryCode)
{
    static const QHash<QString, QString> hints {
        { u"US"_s, u"(555) 123-4567"_s },
        { u"CA"_s, u"(555) 123-4567"_s },
        { u"BR"_s, u"(11) 99999-9999"_s },
        { u"GB"_s, u"7911 123 456"_s },
        { u"PT"_s, u"912 345 678"_s },
        { u"ES"_s, u"612 34 56 78"_s },
        { u"FR"_s, u"6 12 34 56 78"_s },
        { u"DE"_s, u"0171 1234567"_s },
        { u"IT"_s, u"312 345 6789"_s },
        { u"MX"_s, u"55 1234 5678"_s },
        { u"PA"_s, u"6123-4567"_s },
    };
    return hints.value(countryCode);
}

// Formatting characters are added only while digits remain, so "555" under the US mask gives
// "(555" and the fourth digit brings ") " with it. Digits beyond the mask are appended
// unformatted, not dropped.
QString PhoneMaskFormatter::applyMask(const QString &digits, const QString &mask)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < mask.size() && next < digits.size(); ++i)
        result.append(mask[i] == u'#' ? digits[next++] : mask[i]);
    result.append(digits.mid(next));
    return result;
}

QString PhoneMaskFormatter::formatNumber(const QString &digits, const QString &countryCode)
{
    if (digits.isEmpty())
        return {};
    const QString national = dropTrunkPrefix(digits, countryCode);
    return applyMask(national, getMask(countryCode, national.size()));
}

TextEditValue PhoneMaskFormatter::formatEditUpdate(
    const TextEditValue &oldValue, const TextEditValue &newValue) const
{
    const QString oldDigits = stripFormatting(oldValue.text);
    QString digits = stripFormatting(newValue.text);
    qsizetype before = phoneDigitsBefore(newValue.text, newValue.cursor);

    // Deleting only a formatting character takes the digit before it with it, or the key would
    // seem to do nothing.
    const bool onlyFormattingDeleted = newValue.text.size() < oldValue.text.size()
        && !digits.isEmpty() && digits.size() == oldDigits.size();
    // Backspace over the dash in "(555) 123-4" leaves seven digits with six before the cursor. The
    // sixth, 3, is removed, giving "(555) 124" with the cursor after the 2. With no digit before
    // the cursor nothing is removed, and the mask restores the character.
    if (onlyFormattingDeleted && before > 0) {
        digits.remove(before - 1, 1);
        --before;
    }
    if (digits.isEmpty())
        return {};
    const QString national = dropTrunkPrefix(digits, _countryCode);
    const QString formatted = applyMask(national, getMask(_countryCode, national.size()));
    return { formatted, before == 0 ? 0 : afterPhoneDigit(formatted, before) };
}
