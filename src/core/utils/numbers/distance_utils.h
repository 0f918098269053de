#pragma once

#include <QString>

class QLocale;

/// Short display texts of distances, their decimals written as the user's language writes them.
class DistanceUtils {
public:
    /// "50 m", "3.5 km", "13 km"; imperial: "328 ft", "3.1 mi", "12 mi"; "3,5 km" in pt-BR.
    static QString formatDistance(bool imperial, double kilometres, const QLocale &numbers);
    /// A driving time in whole minutes: "45 min", "1h", "1h 5min".
    static QString formatDuration(qint64 minutes);
};
