#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>

// The company's style of one field shown on kanban cards. Its JSON keys are in camelCase.
struct KanbanFieldStyle {
    QString sizeScale = QStringLiteral("default");
    std::optional<QString> colorHex;
    std::optional<QString> weight;
    std::optional<QString> bgHex;

    static KanbanFieldStyle fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const KanbanFieldStyle &) const = default;

    // 0xAARRGGBB of the text, when colorHex is a "#RRGGBB" text.
    [[nodiscard]] std::optional<std::uint32_t> color() const;
    [[nodiscard]] std::optional<std::uint32_t> bgColor() const;
    // A default style is removed from the company's map rather than stored.
    [[nodiscard]] bool isDefault() const;

    // An opaque colour from exactly "#RRGGBB"; anything else gives none.
    static std::optional<std::uint32_t> hexToColor(const std::optional<QString> &hex);
};

std::size_t qHash(const KanbanFieldStyle &value, std::size_t seed = 0);

// What a card field's style changes of the text style it is drawn with.
struct KanbanTextStyle {
    std::optional<double> fontSize;
    std::optional<std::uint32_t> color;
    std::optional<int> weight;

    bool operator==(const KanbanTextStyle &) const = default;
};

// The base style with the field style's size, colour and weight; the background is painted by
// the card itself. The size is always set: a base without one counts as 14.
KanbanTextStyle applyKanbanFieldStyle(
    const KanbanTextStyle &base, const std::optional<KanbanFieldStyle> &style);
