#pragma once

#include <QList>
#include <QString>

#include <optional>

struct NewDiscountPreset {
    QString name;
    // "fixed" or "percentage".
    QString type;
    double value = 0;
    std::optional<QString> color;
    bool isActive = true;
};

/// What changes of a preset; only what is given is sent.
struct DiscountPresetChanges {
    std::optional<QString> name;
    std::optional<QString> type;
    std::optional<double> value;
    std::optional<QString> color;
    std::optional<bool> isActive;
};
