/*
 * Reads and writes the style of a kanban card field and applies it to a text style. The style
 * keeps its texts as they were read; they become numbers only when color, bgColor or
 * applyKanbanFieldStyle is called. A text that is not recognised therefore survives a round trip
 * and simply has no effect on drawing.
 */
#include "data/models/projects/kanban_field_style.h"

#include "core/utils/record_fields.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &kanbanFieldStyleFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = KanbanFieldStyle;
    static const auto fields = describe("KanbanFieldStyle",
        field("sizeScale", &R::sizeScale, readStringOr, u"default"_s),
        field("colorHex", &R::colorHex, readOptionalString),
        field("weight", &R::weight, readOptionalString),
        field("bgHex", &R::bgHex, readOptionalString));
    return fields;
}

// Any other text, "default" included, leaves the size alone with a factor of 1.
double sizeFactor(const QString &sizeScale)
{
    if (sizeScale == u"small"_s)
        return 0.85;
    if (sizeScale == u"large"_s)
        return 1.25;
    if (sizeScale == u"xlarge"_s)
        return 1.5;
    if (sizeScale == u"huge"_s)
        return 2;
    return 1;
}

// None, for a missing or unknown weight, tells the caller to keep the base weight.
std::optional<int> fontWeight(const std::optional<QString> &weight)
{
    if (weight == u"normal"_s)
        return 400;
    if (weight == u"medium"_s)
        return 500;
    if (weight == u"semibold"_s)
        return 600;
    if (weight == u"bold"_s)
        return 700;
    return std::nullopt;
}

} // namespace

KanbanFieldStyle KanbanFieldStyle::fromJson(const Json &json)
{
    jsonio::requireObject(json, "card field style");
    return recordfields::readFields(json, kanbanFieldStyleFields());
}

Json KanbanFieldStyle::toJson() const
{
    return recordfields::writeFields(*this, kanbanFieldStyleFields());
}

QString KanbanFieldStyle::toText() const
{
    return recordfields::textFields(*this, kanbanFieldStyleFields());
}

std::size_t qHash(const KanbanFieldStyle &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, kanbanFieldStyleFields());
}

std::optional<std::uint32_t> KanbanFieldStyle::color() const
{
    return hexToColor(colorHex);
}

std::optional<std::uint32_t> KanbanFieldStyle::bgColor() const
{
    return hexToColor(bgHex);
}

bool KanbanFieldStyle::isDefault() const
{
    // Looks at the stored texts, not their effect: an unreadable colorHex or an unknown sizeScale
    // changes nothing when drawn, yet is not default.
    return sizeScale == u"default"_s && !colorHex && !weight && !bgHex;
}

std::optional<std::uint32_t> KanbanFieldStyle::hexToColor(const std::optional<QString> &hex)
{
    if (!hex || hex->size() != 7 || !hex->startsWith(u'#'))
        return std::nullopt;
    const QStringView digits = QStringView(*hex).mid(1);
    // toUInt alone would be too lenient: it accepts a 0x prefix, so "#0x1234" would pass as a
    // colour, and it returns 0, which is black, for text it cannot parse.
    const bool plainHex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
    if (!plainHex)
        return std::nullopt;
    // Six digits fill at most the low 24 bits, so the top byte stays FF: "#1A2b3C" gives
    // 0xFF1A2B3C.
    return 0xFF000000u | digits.toUInt(nullptr, 16);
}

KanbanTextStyle applyKanbanFieldStyle(
    const KanbanTextStyle &base, const std::optional<KanbanFieldStyle> &style)
{
    // Without a style even an unset font size stays unset.
    if (!style)
        return base;
    KanbanTextStyle styled = base;
    // A base of 16 with "large" gives 20; a base without a size and "xlarge" gives 14 * 1.5 = 21.
    styled.fontSize = base.fontSize.value_or(14) * sizeFactor(style->sizeScale);
    // Colour and weight replace the base only when they can be read, so a bad text never clears
    // what the base had.
    if (const auto color = style->color())
        styled.color = color;
    if (const auto weight = fontWeight(style->weight))
        styled.weight = weight;
    return styled;
}
