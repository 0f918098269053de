/*
 * Runs the backend as a child process over a temporary data folder and talks to it through one
 * blocking socket. The constructor starts it, learns its port, registers an owner and creates a
 * company; later calls reuse that connection and the owner's token. Calls go strictly one at a
 * time, each reading its whole answer before the next is sent.
 */
#include "stand_in_shop.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

StandInShop::StandInShop(quint16 port)
{
    // The log holds the links a real backend would send by e-mail.
    _backend.setStandardErrorFile(_data.filePath(u"backend.log"_s));
    _backend.start(QString::fromUtf8(TORVANEL_BACKEND),
        { u"--host"_s, u"127.0.0.1"_s, u"--port"_s, QString::number(port), u"--data"_s,
            _data.path() });
    // On failure the constructor ends here, with no connection, token or company.
    if (!_backend.waitForStarted() || !_backend.waitForReadyRead(20000))
        return;
    // The port is what follows the last colon of the first output line, so a line ending in
    // ":8123" gives 8123. The backend's output must therefore begin with its address.
    const QByteArray line = _backend.readLine().trimmed();
    _port = quint16(line.mid(line.lastIndexOf(':') + 1).toUInt());
    _socket.connectToHost(u"127.0.0.1"_s, _port);
    const Json registered = call("POST", "/api/v1/auth/register",
        Json { { "name", "Bench" }, { "email", "bench@example.com" },
            { "password", "bench-pass-1" }, { "password_confirmation", "bench-pass-1" } });
    // From here on call() adds the authorization header, which creating the company below relies
    // on.
    _token = QByteArray::fromStdString(registered["data"]["token"].get<std::string>());
    _company = call("POST", "/api/v1/companies", Json { { "name", "Bench shop" } })["data"];
}

StandInShop::~StandInShop()
{
    // Asks the process to end and gives it up to five seconds, before the members, its data folder
    // among them, are destroyed.
    _backend.terminate();
    _backend.waitForFinished(5000);
}

bool StandInShop::verifyOwnerAddress()
{
    // A link of its own, written before its answer comes: the latest in the log is the one
    // that holds.
    call("POST", "/api/v1/email/send-verification", Json::object());
    QFile log(_data.filePath(u"backend.log"_s));
    if (!log.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression link(
        u"verification link for \\S+: (/api/v1/email/verify\\?\\S+)"_s);
    // Each match overwrites the one before, so the last link in the log remains.
    QString latest;
    for (auto found = link.globalMatch(QString::fromUtf8(log.readAll())); found.hasNext();)
        latest = found.next().captured(1);
    if (latest.isEmpty())
        return false;
    // The captured link already starts with /api/v1, so it is passed as a path as it stands. Its
    // answer is ignored, and the status request after it decides the result.
    call("GET", latest.toUtf8(), Json::object());
    return call("GET", "/api/v1/email/verification-status", Json::object())
        .value("email_verified", false);
}

QString StandInShop::apiUrl() const
{
    return u"http://127.0.0.1:%1/api/v1"_s.arg(_port);
}

Json StandInShop::call(const QByteArray &method, const QByteArray &path, const Json &body)
{
    const QByteArray payload = QByteArray::fromStdString(body.dump());
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!_token.isEmpty())
        request += "Authorization: Bearer " + _token + "\r\n";
    request += "Content-Type: application/json\r\nContent-Length: "
        + QByteArray::number(payload.size()) + "\r\n\r\n" + payload;
    // Returns at once when the socket is already connected, so only the first call really waits.
    _socket.waitForConnected(5000);
    _socket.write(request);
    return readAnswer();
}

// One answer: its head, then as many bytes as its Content-Length says.
Json StandInShop::readAnswer()
{
    qsizetype headEnd = -1;
    while ((headEnd = _buffer.indexOf("\r\n\r\n")) < 0 && _socket.waitForReadyRead(30000))
        _buffer += _socket.readAll();
    // Lowercased because header names may come in any case.
    const QByteArray head = _buffer.left(headEnd).toLower();
    const qsizetype lengthAt = head.indexOf("content-length:");
    // 15 is the length of "content-length:", so the slice runs from there to the end of the line:
    // "content-length: 42" gives 42. Without the header the body counts as empty.
    const qsizetype length = lengthAt < 0
        ? 0
        : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15)
              .trimmed()
              .toLongLong();
    while (_buffer.size() < headEnd + 4 + length && _socket.waitForReadyRead(30000))
        _buffer += _socket.readAll();
    const QByteArray reply = _buffer.mid(headEnd + 4, length);
    // Removes just this answer, so bytes read past its end are kept for the next one.
    _buffer.remove(0, headEnd + 4 + length);
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing.
    return Json::parse(reply.begin(), reply.end(), nullptr, false);
}
