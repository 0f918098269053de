#include "data/models/projects/project_type.h"
#include "data/models/projects/project_type_tables.h"

#include "core/utils/record_fields.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &projectTypeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectType;
    static const auto fields = describe("ProjectType", field("id", &R::id, readString),
        field("company_id", &R::companyId, readOptionalString), field("name", &R::name, readString),
        field("icon", &R::icon, readOptionalString), field("color", &R::color, readOptionalString),
        field("is_system", &R::isSystem, readBoolOr, false),
        field("sort_order", &R::sortOrder, readIntOr, 0),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

struct NamedIcon {
    std::u16string_view key;
    std::u16string_view icon;
    bool outlined = true;
};

constexpr std::array<NamedIcon, 35> kIconKeys { {
    { u"category", u"category" },
    { u"countertops", u"countertops" },
    { u"kitchen", u"kitchen" },
    { u"bathtub", u"bathtub" },
    { u"fireplace", u"fireplace" },
    { u"local_bar", u"local_bar" },
    { u"grid_on", u"grid_on" },
    { u"square_foot", u"square_foot" },
    { u"laundry", u"local_laundry_service" },
    { u"desk", u"desk" },
    { u"outdoor_grill", u"outdoor_grill" },
    { u"storefront", u"storefront" },
    { u"shower", u"shower" },
    { u"stairs", u"stairs" },
    { u"hot_tub", u"hot_tub" },
    { u"wash", u"wash" },
    { u"window", u"window" },
    { u"view_column", u"view_column" },
    { u"grid_4x4", u"grid_4x4" },
    { u"build", u"build" },
    { u"home", u"home" },
    { u"store", u"store" },
    { u"chair", u"chair" },
    { u"bed", u"bed" },
    { u"table_restaurant", u"table_restaurant" },
    { u"dining", u"dining" },
    { u"meeting_room", u"meeting_room" },
    { u"living", u"living" },
    { u"garage", u"garage" },
    { u"pool", u"pool" },
    { u"spa", u"spa" },
    { u"deck", u"deck" },
    { u"balcony", u"balcony" },
    { u"roofing", u"roofing" },
    { u"fence", u"fence" },
} };

// Looked up by the type's name in lower case; the names are written with blanks.
constexpr std::array<NamedIcon, 21> kTypeNameIcons { {
    { u"kitchen", u"countertops" },
    { u"island", u"kitchen" },
    { u"backsplash", u"grid_on" },
    { u"full highsplash", u"grid_4x4" },
    { u"full backsplash", u"grid_4x4" },
    { u"bar", u"local_bar" },
    { u"bathroom", u"bathtub" },
    { u"fireplace", u"fireplace" },
    { u"floor", u"square_foot" },
    { u"laundry", u"local_laundry_service" },
    { u"office", u"desk" },
    { u"other", u"keyboard_control", false },
    { u"outdoor kitchen", u"outdoor_grill" },
    { u"reception", u"storefront" },
    { u"shower", u"shower" },
    { u"staircase", u"stairs" },
    { u"tub surround", u"hot_tub" },
    { u"vanity", u"wash" },
    { u"full high splash", u"grid_4x4" },
    { u"wall", u"view_column" },
    { u"window sill", u"window" },
} };

struct NamedColor {
    std::u16string_view name;
    std::uint32_t argb;
};

constexpr std::array<NamedColor, 14> kTypeColors { {
    { u"purple", 0xFF9333EA },
    { u"blue", 0xFF3B82F6 },
    { u"cyan", 0xFF06B6D4 },
    { u"teal", 0xFF14B8A6 },
    { u"green", 0xFF22C55E },
    { u"lime", 0xFF84CC16 },
    { u"yellow", 0xFFEAB308 },
    { u"orange", 0xFFF97316 },
    { u"red", 0xFFEF4444 },
    { u"pink", 0xFFEC4899 },
    { u"rose", 0xFFF43F5E },
    { u"indigo", 0xFF6366F1 },
    { u"slate", 0xFF64748B },
    { u"brown", 0xFF92400E },
} };

template <std::size_t N>
std::optional<ProjectTypeIcon> iconFor(const std::array<NamedIcon, N> &table, const QString &key)
{
    for (const NamedIcon &entry : table) {
        if (QStringView(entry.key) == key)
            return ProjectTypeIcon { QStringView(entry.icon).toString(), entry.outlined };
    }
    return std::nullopt;
}

} // namespace

ProjectType ProjectType::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project type");
    return recordfields::readFields(json, projectTypeFields());
}

Json ProjectType::toJson() const
{
    return recordfields::writeFields(*this, projectTypeFields());
}

QString ProjectType::toText() const
{
    return recordfields::textFields(*this, projectTypeFields());
}

std::size_t qHash(const ProjectType &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectTypeFields());
}

QStringList projectTypeIconKeys()
{
    QStringList keys;
    for (const NamedIcon &entry : kIconKeys)
        keys.append(QStringView(entry.key).toString());
    return keys;
}

ProjectTypeIcon projectTypeIconOf(const QString &key)
{
    return iconFor(kIconKeys, key).value_or(ProjectTypeIcon { u"category"_s, true });
}

QStringList projectTypeColorKeys()
{
    QStringList keys;
    for (const NamedColor &entry : kTypeColors)
        keys.append(QStringView(entry.name).toString());
    return keys;
}

std::optional<std::uint32_t> projectTypeColorOf(const QString &key)
{
    for (const NamedColor &entry : kTypeColors) {
        if (QStringView(entry.name) == key)
            return entry.argb;
    }
    return std::nullopt;
}

ProjectTypeIcon ProjectType::resolvedIcon() const
{
    if (icon) {
        if (auto found = iconFor(kIconKeys, *icon))
            return *found;
    }
    if (auto found = iconFor(kTypeNameIcons, name.toLower()))
        return *found;
    return { u"category"_s, true };
}

std::uint32_t ProjectType::resolvedColor() const
{
    if (color) {
        for (const NamedColor &entry : kTypeColors) {
            if (QStringView(entry.name) == *color)
                return entry.argb;
        }
    }
    return isSystem ? 0xFF3B82F6 : 0xFF9333EA;
}
