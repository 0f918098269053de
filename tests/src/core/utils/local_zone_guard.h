#pragma once

#include <QByteArray>

#include <ctime>

namespace testsupport {

// Runs the test in the given local zone and gives the previous one back at the end.
class LocalZoneGuard {
public:
    explicit LocalZoneGuard(const char *zone)
        : _before(qgetenv("TZ"))
        , _hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZoneGuard()
    {
        if (_hadZone)
            qputenv("TZ", _before);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZoneGuard(const LocalZoneGuard &) = delete;
    LocalZoneGuard &operator=(const LocalZoneGuard &) = delete;

private:
    QByteArray _before;
    bool _hadZone;
};

} // namespace testsupport
