/*
 * Filters edits of money text and converts between that text and a double. formatEditUpdate and
 * parse both branch on the static `wholeUnitMode`, shared by all fields, so a text should be
 * parsed in the mode it was formatted in: "12.5" is 12.5 in whole units but 1.25 when its digits
 * are read as cents. Separators come from the current language, through languageUsesCommaDecimal.
 * In whole-unit mode a well-grouped amount passes untouched, and other text is rebuilt character
 * by character.
 */
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

bool CurrencyInputFormatter::wholeUnitMode = true;

namespace {

// Money is written in the separators of the user's language, whatever its currency: the
// currency only gives the symbol beside the field.
bool languageUsesCommaDecimal()
{
    // Without a current catalogue English is assumed. The country is added when there is one, as
    // in "pt_BR", because the decimal separator can differ between countries sharing a language.
    const AppLocalizations l10n = AppLocalizations::current().value_or(AppLocalizations(u"en"_s));
    const QString country = l10n.countryCode();
    const QLocale locale(
        country.isEmpty() ? l10n.languageCode() : l10n.languageCode() + u'_' + country);
    return locale.decimalPoint() == u","_s;
}

QString moneyDigitsOf(const QString &text)
{
    // Digits outside ASCII 0 to 9 are dropped along with signs and separators.
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

bool isMoneySeparator(QChar c)
{
    return c == u'.' || c == u',';
}

// A prefilled amount reads "1,234.50": every group separator stands before the last decimal
// separator. Such a text loses its group separators before it is edited, so that the first
// separator left is the decimal one.
TextEditValue withoutGroupSeparators(const TextEditValue &value, QChar group, QChar decimal)
{
    const qsizetype lastDecimal = value.text.lastIndexOf(decimal);
    const qsizetype lastGroup = value.text.lastIndexOf(group);
    // Text without both kinds of separator, or with a group separator after the last decimal one,
    // is not in the prefilled form and is returned as it came.
    if (lastDecimal < 0 || lastGroup < 0 || lastGroup > lastDecimal)
        return value;
    TextEditValue kept;
    for (qsizetype i = 0; i < value.text.size(); ++i) {
        // Each separator removed to the left of the cursor moves it back by one, so it stays
        // beside the same digit: in "1,2534.50" a cursor at 4 becomes 3 in "12534.50".
        if (value.text[i] == group) {
            if (i < value.cursor)
                --kept.cursor;
            continue;
        }
        kept.text.append(value.text[i]);
    }
    kept.cursor += value.cursor;
    return kept;
}

bool allDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "1,234.50" as a filled field writes an amount: groups of three, at most `decimals` decimals.
bool isGroupedAmount(const QString &text, QChar group, QChar decimal, int decimals)
{
    const QString body = text.startsWith(u'-') ? text.mid(1) : text;
    const qsizetype point = body.indexOf(decimal);
    const QString whole = point < 0 ? body : body.left(point);
    const QString fraction = point < 0 ? QString() : body.mid(point + 1);
    // allDigits accepts an empty string, so "1,234." passes while its decimals are still to be
    // typed. The first group needs its own emptiness check below for the same reason.
    if (!whole.contains(group) || fraction.size() > decimals || !allDigits(fraction))
        return false;
    const QStringList groups = whole.split(group);
    if (groups.first().isEmpty() || groups.first().size() > 3 || !allDigits(groups.first()))
        return false;
    return std::all_of(groups.begin() + 1, groups.end(),
        [](const QString &part) { return part.size() == 3 && allDigits(part); });
}

double parseWholeUnit(const QString &text, bool negative)
{
    QString kept;
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || isMoneySeparator(c))
            kept.append(c);
    }
    // The last separator is the candidate for the decimal point. If only one kind occurs and
    // exactly three digits follow the last one, it is taken as grouping: "1.234" gives 1234,
    // "12.50" gives 12.5, and "1,234.567" gives 1234.567 because both kinds occur.
    const qsizetype candidate = std::max(kept.lastIndexOf(u'.'), kept.lastIndexOf(u','));
    bool hasDecimal = candidate >= 0;
    if (hasDecimal) {
        const bool onlyOneKind = !(kept.contains(u'.') && kept.contains(u','));
        if (onlyOneKind && kept.size() - candidate - 1 == 3)
            hasDecimal = false;
    }
    const auto stripped = [](QString part) { return part.remove(u'.').remove(u','); };
    const QString number = hasDecimal
        ? stripped(kept.left(candidate)) + u'.' + stripped(kept.mid(candidate + 1))
        : stripped(kept);
    bool ok = false;
    const double amount = number.toDouble(&ok);
    if (!ok)
        return 0;
    return negative ? -amount : amount;
}

} // namespace

CurrencyInputFormatter::CurrencyInputFormatter(const QString &, bool allowNegative, int decimals)
    : _allowNegative(allowNegative)
    , _decimals(decimals)
{ }

TextEditValue CurrencyInputFormatter::formatEditUpdate(
    const TextEditValue &, const TextEditValue &newValue) const
{
    if (newValue.text.isEmpty())
        return newValue;
    return wholeUnitMode ? formatWholeUnit(newValue) : formatCentsFirst(newValue);
}

TextEditValue CurrencyInputFormatter::formatCentsFirst(const TextEditValue &newValue) const
{
    // A minus anywhere counts, so one typed at the end of the amount also makes it negative.
    const bool negative = _allowNegative && newValue.text.contains(u'-');
    const QString digits = moneyDigitsOf(newValue.text);
    // A lone minus is kept so that a negative amount can be started with its sign.
    if (digits.isEmpty())
        return TextEditValue::atEnd(negative ? u"-"_s : QString());
    // Digits shift through the cents: typing 5 after "1.25" gives the digits 1255 and so 12.55,
    // and deleting the last digit of that gives 125 and 1.25 again.
    const double cents = digits.toDouble();
    const double amount = cents / 100;
    return TextEditValue::atEnd(
        decimalAmountText(negative ? -amount : amount, languageUsesCommaDecimal()));
}

TextEditValue CurrencyInputFormatter::formatWholeUnit(const TextEditValue &newValue) const
{
    const bool commaDecimal = languageUsesCommaDecimal();
    const QChar decimal = commaDecimal ? u',' : u'.';
    const QChar group = commaDecimal ? u'.' : u',';
    // An amount the field is filled with keeps its groups; an edit that breaks them loses them.
    if (isGroupedAmount(newValue.text, group, decimal, _decimals)
        && (_allowNegative || !newValue.text.startsWith(u'-')))
        return newValue;
    const TextEditValue ungrouped = withoutGroupSeparators(newValue, group, decimal);

    const bool negative = _allowNegative && ungrouped.text.startsWith(u'-');
    QString copied;
    bool separatorSeen = false;
    int decimals = 0;
    for (const QChar c : ungrouped.text) {
        if (c >= u'0' && c <= u'9') {
            // Digits beyond the allowed decimals are dropped, not rounded: with two decimals
            // "12.345" becomes "12.34".
            if (separatorSeen && decimals == _decimals)
                continue;
            if (separatorSeen)
                ++decimals;
            copied.append(c);
        } else if (isMoneySeparator(c) && !separatorSeen) {
            // The first separator of either kind is written as the language's decimal one, so a
            // typed dot becomes a comma in Portuguese; later separators are dropped.
            separatorSeen = true;
            copied.append(decimal);
        }
    }
    const QString result = negative ? u'-' + copied : copied;
    // Text the loop left unchanged keeps its cursor, which allows editing in the middle; a
    // corrected text puts the cursor at the end.
    if (result == ungrouped.text)
        return ungrouped;
    return TextEditValue::atEnd(result);
}

double CurrencyInputFormatter::parse(const QString &text, int decimals)
{
    // Its text is in the language's separators, the decimals as many as written.
    if (decimals > 2)
        return parseTypedAmount(text).value_or(0);
    const bool negative = text.contains(u'-');
    if (wholeUnitMode)
        return parseWholeUnit(text, negative);
    const QString digits = moneyDigitsOf(text);
    if (digits.isEmpty())
        return 0;
    const double amount = digits.toDouble() / 100;
    return negative ? -amount : amount;
}

QString CurrencyInputFormatter::format(const QString &, double amount, int decimals)
{
    return decimalAmountText(amount, languageUsesCommaDecimal(), decimals);
}
