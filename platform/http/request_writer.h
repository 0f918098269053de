#pragma once

#include "http/request_options.h"

#include <QByteArray>
#include <QFile>
#include <QNetworkProxy>
#include <QUrl>

#include <memory>
#include <variant>
#include <vector>

namespace http {

/// The bytes of a request's body, read out in chunks so that a large upload (a file of a form)
/// never sits in memory whole.
class BodySource {
public:
    /// Builds the body of `options`; throws a `Failure` when a file to upload cannot be read.
    explicit BodySource(const RequestOptions &options);

    [[nodiscard]] qint64 size() const { return _size; }
    [[nodiscard]] bool atEnd() const { return _sent == _size; }
    /// The body's type when it names one ("multipart/form-data; boundary=..."), or empty.
    [[nodiscard]] const QByteArray &contentType() const { return _contentType; }
    /// Up to `most` next bytes; throws a `Failure` when a file shrank or cannot be read.
    QByteArray next(qint64 most, const RequestOptions &options);

private:
    struct FileSegment {
        std::unique_ptr<QFile> file;
        qint64 size;
    };
    using Segment = std::variant<QByteArray, FileSegment>;

    void add(QByteArray bytes);

    std::vector<Segment> _segments;
    qsizetype _segment = 0;
    qint64 _offset = 0; // within the current segment
    qint64 _size = 0;
    qint64 _sent = 0;
    QByteArray _contentType;
};

/// The request line and header fields of one request to `url`, ending with the blank line; to an
/// HTTP proxy that forwards it (`forwardingProxy`), with the whole address as its target and the
/// proxy's credentials. Throws a `Failure` when a header could add fields of its own (a line
/// break in it).
QByteArray requestHead(const RequestOptions &options, const QUrl &url, const BodySource &body,
    const QNetworkProxy *forwardingProxy = nullptr);

} // namespace http
