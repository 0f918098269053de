#pragma once

#include <QString>

/// Short display texts of distances, the same in every language.
class DistanceUtils {
public:
    /// "50 m", "3.5 km", "13 km"; imperial: "328 ft", "3.1 mi", "12 mi".
    static QString formatDistance(bool imperial, double kilometres);
    /// A driving time in whole minutes: "45 min", "1h", "1h 5min".
    static QString formatDuration(qint64 minutes);
};
