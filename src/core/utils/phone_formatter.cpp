/*
 * Turns a stored phone number into display text in two stages. format() first strips everything
 * but digits and plus signs, then picks a route: a leading "+55", "+1" or other "+" settles the
 * country, and without one the caller's country or the number of digits does. The routes share the
 * table of groupings and fall back either to groups of three or to the text as typed.
 */
#include "core/utils/phone_formatter.h"

#include <QList>
#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The groups must add up to `digits`, because grouped() cuts exactly these pieces and leaves out
// whatever follows them.
struct CountryGrouping {
    const char16_t *code;
    qsizetype digits;
    std::array<qsizetype, 3> groups;
};

// The countries of the groupings by their two-letter codes.
struct DialCode {
    const char16_t *country;
    const char16_t *code;
};

constexpr std::array<DialCode, 6> kDialCodes { {
    { u"GB", u"44" },
    { u"IT", u"39" },
    { u"ES", u"34" },
    { u"PT", u"351" },
    { u"MX", u"52" },
    { u"AU", u"61" },
} };

// A code may appear more than once with different lengths, as 39 does; both the code and the digit
// count have to match.
constexpr std::array<CountryGrouping, 7> kGroupings { {
    { u"44", 10, { 4, 3, 3 } },
    { u"39", 10, { 3, 3, 4 } },
    { u"39", 9, { 2, 4, 3 } },
    { u"34", 9, { 3, 3, 3 } },
    { u"351", 9, { 3, 3, 3 } },
    { u"52", 10, { 2, 4, 4 } },
    { u"61", 9, { 1, 4, 4 } },
} };

QString phoneDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

// Counts from the left, so the last group may be short: "12345678" becomes "123 456 78".
QString groupedByThree(const QString &digits)
{
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            grouped += u' ';
        grouped += digits.at(i);
    }
    return grouped;
}

// "(" 3 ") " 3 "-" 4
QString northAmericanTen(const QString &digits)
{
    return u'(' + digits.left(3) + u") "_s + digits.mid(3, 3) + u'-' + digits.mid(6);
}

// Takes either a cleaned number with "+55" or bare digits. "+5511987654321" leaves eleven digits
// and gives "(11) 98765-4321"; "1133334444" has ten and gives "(11) 3333-4444".
QString brazilian(const QString &text)
{
    QString rest = text;
    rest.replace(rest.indexOf(u"+55"_s), 3, QString());
    const qsizetype length = rest.size();
    if (length == 11)
        return u'(' + rest.left(2) + u") "_s + rest.mid(2, 5) + u'-' + rest.mid(7);
    if (length == 10)
        return u'(' + rest.left(2) + u") "_s + rest.mid(2, 4) + u'-' + rest.mid(6);
    // Too short to split: the text goes back whole, with its country code if it had one.
    if (length < 8)
        return text;
    if (length == 8)
        return rest;
    return u'(' + rest.left(2) + u") "_s + rest.mid(2);
}

// Expects text beginning with "+1" and drops those two characters. "+12125550123" gives "(212)
// 555-0123", and seven remaining digits are split as 3-4.
QString northAmerican(const QString &text)
{
    const QString rest = text.mid(2);
    if (rest.size() == 10)
        return northAmericanTen(rest);
    if (rest.size() == 7)
        return rest.left(3) + u'-' + rest.mid(3);
    return groupedByThree(rest);
}

// Calling codes have no separator after them, so the length is found from the leading digits: one
// for 1 and 7, two for the listed codes, otherwise three. For "351912345678" the pair "35" is not
// listed, so the code is "351".
qsizetype countryCodeLength(const QString &digits)
{
    static const QSet<QString> twoDigitCodes { u"20"_s, u"27"_s, u"30"_s, u"31"_s, u"32"_s, u"33"_s,
        u"34"_s, u"36"_s, u"39"_s, u"40"_s, u"41"_s, u"43"_s, u"44"_s, u"45"_s, u"46"_s, u"47"_s,
        u"48"_s, u"49"_s, u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s, u"56"_s, u"57"_s, u"58"_s,
        u"60"_s, u"61"_s, u"62"_s, u"63"_s, u"64"_s, u"65"_s, u"66"_s, u"81"_s, u"82"_s, u"84"_s,
        u"86"_s, u"90"_s, u"91"_s, u"92"_s, u"93"_s, u"94"_s, u"95"_s, u"98"_s };
    if (digits.isEmpty())
        return 0;
    if (digits.startsWith(u'1') || digits.startsWith(u'7'))
        return 1;
    if (digits.size() >= 2 && twoDigitCodes.contains(digits.left(2)))
        return 2;
    return std::min<qsizetype>(3, digits.size());
}

QString grouped(const QString &national, const std::array<qsizetype, 3> &groups)
{
    QStringList parts;
    qsizetype at = 0;
    for (const qsizetype size : groups) {
        parts.append(national.mid(at, size));
        at += size;
    }
    return parts.join(u' ');
}

// Returns nothing when no row fits, which lets each caller choose its own fallback:
// international() groups by three, nationalIn() keeps the typed text.
std::optional<QString> groupedIn(const QString &code, const QString &national)
{
    for (const CountryGrouping &grouping : kGroupings) {
        if (code == QStringView(grouping.code) && national.size() == grouping.digits)
            return grouped(national, grouping.groups);
    }
    return std::nullopt;
}

QString international(const QString &text)
{
    const QString digits = text.mid(1);
    const qsizetype codeLength = countryCodeLength(digits);
    const QString code = digits.left(codeLength);
    const QString national = digits.mid(codeLength);
    // Only a country code was entered, such as "+44", so there is nothing to group.
    if (national.isEmpty())
        return text;
    return groupedIn(code, national).value_or(groupedByThree(national));
}

// A number without its country code, of the country given.
QString nationalIn(const QString &country, const QString &text, const QString &cleaned)
{
    const QString digits = phoneDigits(cleaned);
    // Country codes are compared exactly, in capitals. Fewer than ten digits means the area code
    // is absent, and the number stays as typed.
    if (country == u"BR")
        return digits.size() >= 10 ? brazilian(digits) : text;
    if (country == u"US" || country == u"CA") {
        if (digits.size() == 10)
            return northAmericanTen(digits);
        if (digits.size() == 11 && digits.at(0) == u'1')
            return northAmericanTen(digits.mid(1));
        return text;
    }
    for (const DialCode &dial : kDialCodes) {
        if (country == QStringView(dial.country))
            return groupedIn(QString::fromUtf16(dial.code), digits).value_or(text);
    }
    return text;
}

// With no country known, only the length and first digit can tell. Eleven digits starting with 2
// to 9 are read as Brazilian, ten digits as North American, and eleven starting with 1 as North
// American with that 1 dropped.
QString national(const QString &text, const QString &cleaned)
{
    const QString digits = phoneDigits(cleaned);
    if (digits.size() == 11 && digits.at(0) >= u'2')
        return brazilian(digits);
    if (digits.size() == 10)
        return northAmericanTen(digits);
    if (digits.size() == 11 && digits.at(0) == u'1')
        return northAmericanTen(digits.mid(1));
    return text;
}

} // namespace

QString PhoneFormatter::format(
    const std::optional<QString> &phone, const std::optional<QString> &country)
{
    if (!phone || phone->isEmpty())
        return {};
    QString cleaned;
    for (const QChar c : *phone) {
        if ((c >= u'0' && c <= u'9') || c == u'+')
            cleaned += c;
    }
    // Text without a digit or plus sign, such as a note, is shown unchanged.
    if (cleaned.isEmpty())
        return *phone;
    // The specific prefixes must be tested before the general "+", since international() would put
    // these numbers into plain groups of three.
    if (cleaned.startsWith(u"+55"_s))
        return brazilian(cleaned);
    // A bare "+1" has no number to format; it goes on to international(), which returns it as it
    // is.
    if (cleaned.startsWith(u"+1"_s) && cleaned.size() > 2)
        return northAmerican(cleaned);
    if (cleaned.startsWith(u'+'))
        return international(cleaned);
    if (country && !country->isEmpty())
        return nationalIn(*country, *phone, cleaned);
    return national(*phone, cleaned);
}
