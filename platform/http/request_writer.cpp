/*
 * Turns request options into the bytes that go on the wire. The constructor cuts the body into an
 * ordered list of in-memory texts and open files, next() hands that list out in bounded pieces,
 * and requestHead() writes the request line and fields. The body has to be built first, because
 * the head takes its length and its multipart type from it. The size is fixed at construction, so
 * next() must deliver exactly that many bytes or throw. A body is read once, front to back;
 * sending it again takes a new BodySource.
 */
#include "http/request_writer.h"

#include "http/failure.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace http {

namespace {

// A quote, CR or LF in a name would let the name end the header line or the parameter.
QByteArray dispositionValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    // For example, a file called a"b.txt goes out as a%22b.txt.
    value.replace("\r", "%0D").replace("\n", "%0A").replace("\"", "%22");
    return value;
}

QByteArray newBoundary()
{
    // Six 32-bit words are 24 bytes, which Base64 turns into exactly 32 characters. The body is
    // not searched for the boundary; these 192 random bits alone keep a clash out of reach.
    quint32 words[6];
    QRandomGenerator::global()->fillRange(words);
    return "boundary_.oOo._"
        + QByteArray(reinterpret_cast<const char *>(words), sizeof(words))
              .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool isMalformed(const QByteArray &name, const QByteArray &value)
{
    // An empty value is allowed, an empty name is not. A colon or space in the name would move the
    // point where a server sees the name end.
    return value.contains('\r') || value.contains('\n') || value.contains('\0') || name.isEmpty()
        || name.contains('\r') || name.contains('\n') || name.contains(':') || name.contains(' ');
}

} // namespace

// A body that matches none of the three branches leaves the size at 0 and the content type empty.
BodySource::BodySource(const RequestOptions &options)
{
    if (const auto *json = std::get_if<nlohmann::ordered_json>(&options.body)) {
        add(QByteArray::fromStdString(json->dump()));
    } else if (const auto *bytes = std::get_if<QByteArray>(&options.body)) {
        add(*bytes);
    } else if (const auto *form = std::get_if<FormData>(&options.body)) {
        const QByteArray boundary = newBoundary();
        _contentType = "multipart/form-data; boundary=\"" + boundary + '"';
        for (const auto &[name, value] : form->fields) {
            add("--" + boundary + "\r\nContent-Disposition: form-data; name=\""
                + dispositionValue(name) + "\"\r\n\r\n" + value.toUtf8() + "\r\n");
        }
        for (const auto &[name, file] : form->files) {
            add("--" + boundary + "\r\nContent-Disposition: form-data; name=\""
                + dispositionValue(name) + "\"; filename=\"" + dispositionValue(file.fileName)
                + "\"\r\nContent-Type: "
                + (file.contentType.isEmpty() ? QByteArray("application/octet-stream")
                                              : file.contentType)
                + "\r\n\r\n");
            // An empty path marks a file whose content is already in memory; its bytes join the
            // part's header text through add().
            if (file.path.isEmpty()) {
                add(file.bytes);
            } else {
                // Opened now and not when its turn comes, so an unreadable file fails before
                // anything is sent.
                auto device = std::make_unique<QFile>(file.path);
                if (!device->open(QIODevice::ReadOnly)) {
                    throw Failure(FailureKind::Unknown,
                        u"Cannot read the file to upload: "_s + device->errorString(), options);
                }
                // Measured once: bytes added to the file later are not sent, since the announced
                // length would no longer hold.
                const qint64 size = device->size();
                _size += size;
                _segments.emplace_back(FileSegment { std::move(device), size });
            }
            add("\r\n");
        }
        add("--" + boundary + "--\r\n");
    }
}

void BodySource::add(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    _size += bytes.size();
    // Neighbouring texts go out as one.
    if (!_segments.empty()) {
        // A form with two fields and one file from disk ends up as three segments: the text up to
        // the file's content, the file, and the closing text.
        if (auto *last = std::get_if<QByteArray>(&_segments.back())) {
            last->append(bytes);
            return;
        }
    }
    _segments.emplace_back(std::move(bytes));
}

QByteArray BodySource::next(qint64 most, const RequestOptions &options)
{
    QByteArray out;
    // One call may cross segments. With `most` at 65536, a text of 200 bytes and a file of 100000,
    // the first call returns the text and 65336 file bytes; the second starts with the remaining
    // 34664.
    while (most > 0 && _segment < qsizetype(_segments.size())) {
        Segment &segment = _segments[size_t(_segment)];
        qint64 taken = 0;
        qint64 segmentSize = 0;
        if (const auto *bytes = std::get_if<QByteArray>(&segment)) {
            segmentSize = bytes->size();
            taken = std::min(most, segmentSize - _offset);
            if (_offset == 0 && taken == segmentSize && out.isEmpty())
                out = *bytes; // shared, not copied
            else
                out.append(bytes->constData() + _offset, qsizetype(taken));
        } else {
            FileSegment &part = std::get<FileSegment>(segment);
            segmentSize = part.size;
            const qint64 want = std::min(most, segmentSize - _offset);
            // Reads on from the device's own position, which moves in step with _offset because
            // nothing else reads the file.
            const QByteArray read = part.file->read(want);
            // A short read must end the request: the head has already promised the full size.
            if (read.size() != want) {
                throw Failure(FailureKind::Unknown,
                    u"Cannot read the file to upload: "_s
                        + (read.size() < 0 ? part.file->errorString()
                                           : u"it became shorter while it was sent"_s),
                    options);
            }
            out.append(read);
            taken = want;
        }
        _offset += taken;
        _sent += taken;
        most -= taken;
        if (_offset == segmentSize) {
            ++_segment;
            _offset = 0;
        }
    }
    return out;
}

QByteArray requestHead(const RequestOptions &options, const QUrl &url, const BodySource &body,
    const QNetworkProxy *forwardingProxy)
{
    const QByteArray method = options.method.isEmpty() ? QByteArray("GET") : options.method;
    // A URL without a path but with a query leaves "?x=1" here, which becomes "/?x=1"; with
    // neither, the target is "/".
    QByteArray target = url.toEncoded(
        QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded);
    if (target.isEmpty() || target.front() != '/')
        target.prepend('/');
    // A forwarding proxy needs the scheme, host and port in the target. The user info is left out
    // of it.
    if (forwardingProxy)
        target = url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                     | QUrl::RemoveFragment | QUrl::FullyEncoded)
            + target;
    QByteArray head;
    head.reserve(256);
    head += method + ' ' + target + " HTTP/1.1\r\n";
    if (forwardingProxy && !forwardingProxy->user().isEmpty()) {
        const QByteArray credentials
            = (forwardingProxy->user() + u':' + forwardingProxy->password()).toUtf8().toBase64();
        head += "Proxy-Authorization: Basic " + credentials + "\r\n";
    }
    if (!options.headers.contains("Host")) {
        const int port = url.port();
        // port() is -1 when the URL names none. Port 443 is left off for https but written for
        // http.
        const bool defaultPort = port < 0 || port == (url.scheme() == u"https"_s ? 443 : 80);
        // QUrl gives an IPv6 host without its brackets, so "::1" has to become "[::1]" before a
        // port can follow it.
        QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        head += "Host: " + host + (defaultPort ? QByteArray() : ':' + QByteArray::number(port))
            + "\r\n";
    }
    const bool json = std::holds_alternative<nlohmann::ordered_json>(options.body);
    // The check comes before the skipping, so a malformed field fails the request even when it
    // would not be written.
    for (const auto &[name, value] : options.headers.fields()) {
        // A line break would let a value (a screen name, a token) add headers of its own.
        if (isMalformed(name, value))
            throw Failure(FailureKind::Unknown,
                u"The header "_s + QString::fromLatin1(name) + u" is malformed."_s, options);
        // The body's framing is this writer's; a multipart body names its own boundary.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0
            || (!body.contentType().isEmpty()
                && name.compare("Content-Type", Qt::CaseInsensitive) == 0))
            continue;
        head += name + ": " + value + "\r\n";
    }
    // A multipart type replaces the caller's, JSON only fills in a missing one, and raw bytes get
    // no type unless the caller names it.
    if (!body.contentType().isEmpty())
        head += "Content-Type: " + body.contentType() + "\r\n";
    else if (json && !options.headers.contains("Content-Type"))
        head += "Content-Type: application/json\r\n";
    // A GET or HEAD without a body goes out without one; other methods send an empty one,
    // which servers expect of a POST or a PUT.
    if (body.size() > 0 || (method != "GET" && method != "HEAD"))
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    return head;
}

} // namespace http
