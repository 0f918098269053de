/*
 * Resolves a language code to one of three catalogue languages and picks texts and formats by it.
 * Construction maps the code through the table of deprecated subtags once; the text functions then
 * receive the object itself and answer in its language. Widgets reach the object through the
 * localization scope above them, other code through the application's scope. Some texts depend on
 * the shop's units instead, which are asked for at each call and not kept in the object.
 */
#include "l10n/app_localizations.h"

#include "l10n/catalogue_units.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/modules_company_notifications.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quote_page_project_form.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Deprecated language subtags and their preferred values from the IANA Language Subtag
// Registry, as BCP 47 replaces them. None of them yields "pt" or "es"; the table exists so that
// a locale in an old code still reads as its language and not as something else.
const QHash<QString, QString> &deprecatedLanguageSubtags()
{
    // Built on the first call and shared afterwards. The keys are lower case and matched exactly,
    // so "iw" is found and "IW" is not.
    static const QHash<QString, QString> table {
        { u"in"_s, u"id"_s },
        { u"iw"_s, u"he"_s },
        { u"ji"_s, u"yi"_s },
        { u"jw"_s, u"jv"_s },
        { u"mo"_s, u"ro"_s },
        { u"aam"_s, u"aas"_s },
        { u"adp"_s, u"dz"_s },
        { u"aue"_s, u"ktz"_s },
        { u"ayx"_s, u"nun"_s },
        { u"bgm"_s, u"bcg"_s },
        { u"bjd"_s, u"drl"_s },
        { u"ccq"_s, u"rki"_s },
        { u"cjr"_s, u"mom"_s },
        { u"cka"_s, u"cmr"_s },
        { u"cmk"_s, u"xch"_s },
        { u"coy"_s, u"pij"_s },
        { u"cqu"_s, u"quh"_s },
        { u"drh"_s, u"khk"_s },
        { u"drw"_s, u"prs"_s },
        { u"gav"_s, u"dev"_s },
        { u"gfx"_s, u"vaj"_s },
        { u"ggn"_s, u"gvr"_s },
        { u"gti"_s, u"nyc"_s },
        { u"guv"_s, u"duz"_s },
        { u"hrr"_s, u"jal"_s },
        { u"ibi"_s, u"opa"_s },
        { u"ilw"_s, u"gal"_s },
        { u"jeg"_s, u"oyb"_s },
        { u"kgc"_s, u"tdf"_s },
        { u"kgh"_s, u"kml"_s },
        { u"koj"_s, u"kwv"_s },
        { u"krm"_s, u"bmf"_s },
        { u"ktr"_s, u"dtp"_s },
        { u"kvs"_s, u"gdj"_s },
        { u"kwq"_s, u"yam"_s },
        { u"kxe"_s, u"tvd"_s },
        { u"kzj"_s, u"dtp"_s },
        { u"kzt"_s, u"dtp"_s },
        { u"lii"_s, u"raq"_s },
        { u"lmm"_s, u"rmx"_s },
        { u"meg"_s, u"cir"_s },
        { u"mst"_s, u"mry"_s },
        { u"mwj"_s, u"vaj"_s },
        { u"myt"_s, u"mry"_s },
        { u"nad"_s, u"xny"_s },
        { u"ncp"_s, u"kdz"_s },
        { u"nnx"_s, u"ngv"_s },
        { u"nts"_s, u"pij"_s },
        { u"oun"_s, u"vaj"_s },
        { u"pcr"_s, u"adx"_s },
        { u"pmc"_s, u"huw"_s },
        { u"pmu"_s, u"phr"_s },
        { u"ppa"_s, u"bfy"_s },
        { u"ppr"_s, u"lcq"_s },
        { u"pry"_s, u"prt"_s },
        { u"puz"_s, u"pub"_s },
        { u"sca"_s, u"hle"_s },
        { u"skk"_s, u"oyb"_s },
        { u"tdu"_s, u"dtp"_s },
        { u"thc"_s, u"tpo"_s },
        { u"thx"_s, u"oyb"_s },
        { u"tie"_s, u"ras"_s },
        { u"tkk"_s, u"twm"_s },
        { u"tlw"_s, u"weo"_s },
        { u"tmp"_s, u"tyj"_s },
        { u"tne"_s, u"kak"_s },
        { u"tnf"_s, u"prs"_s },
        { u"tsf"_s, u"taj"_s },
        { u"uok"_s, u"ema"_s },
        { u"xba"_s, u"cax"_s },
        { u"xia"_s, u"acn"_s },
        { u"xkh"_s, u"waw"_s },
        { u"xsj"_s, u"suj"_s },
        { u"ybd"_s, u"rki"_s },
        { u"yma"_s, u"lrr"_s },
        { u"ymt"_s, u"mtm"_s },
        { u"yos"_s, u"zom"_s },
        { u"yuu"_s, u"yug"_s },
    };
    return table;
}

// Chooses the catalogue for a code, with English for whatever is neither Portuguese nor Spanish:
// "mo" becomes "ro", which matches neither, and so reads English. A full locale name such as
// "pt_BR" does not match either, so callers must pass the language part alone.
catalogue::Language languageOf(const QString &languageCode)
{
    // Exact and case-sensitive: "PT" is not Portuguese.
    const QString code = AppLocalizations::canonicalLanguageCode(languageCode);
    if (code == u"pt")
        return catalogue::Language::Portuguese;
    if (code == u"es")
        return catalogue::Language::Spanish;
    return catalogue::Language::English;
}

QString languagePart(const QLocale &locale)
{
    // QLocale::name() joins language and territory with an underscore: "pt_BR" gives "pt" here and
    // "BR" in countryPart. The C locale's name is just "C", which leads to English.
    return locale.name().section(u'_', 0, 0);
}

QString countryPart(const QLocale &locale)
{
    const QString name = locale.name();
    return name.contains(u'_') ? name.section(u'_', 1, 1) : QString();
}

} // namespace

// The codes are kept as given, while _language holds the resolved catalogue; for "mo" the object
// keeps "mo" and yet speaks English.
AppLocalizations::AppLocalizations(const QString &languageCode, const QString &countryCode)
    : _language(languageOf(languageCode))
    , _languageCode(languageCode)
    , _countryCode(countryCode)
{ }

AppLocalizations::AppLocalizations(const QLocale &locale)
    : AppLocalizations(languagePart(locale), countryPart(locale))
{ }

// The widget must already sit below a localization scope when this is called. A debug build stops
// at the assertion; a build without assertions goes on in English, so a misplaced widget still
// shows text.
AppLocalizations AppLocalizations::of(const QWidget *context)
{
    const LocalizationScope *scope = LocalizationScope::find(context);
    Q_ASSERT_X(scope, "AppLocalizations::of", "the widget is outside every localization scope");
    if (!scope) {
        static bool warned = false;
        // exchange sets the flag and returns its old value, so the warning is logged on the first
        // miss and not again for later widgets.
        if (!std::exchange(warned, true))
            qWarning("AppLocalizations::of: no localization scope above the widget; using English");
        return AppLocalizations(u"en"_s);
    }
    return scope->localizations();
}

// Gives nothing while there is no application scope, so a caller without a widget has to handle
// that case; unlike of(), it neither warns nor falls back to English.
std::optional<AppLocalizations> AppLocalizations::current()
{
    const LocalizationScope *scope = LocalizationScope::application();
    if (!scope)
        return std::nullopt;
    return scope->localizations();
}

// Tells a real match from the English fallback: "fr" is not supported here, although an object
// made from it works and speaks English. The comparison is case-sensitive, as in languageOf, so
// the two agree on "pt" and "es".
bool AppLocalizations::isSupported(const QString &languageCode)
{
    const QString code = canonicalLanguageCode(languageCode);
    return code == u"en" || code == u"pt" || code == u"es";
}

QString AppLocalizations::canonicalLanguageCode(const QString &languageCode)
{
    // The code itself is the default value, so one missing from the table comes back unchanged. A
    // single lookup is enough, because no replacement in the table is itself a deprecated key.
    return deprecatedLanguageSubtags().value(languageCode, languageCode);
}

bool AppLocalizations::isPortuguese() const
{
    return catalogueLanguage() == catalogue::Language::Portuguese;
}

bool AppLocalizations::isSpanish() const
{
    return catalogueLanguage() == catalogue::Language::Spanish;
}

bool AppLocalizations::isPortugueseOrSpanish() const
{
    return isPortuguese() || isSpanish();
}

bool AppLocalizations::isEnglish() const
{
    return catalogueLanguage() == catalogue::Language::English;
}

// Only system types are translated. A type that is not one keeps its name even when it equals a
// key, so "kitchen" stays "kitchen" with isSystem false.
QString AppLocalizations::translateProjectType(const QString &name, bool isSystem) const
{
    if (!isSystem)
        return name;
    using Message = QString (*)(const AppLocalizations &);
    // The table holds functions, not finished texts: it is built once for the process, and the
    // text must follow the language of whichever object asks. A new system type needs an entry
    // here, or its raw key is shown.
    static const QHash<QString, Message> systemTypes {
        { u"kitchen"_s, &texts::projectTypeKitchen },
        { u"bathroom"_s, &texts::projectTypeBathroom },
        { u"vanity"_s, &texts::projectTypeVanity },
        { u"fireplace"_s, &texts::projectTypeFireplace },
        { u"bar"_s, &texts::projectTypeBar },
        { u"laundry"_s, &texts::projectTypeLaundry },
        { u"outdoor_kitchen"_s, &texts::projectTypeOutdoorKitchen },
        { u"island"_s, &texts::projectTypeIsland },
        { u"reception"_s, &texts::projectTypeReception },
        { u"office"_s, &texts::projectTypeOffice },
        { u"shower"_s, &texts::projectTypeShower },
        { u"tub_surround"_s, &texts::projectTypeTubSurround },
        { u"backsplash"_s, &texts::projectTypeBacksplash },
        { u"floor"_s, &texts::projectTypeFloor },
        { u"wall"_s, &texts::projectTypeWall },
        { u"staircase"_s, &texts::projectTypeStaircase },
        { u"window_sill"_s, &texts::projectTypeWindowSill },
        { u"other"_s, &texts::accountTypeOther },
    };
    const auto found = systemTypes.constFind(name);
    return found == systemTypes.cend() ? name : found.value()(*this);
}

QString AppLocalizations::catalogQuoteSearchSku() const
{
    // The shop's units decide between the two texts, and the language only how the chosen one is
    // worded.
    return catalogue::isMetricShop() ? texts::_catalogQuoteSearchSkuMetric(*this)
                                     : texts::_catalogQuoteSearchSkuImperial(*this);
}

QString AppLocalizations::catalogQuotePasteListHint() const
{
    QString hint = texts::_catalogQuotePasteListHint(*this);
    if (!catalogue::isMetricShop())
        return hint;
    // Must match the sample in the catalogue's hint character for character, quotes included,
    // because it is searched for literally.
    static const QString imperialSample = u"\"2 B24\", \"W3030 x2\""_s;
    const qsizetype at = hint.indexOf(imperialSample);
    // A hint whose wording lacks the sample is returned as it stands; without this check, replace
    // would be given the position -1.
    if (at >= 0)
        hint.replace(at, imperialSample.size(), u"\"2 BASE 40\", \"WALL 60 x2\""_s);
    return hint;
}

QString AppLocalizations::pdfShowQuantitiesDescription() const
{
    return catalogue::isMetricShop() ? texts::_pdfShowQuantitiesDescriptionMetric(*this)
                                     : texts::_pdfShowQuantitiesDescriptionImperial(*this);
}

// Day first for Portuguese and Spanish, month first for English: 5 March 2024 gives 05/03/2024 or
// 03/05/2024. Day and month are padded to two digits, the year is not. An invalid QDate has 0 for
// all three parts and gives 00/00/0.
QString AppLocalizations::formatShortDate(const QDate &date) const
{
    const QString day = QString::number(date.day()).rightJustified(2, u'0');
    const QString month = QString::number(date.month()).rightJustified(2, u'0');
    const QString year = QString::number(date.year());
    return isPortugueseOrSpanish() ? day + u'/' + month + u'/' + year
                                   : month + u'/' + day + u'/' + year;
}

// The sign picks the wording and the text gets the bare number of days: -3 gives the "before" text
// with 3, 3 the "after" text with 3, and 0 a text of its own without a number.
QString AppLocalizations::notifDueOffset(qint64 offset) const
{
    if (offset == 0)
        return texts::_notifDueOffsetDueDate(*this);
    // The size of the offset, taken without overflow even for the smallest value.
    const quint64 days = offset < 0 ? quint64(0) - quint64(offset) : quint64(offset);
    return offset < 0 ? texts::_notifDueOffsetBefore(*this, QString::number(days))
                      : texts::_notifDueOffsetAfter(*this, QString::number(days));
}
