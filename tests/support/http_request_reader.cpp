/*
 * Turns a growing byte buffer into whole requests. Each call to `next` looks for the end of a
 * head, reads the head, then takes the body by chunks or by length, and removes the bytes only
 * when the request is complete. Until then it gives nothing and the next call starts over from the
 * same bytes. Input that breaks the format sets `_failed`, which is never cleared. Multipart
 * bodies are then split into parts with the same header parsing as the head.
 */
#include "support/http_request_reader.h"

#include <QUrl>

namespace testsupport {
namespace {

HeaderList parseHeaderLines(const QList<QByteArray> &lines)
{
    HeaderList headers;
    for (const QByteArray &line : lines) {
        // Only the first colon splits, so "Host: x:80" gives "Host" and "x:80". A line without a
        // colon, or with nothing before it, is skipped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    return headers;
}

// Finds one parameter in a header value: for `form-data; name="title"`, "name" gives `title`
// without its quotes. The leading "form-data" has no equals sign and is passed over. Empty when
// the parameter is absent.
QByteArray parameterOf(const QByteArray &headerValue, QByteArrayView parameter)
{
    for (const QByteArray &piece : headerValue.split(';')) {
        const QByteArray trimmed = piece.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0
            && trimmed.left(equals).trimmed().compare(parameter, Qt::CaseInsensitive) == 0) {
            QByteArray value = trimmed.mid(equals + 1).trimmed();
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

} // namespace

std::optional<RecordedRequest> HttpRequestReader::next()
{
    if (_failed)
        return std::nullopt;
    const qsizetype headEnd = _buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    RecordedRequest request;
    if (!readHead(headEnd, request)) {
        _failed = true;
        return std::nullopt;
    }

    const qsizetype bodyStart = headEnd + 4;
    qsizetype consumed = bodyStart;
    // Chunked coding is checked first, so a Content-Length sent beside it is ignored.
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        std::optional<QByteArray> body = takeChunkedBody(bodyStart, consumed);
        if (!body)
            return std::nullopt;
        request.body = *body;
    } else {
        bool ok = true;
        const QByteArray lengthText = request.header("Content-Length");
        // No Content-Length means no body: `ok` stays true and the request ends at its blank line.
        const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if (!ok || length < 0) {
            _failed = true;
            return std::nullopt;
        }
        if (_buffer.size() < bodyStart + length)
            return std::nullopt;
        request.body = _buffer.mid(bodyStart, length);
        consumed = bodyStart + length;
    }
    // Bytes after this request stay in the buffer, so the next call can find a second request that
    // arrived with it.
    _buffer.remove(0, consumed);

    const QByteArray contentType = request.header("Content-Type");
    if (contentType.toLower().startsWith("multipart/form-data"))
        request.parts = parseMultipart(request.body, contentType);
    return request;
}

bool HttpRequestReader::readHead(qsizetype headEnd, RecordedRequest &request)
{
    QList<QByteArray> lines = _buffer.left(headEnd).split('\n');
    // Splitting at the line feed leaves a carriage return on each line; trimming removes it, or
    // the version and the values would carry it.
    for (QByteArray &line : lines)
        line = line.trimmed();
    // Taking the request line out leaves only header lines for `parseHeaderLines`. Splitting gives
    // at least one piece even for an empty head, so there is a first line to take.
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return false;
    request.method = requestLine[0];
    const QUrl target(QString::fromLatin1(requestLine[1]));
    if (!target.isValid())
        return false;
    request.path = target.path(QUrl::FullyDecoded);
    // The query stays encoded until its items are split, so an encoded "&" inside a value does not
    // start a new item.
    request.query = QUrlQuery(target.query(QUrl::FullyEncoded));
    request.headers = parseHeaderLines(lines);
    return true;
}

// Nothing returned means either that more bytes are needed or, with `_failed` set, that a chunk
// size was unreadable. `consumed` changes only when the closing chunk has arrived.
std::optional<QByteArray> HttpRequestReader::takeChunkedBody(
    qsizetype bodyStart, qsizetype &consumed)
{
    QByteArray body;
    qsizetype position = bodyStart;
    while (true) {
        const qsizetype lineEnd = _buffer.indexOf("\r\n", position);
        if (lineEnd < 0)
            return std::nullopt;
        bool ok = false;
        // Anything after a semicolon on the size line is dropped, and the rest is read as
        // hexadecimal: "A" means 10 bytes.
        const QByteArray sizeText = _buffer.mid(position, lineEnd - position).split(';').first();
        const qsizetype size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            _failed = true;
            return std::nullopt;
        }
        const qsizetype dataStart = lineEnd + 2;
        if (size == 0) {
            // The last chunk; no trailers are expected, only the closing empty line.
            if (_buffer.size() < dataStart + 2)
                return std::nullopt;
            consumed = dataStart + 2;
            return body;
        }
        if (_buffer.size() < dataStart + size + 2)
            return std::nullopt;
        body.append(_buffer.mid(dataStart, size));
        // Steps over the data and its line end. For "3\r\nabc\r\n" at position 0, the data starts
        // at 3 and the next size line at 8.
        position = dataStart + size + 2;
    }
}

QList<MultipartPart> parseMultipart(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray boundary = parameterOf(contentType, "boundary");
    if (boundary.isEmpty())
        return {};
    const QByteArray delimiter = "--" + boundary;

    QList<MultipartPart> parts;
    // Text before the first delimiter is ignored; without a delimiter the result is empty.
    qsizetype position = body.indexOf(delimiter);
    while (position >= 0) {
        const qsizetype afterDelimiter = position + delimiter.size();
        if (body.mid(afterDelimiter, 2) == "--")
            break; // the closing delimiter
        const qsizetype headStart = afterDelimiter + 2; // past CRLF
        const qsizetype headEnd = body.indexOf("\r\n\r\n", headStart);
        // The line end before a delimiter belongs to the delimiter, not to the data, so a file
        // keeps its own inner line ends but gains none at its end.
        const qsizetype nextDelimiter = body.indexOf("\r\n" + delimiter, headStart);
        // A part that is cut short ends the reading; the parts found before it are still returned.
        if (headEnd < 0 || nextDelimiter < 0 || headEnd > nextDelimiter)
            break;

        MultipartPart part;
        part.headers = parseHeaderLines(body.mid(headStart, headEnd - headStart).split('\n'));
        const QByteArray disposition = headerValue(part.headers, "Content-Disposition");
        part.name = QString::fromUtf8(parameterOf(disposition, "name"));
        part.fileName = QString::fromUtf8(parameterOf(disposition, "filename"));
        part.contentType = headerValue(part.headers, "Content-Type");
        part.data = body.mid(headEnd + 4, nextDelimiter - (headEnd + 4));
        parts.append(part);
        // Skips the line end so that `position` again points at the delimiter's dashes, as it did
        // for the first part.
        position = nextDelimiter + 2;
    }
    return parts;
}

} // namespace testsupport
