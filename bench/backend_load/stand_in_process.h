#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <nlohmann/json.hpp>

namespace backendload {

/// The bytes of one HTTP/1.1 request of a signed-in user (no token: of no one).
QByteArray requestBytes(const QByteArray &method, const QByteArray &path, const QByteArray &token,
    const QByteArray &body = {});

/// The stand-in as its own process over a data folder, listening on a free loopback port.
class StandInProcess {
public:
    StandInProcess() = default;
    ~StandInProcess();
    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;

    /// Starts it over `folder`, its log in `logFile`; false when it did not start.
    bool start(const QString &folder, const QString &logFile);
    void stop();
    [[nodiscard]] quint16 port() const { return _port; }

    /// One request on a connection of its own, waited for; the answer's body as JSON.
    nlohmann::json call(const QByteArray &method, const QByteArray &path, const QByteArray &token,
        const QByteArray &body) const;

private:
    QProcess _process;
    quint16 _port = 0;
};

} // namespace backendload
