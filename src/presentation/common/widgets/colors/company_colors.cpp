/*
 * Reads the colours a company can pick from out of its portal settings and builds the JSON changes
 * that write colours back. The readers check the type of a value before they use it, so a wrongly
 * typed entry is skipped or given a default. Both changes are wrapped in a portal_settings object:
 * one replaces the whole brand list, the other names just the portal keys that match.
 */
#include "presentation/common/widgets/colors/company_colors.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"
#include "core/utils/json/json_io.h"
#include "core/utils/json/opaque_json.h"

#include <QColor>

namespace {

// isPortalColor and portalColorReplacement walk this one list, so a replacement is null exactly
// when isPortalColor says no for the same colour.
const std::array<const char *, 3> kPortalColorKeys { "primary_color", "accent_color",
    "background_color" };

std::optional<QString> portalColor(const OpaqueJson &settings, const char *key)
{
    if (!settings.isObject())
        return std::nullopt;
    const nlohmann::ordered_json &value = settings.at(key);
    if (!value.is_string())
        return std::nullopt;
    return value.get<QString>();
}

// An absent key and one that holds something other than text both give the fallback; an empty text
// is returned as it is.
QString textOr(const nlohmann::ordered_json &object, const char *key, const QString &fallback)
{
    const auto entry = object.find(key);
    if (entry == object.end() || !entry->is_string())
        return fallback;
    return entry->get<QString>();
}

} // namespace

QList<CompanyColor> companyColorsOf(const OpaqueJson &portalSettings)
{
    QList<CompanyColor> colors;
    if (!portalSettings.isObject())
        return colors;
    const nlohmann::ordered_json &brand = portalSettings.at("brand_colors");
    if (brand.is_array() && !brand.empty()) {
        for (const nlohmann::ordered_json &entry : brand) {
            if (!entry.is_object())
                continue;
            // A colour stored without its hex text is black.
            const QString black = QColor::fromRgba(fixedcolors::kBlack).name().toUpper();
            CompanyColor color { textOr(entry, "hex", black), textOr(entry, "label", QString()) };
            // An empty hex drops the entry, while a missing one has already become black: an entry
            // with just a label stays in the list.
            if (!color.hex.isEmpty())
                colors.append(color);
        }
        // Returned even when no entry was kept, so a brand list with entries never falls back to
        // the portal colours.
        return colors;
    }
    // The labels are the portal's own words, the same in every language.
    const std::array<std::pair<const char *, QString>, 2> portal {
        { { "primary_color", QStringLiteral("Primary") },
            { "accent_color", QStringLiteral("Accent") } }
    };
    for (const auto &[key, label] : portal) {
        const std::optional<QString> hex = portalColor(portalSettings, key);
        if (hex && !hex->isEmpty())
            colors.append({ *hex, label });
    }
    return colors;
}

nlohmann::ordered_json brandColorsUpdate(const QList<CompanyColor> &colors)
{
    auto list = nlohmann::ordered_json::array();
    for (const CompanyColor &color : colors)
        list.push_back({ { "label", color.label }, { "hex", color.hex } });
    return { { "portal_settings", { { "brand_colors", list } } } };
}

bool isPortalColor(const OpaqueJson &portalSettings, const QString &hex)
{
    for (const char *key : kPortalColorKeys) {
        if (hexEquals(portalColor(portalSettings, key), hex))
            return true;
    }
    return false;
}

nlohmann::ordered_json portalColorReplacement(
    const OpaqueJson &portalSettings, const QString &oldHex, const QString &newHex)
{
    auto changes = nlohmann::ordered_json::object();
    for (const char *key : kPortalColorKeys) {
        if (hexEquals(portalColor(portalSettings, key), oldHex))
            changes[key] = newHex;
    }
    if (changes.empty())
        return nullptr;
    return { { "portal_settings", changes } };
}
