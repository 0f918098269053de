/*
 * Turns a company record into the portal settings the page edits, and turns those settings back
 * into the body of a company update. Reading falls back to defaults for what is missing and stops
 * at a colour it cannot parse; writing sends the whole set. Both directions walk
 * portalFeatureKeys() by index, so a feature switch and its JSON key are matched by position
 * alone. A typed subdomain is judged apart from this, by a chain of checks that returns the first
 * problem found.
 */
#include "presentation/features/settings/company/portal/portal_settings.h"

#include "core/theme/theme_presets.h"
#include "core/utils/json/json_qstring.h"
#include "data/models/identity/user.h"
#include "l10n/texts/password_chat_widget_client_portal.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

const QStringList kReservedSubdomains { u"www"_s, u"api"_s, u"app"_s, u"admin"_s, u"portal"_s,
    u"mail"_s, u"support"_s, u"help"_s, u"blog"_s, u"staging"_s, u"dev"_s, u"test"_s, u"demo"_s };

// "#RRGGBB" read as "0xFFRRGGBB": the colour is always opaque.
std::optional<QColor> storedPortalColor(const Json &text)
{
    if (!text.is_string())
        return std::nullopt;
    QString digits = text.get<QString>();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    bool read = false;
    const uint value = digits.toUInt(&read, 16);
    // Empty or non-hex text fails here. Eight digits pass, but their alpha is lost in the OR
    // below: "801E88E5" becomes 0xFF1E88E5.
    if (!read || digits.size() > 8)
        return std::nullopt;
    return QColor::fromRgba(value | 0xFF000000U);
}

// Reads one colour key; false when the stored text cannot be read.
bool readPortalColor(const Json &stored, const char *key, QColor &color)
{
    const auto found = stored.find(key);
    // A missing or null key is no failure: the colour keeps the default it came in with.
    if (found == stored.end() || found->is_null())
        return true;
    const std::optional<QColor> read = storedPortalColor(*found);
    if (!read)
        return false;
    color = *read;
    return true;
}

} // namespace

const QList<QString> &portalFeatureKeys()
{
    static const QList<QString> keys { u"projects"_s, u"quotes"_s, u"invoices"_s, u"payments"_s,
        u"contracts"_s, u"chat"_s, u"files"_s, u"timeline"_s, u"quote_request"_s };
    return keys;
}

PortalReading portalSettingsOf(const Company &company)
{
    PortalReading reading;
    PortalSettings &settings = reading.settings;
    settings.subdomain = company.subdomain.value_or(QString());
    settings.portalEnabled = company.portalEnabled;
    settings.showBadge = company.showTorvanelBadge;
    // A company without a settings object keeps the defaults and still counts as complete. The
    // check also protects value() below, which throws on JSON that is not an object.
    if (!company.portalSettings || !company.portalSettings->isObject())
        return reading;
    const Json &stored = company.portalSettings->json();
    if (!readPortalColor(stored, "primary_color", settings.primaryColor)
        || !readPortalColor(stored, "accent_color", settings.accentColor)
        || !readPortalColor(stored, "background_color", settings.backgroundColor)) {
        reading.complete = false;
        return reading;
    }
    const Json features = stored.value("features", Json::object());
    for (qsizetype i = 0; i < portalFeatureKeys().size(); ++i) {
        const auto found = features.is_object()
            ? features.find(portalFeatureKeys().at(i).toStdString())
            : features.end();
        // A feature is off only when a boolean false is stored under its key; a missing key, a
        // null or the text "false" leaves it on. The list in PortalSettings holds 9 entries, so a
        // tenth key needs a longer list there, or this index runs past its end.
        settings.features[i] = !features.is_object() || found == features.end()
            || !found->is_boolean() || found->get<bool>();
    }
    const auto logo = stored.find("portal_logo_url");
    if (logo != stored.end() && logo->is_string() && !logo->get<std::string>().empty())
        settings.logoUrl = logo->get<QString>();
    const auto hide = stored.find("hide_company_name");
    // The opposite default of the features: the name is hidden only by a stored boolean true.
    settings.hideCompanyName = hide != stored.end() && hide->is_boolean() && hide->get<bool>();
    return reading;
}

Json portalSettingsBody(const PortalSettings &settings)
{
    Json features = Json::object();
    for (qsizetype i = 0; i < portalFeatureKeys().size(); ++i)
        features[portalFeatureKeys().at(i).toStdString()] = settings.features.value(i, true);
    // The subdomain is normalised on its way out: " My-Shop " is sent as "my-shop". A missing or
    // empty logo goes out as an explicit null rather than being left out.
    return Json { { "subdomain", settings.subdomain.trimmed().toLower() },
        { "portal_enabled", settings.portalEnabled }, { "show_torvanel_badge", settings.showBadge },
        { "portal_settings",
            Json { { "primary_color", colorToHex(settings.primaryColor) },
                { "accent_color", colorToHex(settings.accentColor) },
                { "background_color", colorToHex(settings.backgroundColor) },
                { "portal_logo_url", settings.hasLogo() ? Json(*settings.logoUrl) : Json(nullptr) },
                { "hide_company_name", settings.hideCompanyName }, { "features", features } } } };
}

// The order decides which message a text with several problems gets. Capitals come before the
// pattern, which would refuse them too but with the less exact message. The reserved names come
// last: "www" passes each check of form and is stopped only there.
std::optional<QString> subdomainProblem(const QString &text, const AppLocalizations &l10n)
{
    static const QRegularExpression allowed(u"^[a-z0-9-]*$"_s);
    if (text.isEmpty())
        return std::nullopt;
    if (text != text.toLower())
        return texts::mustBeLowercase(l10n);
    if (!allowed.match(text).hasMatch())
        return texts::onlyLettersNumbersHyphensAllowed(l10n);
    if (text.startsWith(u'-') || text.endsWith(u'-'))
        return texts::cannotStartOrEndWithHyphen(l10n);
    if (text.contains(u"--"_s))
        return texts::cannotHaveConsecutiveHyphens(l10n);
    if (text.size() < 3)
        return texts::mustBeAtLeast3Characters(l10n);
    if (text.size() > 50)
        return texts::mustBe50CharactersOrLess(l10n);
    if (kReservedSubdomains.contains(text))
        return texts::subdomainIsReserved(l10n);
    return std::nullopt;
}
