#pragma once

#include <QString>

#include <optional>

// What a project's countertop sheet remembers between sendings.
struct CountertopSheetSettings {
    std::optional<QString> fabricatorEmail;
    double sinkSetbackIn = 3;

    bool operator==(const CountertopSheetSettings &) const = default;
};
