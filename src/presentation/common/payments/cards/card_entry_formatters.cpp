/*
 * Rewrites card numbers, expiries and restricted text while they are edited, and judges finished
 * numbers and expiries. The formatters take the proposed edit and return the value the field
 * should hold, with the caret at the end whenever they rewrote it. The checks keep no state; the
 * expiry check is given today's date by its caller.
 */
#include "presentation/common/payments/cards/card_entry_formatters.h"

#include "presentation/common/payments/cards/card_checks.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShortestNumber = 12;
constexpr qsizetype kLongestNumber = 19;

// Works from the last digit to the first, doubling every second one and taking 9 off a result
// above 9. For 59 that is 9, then 5 doubled to 10 and cut to 1, a sum of 10, which passes. The
// text must hold digits alone, since digitValue() is -1 for other characters.
bool passesLuhn(const QString &digits)
{
    int sum = 0;
    bool doubled = false;
    for (qsizetype index = digits.size() - 1; index >= 0; --index) {
        int digit = digits.at(index).digitValue();
        if (doubled) {
            digit *= 2;
            if (digit > 9)
                digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

} // namespace

TextEditValue CardNumberFormatter::formatEditUpdate(
    const TextEditValue &oldValue, const TextEditValue &newValue) const
{
    QString digits = newValue.text;
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    // The limit counts digits before grouping; 19 of them fill 23 characters once the spaces are
    // in.
    if (digits.size() > kLongestNumber)
        return oldValue;
    return TextEditValue::atEnd(groupedCardNumber(digits));
}

TextEditValue ExpiryDateFormatter::formatEditUpdate(
    const TextEditValue &, const TextEditValue &newValue) const
{
    QString text = newValue.text;
    text.remove(u'/');
    // A single character is left as typed. From two on the slash is put back after the second, so
    // 1226 becomes 12/26.
    if (text.size() < 2)
        return newValue;
    return TextEditValue::atEnd(text.left(2) + u'/' + text.mid(2));
}

bool isCardNumber(const QString &text)
{
    QString digits = text;
    digits.remove(QRegularExpression(u"\\s"_s));
    static const QRegularExpression onlyDigits(u"^\\d+$"_s);
    // The cheap length test comes first, and passesLuhn() runs last because it relies on the
    // digits-only match before it.
    return digits.size() >= kShortestNumber && digits.size() <= kLongestNumber
        && onlyDigits.match(digits).hasMatch() && passesLuhn(digits);
}

CardCharactersFilter::CardCharactersFilter(QString allowed, qsizetype maximum)
    : _allowed(std::move(allowed))
    , _maximum(maximum)
{ }

TextEditValue CardCharactersFilter::formatEditUpdate(
    const TextEditValue &, const TextEditValue &newValue) const
{
    const QRegularExpression allowed(_allowed);
    QString kept;
    for (const QChar character : newValue.text)
        if (allowed.match(QString(character)).hasMatch())
            kept += character;
    // An edit that needs no change is returned whole, which keeps the caret where the user has it.
    // With [0-9] and a maximum of 4, 12a345 is reduced to 12345 and then cut to 1234.
    if (kept == newValue.text && kept.size() <= _maximum)
        return newValue;
    return TextEditValue::atEnd(kept.left(_maximum));
}

CardExpiryProblem cardExpiryProblem(const QString &text, const QDate &today)
{
    static const QRegularExpression pattern(u"^(\\d{2})/(\\d{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return CardExpiryProblem::notMonthYear;
    const int month = match.captured(1).toInt();
    // Two-digit years are read as 2000 to 2099. With today in February 2026, 02/26 is still good
    // and 01/26 is past; 13/20 is reported as a bad month, since the month is judged first.
    const int year = 2000 + match.captured(2).toInt();
    if (month < 1 || month > 12)
        return CardExpiryProblem::badMonth;
    // A card is good through the last day of its month.
    const bool current = year > today.year() || (year == today.year() && month >= today.month());
    return current ? CardExpiryProblem::none : CardExpiryProblem::past;
}

bool isCardExpiry(const QString &text, const QDate &today)
{
    return cardExpiryProblem(text, today) == CardExpiryProblem::none;
}
