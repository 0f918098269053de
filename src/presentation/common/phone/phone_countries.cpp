/*
 * Holds the table of countries with their calling codes and answers lookups on it by code, by
 * typed name and by the leading digits of an international number. The country table is the
 * master: the table of lower-cased names is derived from it once and stays parallel to it, so one
 * index addresses the same country in both. Both are built on first use and never change
 * afterwards. Lookups scan in table order and stop at the first hit, which makes the order of the
 * rows part of the behaviour.
 */
#include "presentation/common/phone/phone_countries.h"

#include "core/utils/country_names.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Languages whose country names a typed company country may be written in.
const QStringList &nameLanguages()
{
    // English is left out because countryNames() puts it in front itself. Each tag added here
    // costs one more name lookup per country when the name table is first built, and one more
    // string per country to compare in isoCountryCode().
    static const QStringList languages { u"sk"_s, u"se"_s, u"pl"_s, u"nb"_s, u"ja"_s, u"it"_s,
        u"zh"_s, u"nl"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt-BR"_s, u"sr-Cyrl"_s, u"sr-Latn"_s,
        u"zh-TW"_s, u"tr"_s, u"ro"_s, u"ar"_s, u"fa"_s, u"yue"_s };
    return languages;
}

// The usual country of a calling code that several share, consulted before the list.
const QHash<QString, QString> &preferredDialPrefixes()
{
    // This table outranks row order in countryForDialDigits(). It changes the result for "1",
    // where CA stands before US in the list, and for "44", where GG stands before GB. A code that
    // is shared but absent here goes to its first row: "61" gives AU, which precedes CX and CC.
    // The values must be codes that phoneCountry() can find, since callers look the result up
    // again.
    static const QHash<QString, QString> prefixes { { u"1"_s, u"US"_s }, { u"44"_s, u"GB"_s },
        { u"55"_s, u"BR"_s }, { u"351"_s, u"PT"_s }, { u"34"_s, u"ES"_s }, { u"33"_s, u"FR"_s },
        { u"49"_s, u"DE"_s }, { u"39"_s, u"IT"_s }, { u"52"_s, u"MX"_s }, { u"54"_s, u"AR"_s },
        { u"56"_s, u"CL"_s }, { u"57"_s, u"CO"_s } };
    return prefixes;
}

// Every name a country is known by, lower-cased, the English one first.
const QList<QStringList> &countryNames()
{
    // The lambda runs once, on the first call. It reads phoneCountries(), itself a static inside a
    // function, so the country list is complete by then whichever of the two is asked for first.
    static const QList<QStringList> names = [] {
        QList<QStringList> all;
        for (const PhoneCountry &country : phoneCountries()) {
            // Lower-casing here has to match what isoCountryCode() does to the typed text, because
            // the later comparison is case-sensitive. QString::toLower() does not depend on the
            // system locale, so both sides fold alike on every machine.
            QStringList known { country.englishName().toLower() };
            for (const QString &language : nameLanguages())
                known.append(country.nameIn(language).toLower());
            // Exactly one entry is appended per country, even if several languages share a name.
            // Skipping a country here would shift the later ones and make isoCountryCode() return
            // a wrong code.
            all.append(known);
        }
        return all;
    }();
    return names;
}

} // namespace

QString PhoneCountry::englishName() const
{
    // The English name goes through the same lookup as the other languages; no name is stored in
    // the row itself.
    return nameIn(u"en"_s);
}

QString PhoneCountry::nameIn(const QString &languageTag) const
{
    // The name is derived from the country code at each call, so a caller that needs many names
    // repeatedly does better to keep them, as countryNames() does.
    return countrynames::displayName(code, languageTag);
}

QString PhoneCountry::flag() const
{
    return countrynames::flagEmoji(code);
}

const QList<PhoneCountry> &phoneCountries()
{
    // Each row gives code, calling code without "+", then shortest and longest national number;
    // the two lengths are plain integers, so swapping them still compiles. AT, for example, allows
    // 4 to 13 digits, while a country with one fixed length repeats it. Keep codes unique, since
    // phoneCountry() returns the first row that has the code. Where rows share a calling code,
    // their order decides which one countryForDialDigits() returns, unless preferredDialPrefixes()
    // names a country for it. The picker also lists the rows in this order.
    static const QList<PhoneCountry> countries {
        { u"AF"_s, u"93"_s, 9, 9 },
        { u"AX"_s, u"358"_s, 15, 15 },
        { u"AL"_s, u"355"_s, 9, 9 },
        { u"DZ"_s, u"213"_s, 9, 9 },
        { u"AS"_s, u"1684"_s, 7, 7 },
        { u"AD"_s, u"376"_s, 6, 6 },
        { u"AO"_s, u"244"_s, 9, 9 },
        { u"AI"_s, u"1264"_s, 7, 7 },
        { u"AG"_s, u"1268"_s, 7, 7 },
        { u"AR"_s, u"54"_s, 10, 10 },
        { u"AM"_s, u"374"_s, 8, 8 },
        { u"AW"_s, u"297"_s, 7, 7 },
        { u"AU"_s, u"61"_s, 9, 9 },
        { u"AT"_s, u"43"_s, 4, 13 },
        { u"AZ"_s, u"994"_s, 9, 9 },
        { u"BS"_s, u"1242"_s, 7, 7 },
        { u"BH"_s, u"973"_s, 8, 8 },
        { u"BD"_s, u"880"_s, 10, 10 },
        { u"BB"_s, u"1246"_s, 7, 7 },
        { u"BY"_s, u"375"_s, 9, 9 },
        { u"BE"_s, u"32"_s, 8, 9 },
        { u"BZ"_s, u"501"_s, 7, 7 },
        { u"BJ"_s, u"229"_s, 8, 8 },
        { u"BM"_s, u"1441"_s, 7, 7 },
        { u"BT"_s, u"975"_s, 8, 8 },
        { u"BO"_s, u"591"_s, 8, 8 },
        { u"BA"_s, u"387"_s, 8, 8 },
        { u"BW"_s, u"267"_s, 7, 7 },
        { u"BR"_s, u"55"_s, 10, 11 },
        { u"IO"_s, u"246"_s, 7, 7 },
        { u"BN"_s, u"673"_s, 7, 7 },
        { u"BG"_s, u"359"_s, 8, 9 },
        { u"BF"_s, u"226"_s, 8, 8 },
        { u"BI"_s, u"257"_s, 8, 8 },
        { u"KH"_s, u"855"_s, 8, 9 },
        { u"CM"_s, u"237"_s, 9, 9 },
        { u"CA"_s, u"1"_s, 10, 10 },
        { u"CV"_s, u"238"_s, 7, 7 },
        { u"BQ"_s, u"599"_s, 7, 7 },
        { u"KY"_s, u"1345"_s, 7, 7 },
        { u"CF"_s, u"236"_s, 8, 8 },
        { u"TD"_s, u"235"_s, 8, 8 },
        { u"CL"_s, u"56"_s, 9, 9 },
        { u"CN"_s, u"86"_s, 11, 12 },
        { u"CX"_s, u"61"_s, 9, 9 },
        { u"CC"_s, u"61"_s, 9, 9 },
        { u"CO"_s, u"57"_s, 10, 10 },
        { u"KM"_s, u"269"_s, 7, 7 },
        { u"CG"_s, u"242"_s, 9, 9 },
        { u"CD"_s, u"243"_s, 9, 9 },
        { u"CK"_s, u"682"_s, 5, 5 },
        { u"CR"_s, u"506"_s, 8, 8 },
        { u"CI"_s, u"225"_s, 10, 10 },
        { u"HR"_s, u"385"_s, 9, 9 },
        { u"CU"_s, u"53"_s, 8, 8 },
        { u"CW"_s, u"599"_s, 7, 8 },
        { u"CY"_s, u"357"_s, 8, 8 },
        { u"CZ"_s, u"420"_s, 9, 9 },
        { u"DK"_s, u"45"_s, 8, 8 },
        { u"DJ"_s, u"253"_s, 8, 8 },
        { u"DM"_s, u"1767"_s, 7, 7 },
        { u"DO"_s, u"1809"_s, 7, 7 },
        { u"EC"_s, u"593"_s, 8, 9 },
        { u"EG"_s, u"20"_s, 10, 10 },
        { u"SV"_s, u"503"_s, 8, 8 },
        { u"GQ"_s, u"240"_s, 9, 9 },
        { u"ER"_s, u"291"_s, 7, 7 },
        { u"EE"_s, u"372"_s, 7, 8 },
        { u"SZ"_s, u"268"_s, 8, 8 },
        { u"ET"_s, u"251"_s, 9, 9 },
        { u"FK"_s, u"500"_s, 5, 5 },
        { u"FO"_s, u"298"_s, 6, 6 },
        { u"FJ"_s, u"679"_s, 7, 7 },
        { u"FI"_s, u"358"_s, 6, 12 },
        { u"FR"_s, u"33"_s, 9, 9 },
        { u"GF"_s, u"594"_s, 9, 9 },
        { u"PF"_s, u"689"_s, 6, 8 },
        { u"GA"_s, u"241"_s, 7, 8 },
        { u"GM"_s, u"220"_s, 7, 7 },
        { u"GE"_s, u"995"_s, 9, 9 },
        { u"DE"_s, u"49"_s, 9, 13 },
        { u"GH"_s, u"233"_s, 9, 9 },
        { u"GI"_s, u"350"_s, 8, 8 },
        { u"GR"_s, u"30"_s, 10, 10 },
        { u"GL"_s, u"299"_s, 6, 6 },
        { u"GD"_s, u"1473"_s, 7, 7 },
        { u"GP"_s, u"590"_s, 9, 9 },
        { u"GU"_s, u"1671"_s, 7, 7 },
        { u"GT"_s, u"502"_s, 8, 8 },
        { u"GG"_s, u"44"_s, 10, 10 },
        { u"GN"_s, u"224"_s, 9, 9 },
        { u"GW"_s, u"245"_s, 7, 7 },
        { u"GY"_s, u"592"_s, 7, 7 },
        { u"HT"_s, u"509"_s, 8, 8 },
        { u"VA"_s, u"379"_s, 10, 10 },
        { u"HN"_s, u"504"_s, 8, 8 },
        { u"HK"_s, u"852"_s, 8, 8 },
        { u"HU"_s, u"36"_s, 8, 9 },
        { u"IS"_s, u"354"_s, 7, 9 },
        { u"IN"_s, u"91"_s, 10, 10 },
        { u"ID"_s, u"62"_s, 9, 12 },
        { u"IR"_s, u"98"_s, 10, 10 },
        { u"IQ"_s, u"964"_s, 10, 10 },
        { u"IE"_s, u"353"_s, 7, 9 },
        { u"IM"_s, u"44"_s, 10, 10 },
        { u"IL"_s, u"972"_s, 9, 9 },
        { u"IT"_s, u"39"_s, 9, 10 },
        { u"JM"_s, u"1876"_s, 7, 7 },
        { u"JP"_s, u"81"_s, 10, 10 },
        { u"JE"_s, u"44"_s, 10, 10 },
        { u"JO"_s, u"962"_s, 9, 9 },
        { u"KZ"_s, u"7"_s, 10, 10 },
        { u"KE"_s, u"254"_s, 9, 10 },
        { u"KI"_s, u"686"_s, 5, 8 },
        { u"KP"_s, u"850"_s, 4, 13 },
        { u"KR"_s, u"82"_s, 9, 11 },
        { u"XK"_s, u"383"_s, 8, 8 },
        { u"KW"_s, u"965"_s, 8, 8 },
        { u"KG"_s, u"996"_s, 9, 9 },
        { u"LA"_s, u"856"_s, 8, 10 },
        { u"LV"_s, u"371"_s, 8, 8 },
        { u"LB"_s, u"961"_s, 7, 8 },
        { u"LS"_s, u"266"_s, 8, 8 },
        { u"LR"_s, u"231"_s, 7, 8 },
        { u"LY"_s, u"218"_s, 9, 9 },
        { u"LI"_s, u"423"_s, 7, 7 },
        { u"LT"_s, u"370"_s, 8, 8 },
        { u"LU"_s, u"352"_s, 8, 11 },
        { u"MO"_s, u"853"_s, 8, 8 },
        { u"MG"_s, u"261"_s, 9, 9 },
        { u"MW"_s, u"265"_s, 9, 9 },
        { u"MY"_s, u"60"_s, 9, 10 },
        { u"MV"_s, u"960"_s, 7, 7 },
        { u"ML"_s, u"223"_s, 8, 8 },
        { u"MT"_s, u"356"_s, 8, 8 },
        { u"MH"_s, u"692"_s, 7, 7 },
        { u"MQ"_s, u"596"_s, 9, 9 },
        { u"MR"_s, u"222"_s, 8, 8 },
        { u"MU"_s, u"230"_s, 7, 8 },
        { u"YT"_s, u"262"_s, 9, 9 },
        { u"MX"_s, u"52"_s, 10, 10 },
        { u"FM"_s, u"691"_s, 7, 7 },
        { u"MD"_s, u"373"_s, 8, 8 },
        { u"MC"_s, u"377"_s, 8, 9 },
        { u"MN"_s, u"976"_s, 8, 8 },
        { u"ME"_s, u"382"_s, 8, 8 },
        { u"MS"_s, u"1664"_s, 7, 7 },
        { u"MA"_s, u"212"_s, 9, 9 },
        { u"MZ"_s, u"258"_s, 9, 9 },
        { u"MM"_s, u"95"_s, 7, 10 },
        { u"NA"_s, u"264"_s, 9, 10 },
        { u"NR"_s, u"674"_s, 7, 7 },
        { u"NP"_s, u"977"_s, 8, 10 },
        { u"NL"_s, u"31"_s, 9, 9 },
        { u"NC"_s, u"687"_s, 6, 6 },
        { u"NZ"_s, u"64"_s, 8, 10 },
        { u"NI"_s, u"505"_s, 8, 8 },
        { u"NE"_s, u"227"_s, 8, 8 },
        { u"NG"_s, u"234"_s, 10, 11 },
        { u"NU"_s, u"683"_s, 4, 4 },
        { u"NF"_s, u"672"_s, 6, 6 },
        { u"MK"_s, u"389"_s, 8, 8 },
        { u"MP"_s, u"1670"_s, 7, 7 },
        { u"NO"_s, u"47"_s, 8, 8 },
        { u"OM"_s, u"968"_s, 8, 8 },
        { u"PK"_s, u"92"_s, 10, 10 },
        { u"PW"_s, u"680"_s, 7, 7 },
        { u"PS"_s, u"970"_s, 9, 9 },
        { u"PA"_s, u"507"_s, 7, 8 },
        { u"PG"_s, u"675"_s, 8, 8 },
        { u"PY"_s, u"595"_s, 9, 9 },
        { u"PE"_s, u"51"_s, 9, 9 },
        { u"PH"_s, u"63"_s, 10, 10 },
        { u"PN"_s, u"64"_s, 10, 10 },
        { u"PL"_s, u"48"_s, 9, 9 },
        { u"PT"_s, u"351"_s, 9, 9 },
        { u"PR"_s, u"1787"_s, 7, 7 },
        { u"QA"_s, u"974"_s, 8, 8 },
        { u"RE"_s, u"262"_s, 9, 9 },
        { u"RO"_s, u"40"_s, 9, 9 },
        { u"RU"_s, u"7"_s, 10, 10 },
        { u"RW"_s, u"250"_s, 9, 9 },
        { u"BL"_s, u"590"_s, 9, 9 },
        { u"SH"_s, u"290"_s, 4, 4 },
        { u"KN"_s, u"1869"_s, 7, 7 },
        { u"LC"_s, u"1758"_s, 7, 7 },
        { u"MF"_s, u"590"_s, 9, 9 },
        { u"PM"_s, u"508"_s, 6, 6 },
        { u"VC"_s, u"1784"_s, 7, 7 },
        { u"WS"_s, u"685"_s, 5, 7 },
        { u"SM"_s, u"378"_s, 6, 10 },
        { u"ST"_s, u"239"_s, 7, 7 },
        { u"SA"_s, u"966"_s, 9, 9 },
        { u"SN"_s, u"221"_s, 9, 9 },
        { u"RS"_s, u"381"_s, 8, 9 },
        { u"SC"_s, u"248"_s, 7, 7 },
        { u"SL"_s, u"232"_s, 8, 8 },
        { u"SG"_s, u"65"_s, 8, 8 },
        { u"SX"_s, u"1721"_s, 7, 7 },
        { u"SK"_s, u"421"_s, 9, 9 },
        { u"SI"_s, u"386"_s, 8, 8 },
        { u"SB"_s, u"677"_s, 5, 7 },
        { u"SO"_s, u"252"_s, 8, 9 },
        { u"ZA"_s, u"27"_s, 9, 9 },
        { u"GS"_s, u"500"_s, 5, 5 },
        { u"SS"_s, u"211"_s, 9, 9 },
        { u"ES"_s, u"34"_s, 9, 9 },
        { u"LK"_s, u"94"_s, 9, 9 },
        { u"SD"_s, u"249"_s, 9, 9 },
        { u"SR"_s, u"597"_s, 6, 7 },
        { u"SJ"_s, u"47"_s, 8, 8 },
        { u"SE"_s, u"46"_s, 7, 10 },
        { u"CH"_s, u"41"_s, 9, 9 },
        { u"SY"_s, u"963"_s, 9, 9 },
        { u"TW"_s, u"886"_s, 9, 9 },
        { u"TJ"_s, u"992"_s, 9, 9 },
        { u"TZ"_s, u"255"_s, 9, 9 },
        { u"TH"_s, u"66"_s, 9, 9 },
        { u"TL"_s, u"670"_s, 7, 8 },
        { u"TG"_s, u"228"_s, 8, 8 },
        { u"TK"_s, u"690"_s, 4, 4 },
        { u"TO"_s, u"676"_s, 5, 7 },
        { u"TT"_s, u"1868"_s, 7, 7 },
        { u"TN"_s, u"216"_s, 8, 8 },
        { u"TR"_s, u"90"_s, 10, 10 },
        { u"TM"_s, u"993"_s, 8, 8 },
        { u"TC"_s, u"1649"_s, 7, 7 },
        { u"TV"_s, u"688"_s, 5, 6 },
        { u"UG"_s, u"256"_s, 9, 9 },
        { u"UA"_s, u"380"_s, 9, 9 },
        { u"AE"_s, u"971"_s, 8, 9 },
        { u"GB"_s, u"44"_s, 10, 10 },
        { u"US"_s, u"1"_s, 10, 10 },
        { u"UY"_s, u"598"_s, 8, 8 },
        { u"UZ"_s, u"998"_s, 9, 9 },
        { u"VU"_s, u"678"_s, 5, 7 },
        { u"VE"_s, u"58"_s, 10, 10 },
        { u"VN"_s, u"84"_s, 9, 10 },
        { u"VG"_s, u"1284"_s, 7, 7 },
        { u"VI"_s, u"1340"_s, 7, 7 },
        { u"WF"_s, u"681"_s, 6, 6 },
        { u"EH"_s, u"212"_s, 9, 9 },
        { u"YE"_s, u"967"_s, 9, 9 },
        { u"ZM"_s, u"260"_s, 9, 9 },
        { u"ZW"_s, u"263"_s, 9, 9 },
    };
    return countries;
}

// The match is exact and case-sensitive, so "br" finds nothing while "BR" does. The returned
// pointer refers into the static list: it stays valid for the rest of the program and must not be
// deleted. An unknown or empty code gives null, which callers have to check.
const PhoneCountry *phoneCountry(const QString &code)
{
    for (const PhoneCountry &country : phoneCountries()) {
        if (country.code == code)
            return &country;
    }
    return nullptr;
}

// Turns free text, such as the country a company typed in its profile, into a code the other
// lookups accept. " br " is trimmed and lowered to "br", equals the lowered code of the BR row and
// returns "BR". Only whole names count: part of a name is no match.
std::optional<QString> isoCountryCode(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString wanted = text->trimmed().toLower();
    // Text made of blanks alone counts as no country, the same as an absent value, and is never
    // compared with the names.
    if (wanted.isEmpty())
        return std::nullopt;
    const QList<PhoneCountry> &countries = phoneCountries();
    for (qsizetype i = 0; i < countries.size(); ++i) {
        // The index i ties the two tables together: countryNames()[i] holds the names of
        // countries[i]. Code and names are tested row by row, so if a text fitted two countries,
        // the earlier row would win.
        if (countries[i].code.toLower() == wanted || countryNames()[i].contains(wanted))
            return countries[i].code;
    }
    return std::nullopt;
}

// Tries prefixes of three, two and one digit, and at each length asks the preferred table before
// the list. For "5511987654321", "551" is in neither table, then "55" gives BR with length 2,
// leaving "11987654321" as the national number. Four-digit calling codes are not tried as such:
// for digits starting with "1684", neither "168" nor "16" matches, so "1" gives US with length 1.
std::optional<std::pair<QString, int>> countryForDialDigits(const QString &digits)
{
    for (int length = 3; length >= 1; --length) {
        // At least one digit must remain after the calling code, so "44" alone is not read as GB.
        // This also keeps left() from returning the same short text for several lengths, and empty
        // input passes through all three rounds to the empty result.
        if (length >= digits.size())
            continue;
        const QString prefix = digits.left(length);
        // The length is returned with the code so that the caller can cut the calling code off
        // without looking it up again.
        if (const auto preferred = preferredDialPrefixes().constFind(prefix);
            preferred != preferredDialPrefixes().cend())
            return std::pair { *preferred, length };
        // Reached only when the prefix has no preferred country; "351" never gets here, but "61"
        // does.
        for (const PhoneCountry &country : phoneCountries()) {
            if (country.dialCode == prefix)
                return std::pair { country.code, length };
        }
    }
    // No prefix matched, or the digits were too few. The caller then has to choose a country by
    // other means.
    return std::nullopt;
}
