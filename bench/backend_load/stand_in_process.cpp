/*
 * Runs a backend program as a child process and talks HTTP/1.1 to it over loopback. start() has to
 * succeed before call(), because it learns the port from the child's first line of output and
 * call() connects to that port. call() builds on requestBytes(), whose bytes alone leave the
 * connection open for further requests.
 */
#include "stand_in_process.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace backendload {

QByteArray requestBytes(const QByteArray &method, const QByteArray &path, const QByteArray &token,
    const QByteArray &body)
{
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + "Authorization: Bearer " + token + "\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\n";
    return request + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

StandInProcess::~StandInProcess()
{
    stop();
}

bool StandInProcess::start(const QString &folder, const QString &logFile)
{
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    _process.setStandardErrorFile(logFile);
    // This build's stand-in, unless BACKEND_LOAD_STAND_IN names another program: two builds
    // compared over the same shop.
    _process.start(
        qEnvironmentVariable("BACKEND_LOAD_STAND_IN", QString::fromUtf8(TORVANEL_BACKEND)),
        { u"--host"_s, u"127.0.0.1"_s, u"--port"_s, u"0"_s, u"--data"_s, folder });
    if (!_process.waitForStarted() || !_process.waitForReadyRead(60000))
        return false;
    const QByteArray line = _process.readLine().trimmed();
    // Takes the digits after the last colon: a line ending in :49213 gives 49213. Text that is no
    // number gives 0, which makes start() answer false.
    _port = quint16(line.mid(line.lastIndexOf(':') + 1).toUInt());
    return _port != 0;
}

void StandInProcess::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    _process.waitForFinished(10000);
}

nlohmann::json StandInProcess::call(const QByteArray &method, const QByteArray &path,
    const QByteArray &token, const QByteArray &body) const
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, _port);
    socket.waitForConnected(5000);
    QByteArray request = requestBytes(method, path, token, body);
    // Asks the server to close after answering, so the read loop ends at the disconnect, not at
    // its 30-second wait.
    request.replace("Content-Length", "Connection: close\r\nContent-Length");
    socket.write(request);
    QByteArray answer;
    while (socket.waitForReadyRead(30000))
        answer += socket.readAll();
    answer += socket.readAll();
    const QByteArray payload = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    // With exceptions off, an empty or malformed body gives a discarded value instead of a throw.
    return nlohmann::json::parse(payload.begin(), payload.end(), nullptr, false);
}

} // namespace backendload
