#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

// The style of one element of a PDF document. An empty field leaves the element's own value.
struct PdfElementStyle {
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;
    std::optional<QString> fontColor;
    std::optional<bool> isBold;
    std::optional<bool> isItalic;
    bool visible = true;
    std::optional<QString> textOverride;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] PdfElementStyle copyWith(
        const std::function<void(PdfElementStyle &)> &edit) const;
    static PdfElementStyle fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PdfElementStyle &) const = default;
};

std::size_t qHash(const PdfElementStyle &value, std::size_t seed = 0);
