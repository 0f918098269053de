#pragma once

#include <QString>

#include <optional>

/// A new tax rate; `state` is sent as null when there is none.
struct NewTaxRate {
    QString name;
    double taxPercentage = 0;
    std::optional<QString> state;
    std::optional<QString> description;
    bool isActive = true;
};

/// What to change on a tax rate; only the given values are sent, and `clearState` sends a null
/// state unless a state is given.
struct TaxRateChanges {
    std::optional<bool> isActive;
    std::optional<QString> name;
    std::optional<double> taxPercentage;
    std::optional<QString> state;
    bool clearState = false;
    std::optional<QString> description;
};
