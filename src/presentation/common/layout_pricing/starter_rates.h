#pragma once

#include "data/models/text_key_map.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

/// The run kinds a starter rate prices, in the order the dialog shows them.
inline const QStringList kRateKinds { QStringLiteral("base"), QStringLiteral("wall"),
    QStringLiteral("tall") };

/// A list price per linear foot (per metre in metric shops) for each run kind, when typed.
struct RunRates {
    std::optional<double> base;
    std::optional<double> wall;
    std::optional<double> tall;

    [[nodiscard]] std::optional<double> of(const QString &kind) const;
    [[nodiscard]] bool isEmpty() const { return !base && !wall && !tall; }
    bool operator==(const RunRates &) const = default;
};

/// The typical list rates of the ready lines: "base", "wall", "tall" and "lines".
using TypicalRates = TextKeyMap<std::optional<double>>;

/// The kinds whose rate is under a fifth of the typical rate; nothing without typical rates.
QStringList starterRateWarnings(const RunRates &rates, const std::optional<TypicalRates> &typical);

/// The typical number for a key, when the backend sent a number.
std::optional<double> typicalValue(const std::optional<TypicalRates> &typical, const QString &key);
