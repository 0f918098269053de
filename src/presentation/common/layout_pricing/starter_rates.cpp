/*
 * Looks up rates by run kind and picks out the typed rates that lie far below the typical ones.
 */
#include "presentation/common/layout_pricing/starter_rates.h"

using namespace Qt::StringLiterals;

std::optional<double> RunRates::of(const QString &kind) const
{
    if (kind == u"base")
        return base;
    if (kind == u"wall")
        return wall;
    // Any key other than the two above reads as tall, so callers must pass a name from kRateKinds.
    return tall;
}

std::optional<double> typicalValue(const std::optional<TypicalRates> &typical, const QString &key)
{
    if (!typical)
        return std::nullopt;
    const std::optional<double> *value = typical->value(key);
    return value ? *value : std::nullopt;
}

QStringList starterRateWarnings(const RunRates &rates, const std::optional<TypicalRates> &typical)
{
    QStringList low;
    for (const QString &kind : kRateKinds) {
        const std::optional<double> rate = rates.of(kind);
        const std::optional<double> usual = typicalValue(typical, kind);
        // With a typical rate of 500, a typed 99 is reported and 100 is not.
        if (rate && usual && *rate < *usual / 5)
            low.append(kind);
    }
    return low;
}
