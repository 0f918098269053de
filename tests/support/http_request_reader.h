#pragma once

#include "support/http_message.h"

#include <optional>

namespace testsupport {

/// Cuts the bytes of one connection into HTTP/1.1 requests (Content-Length or chunked bodies).
class HttpRequestReader {
public:
    void append(const QByteArray &bytes) { _buffer.append(bytes); }

    /// The next complete request, or nothing while more bytes are needed.
    std::optional<RecordedRequest> next();

    /// True once the bytes cannot be a request; the connection should be closed.
    [[nodiscard]] bool failed() const { return _failed; }

private:
    bool readHead(qsizetype headEnd, RecordedRequest &request);
    std::optional<QByteArray> takeChunkedBody(qsizetype bodyStart, qsizetype &consumed);

    QByteArray _buffer;
    bool _failed = false;
};

/// The parts of a multipart/form-data body; empty when `contentType` names no boundary.
QList<MultipartPart> parseMultipart(const QByteArray &body, const QByteArray &contentType);

} // namespace testsupport
