#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The currency a company prices in and the time zone its days are counted in.
struct CurrencyAndZone {
    QString currency;
    QString zone;

    bool operator==(const CurrencyAndZone &) const = default;
};

/// What a company of `country` (its ISO code, none while unknown) prices in and counts its days
/// in until someone chooses: the country's currency, and the founder's own zone where it lies in
/// that country, else the zone most of the country lives in; where the country tells none, the
/// founder's own.
CurrencyAndZone countryCurrencyAndZone(
    const std::optional<QString> &country, const CurrencyAndZone &founders);

/// The zones offered for a company of `country`: the country's, in the order of the time zone
/// database; `current` among them, first when the country has no zone of that name.
QStringList offeredZones(const std::optional<QString> &country, const QString &current);
