#pragma once

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

/// Collects every log line written, from any thread, while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    [[nodiscard]] static QStringList lines();

private:
    QtMessageHandler _previous;
};

} // namespace testsupport
