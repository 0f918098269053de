/*
 * Holds the supported currencies in one constant table and writes amounts with grouped thousands.
 * An AppCurrency is just an index into that table, from which its accessors read their texts and
 * separator style. The amount formatting is a free function, so it also serves callers that know
 * only the separator style.
 */
#include "core/utils/numbers/app_currency.h"

#include "core/utils/numbers/decimal_round.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct CurrencyRow {
    const char *name;
    const char *code;
    const char16_t *label;
    const char16_t *symbol;
    bool usesCommaDecimal;
};

// Rows are found by enum value, so they must stay in the order of AppCurrency::Value, with one row
// for each value; a row out of place would give a currency another one's code and symbol.
constexpr std::array<CurrencyRow, 20> kCurrencies { {
    { "brl", "BRL", u"Real Brasileiro", u"R$", true },
    { "usd", "USD", u"US Dollar", u"$", false },
    { "eur", "EUR", u"Euro", u"€", true },
    { "mxn", "MXN", u"Peso Mexicano", u"$", false },
    { "ars", "ARS", u"Peso Argentino", u"$", true },
    { "clp", "CLP", u"Peso Chileno", u"$", false },
    { "cop", "COP", u"Peso Colombiano", u"$", true },
    { "cad", "CAD", u"Canadian Dollar", u"$", false },
    { "gbp", "GBP", u"British Pound", u"£", false },
    { "aud", "AUD", u"Australian Dollar", u"A$", false },
    { "nzd", "NZD", u"New Zealand Dollar", u"NZ$", false },
    { "inr", "INR", u"Indian Rupee", u"₹", false },
    { "zar", "ZAR", u"South African Rand", u"R", false },
    { "mad", "MAD", u"Moroccan Dirham", u"DH", false },
    { "ron", "RON", u"Romanian Leu", u"lei", true },
    { "pln", "PLN", u"Polish Zloty", u"zł", true },
    { "czk", "CZK", u"Czech Koruna", u"Kč", true },
    { "huf", "HUF", u"Hungarian Forint", u"Ft", true },
    { "dkk", "DKK", u"Danish Krone", u"kr", true },
    { "sek", "SEK", u"Swedish Krona", u"kr", true },
} };

const CurrencyRow &rowOf(AppCurrency::Value value)
{
    return kCurrencies.at(static_cast<std::size_t>(value));
}

QString groupedDigits(const QString &digits, QChar separator)
{
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234567" is split before "2" and "5". The first digit is exempt, so "123" gets
        // none.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

AppCurrency AppCurrency::fromCode(const std::optional<QString> &code)
{
    if (code) {
        for (const AppCurrency currency : values()) {
            if (currency.code() == *code)
                return currency;
        }
    }
    // Reached for no code as well as an unmatched one; "brl" in lower case ends here, since the
    // table's code is "BRL".
    return usd;
}

const QList<AppCurrency> &AppCurrency::values()
{
    static const QList<AppCurrency> all = [] {
        QList<AppCurrency> list;
        for (std::size_t i = 0; i < kCurrencies.size(); ++i)
            list.append(AppCurrency(static_cast<Value>(i)));
        return list;
    }();
    return all;
}

QString AppCurrency::name() const
{
    return QString::fromLatin1(rowOf(_value).name);
}

QString AppCurrency::code() const
{
    return QString::fromLatin1(rowOf(_value).code);
}

QString AppCurrency::label() const
{
    return QString::fromUtf16(rowOf(_value).label);
}

QString AppCurrency::symbol() const
{
    return QString::fromUtf16(rowOf(_value).symbol);
}

bool AppCurrency::usesCommaDecimal() const
{
    return rowOf(_value).usesCommaDecimal;
}

QString AppCurrency::formatDecimal(double amount) const
{
    return decimalAmountText(amount, usesCommaDecimal());
}

QString decimalAmountText(double amount, bool commaDecimal, int maxDecimals)
{
    // A limit of two or less gives exactly two decimals. QString::number writes "." whatever the
    // locale, which the split below relies on.
    const QString fixed = maxDecimals > 2
        ? QString::number(roundAsWritten(amount, maxDecimals), 'f', maxDecimals)
        : QString::number(amount, 'f', 2);
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    // Only zeros past the second decimal go: with a limit of 4, 1.5 is first "1.5000" and ends as
    // "1.50", while 0.0025 keeps all four.
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    const bool negative = integer.startsWith(u'-');
    // The sign is set aside because grouping counts characters: "-123" would become "-,123".
    if (negative)
        integer.remove(0, 1);
    return (negative ? u"-"_s : QString()) + groupedDigits(integer, commaDecimal ? u'.' : u',')
        + (commaDecimal ? u',' : u'.') + decimals;
}

QString AppCurrency::toString() const
{
    return u"AppCurrency."_s + name();
}
