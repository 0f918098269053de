#pragma once

#include "http/headers.h"

#include <QByteArray>
#include <QString>

namespace http {

/// Cuts one HTTP/1.1 answer out of the bytes a connection receives: the status line, the header
/// fields and the body (by its length, in chunks, or up to the connection's close). Interim
/// answers (100 Continue) are skipped. Bytes after the answer stay in the input.
class ResponseReader {
public:
    enum class State { Head, Body, Done, Failed };

    /// `bodiless`: the request was a HEAD, whose answer never carries a body.
    explicit ResponseReader(bool bodiless = false);

    /// Consumes what belongs to the answer from the front of `input`; body bytes are appended to
    /// `body`. Returns the state reached.
    State read(QByteArray &input, QByteArray &body);
    /// The peer closed the connection: the answer is whole only when its body runs to the close.
    State close();

    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] bool headRead() const { return _state == State::Body || _state == State::Done; }
    /// What made the bytes unreadable, once the state is `Failed`.
    [[nodiscard]] const QString &error() const { return _error; }
    [[nodiscard]] int status() const { return _status; }
    [[nodiscard]] const QByteArray &reason() const { return _reason; }
    [[nodiscard]] const Headers &headers() const { return _headers; }
    /// The body's announced length, or -1 when it is chunked or runs to the close.
    [[nodiscard]] qint64 contentLength() const { return _contentLength; }
    /// Body bytes read so far.
    [[nodiscard]] qint64 bodyRead() const { return _bodyRead; }
    /// True when the connection may carry another request once the answer is done.
    [[nodiscard]] bool keepsAlive() const { return _keepAlive; }
    /// True once any byte of the answer arrived.
    [[nodiscard]] bool received() const { return _received; }

    /// Largest status line and header block taken.
    static constexpr qsizetype kMaxHeadSize = 256 * 1024;

private:
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    bool readHead(QByteArray &input);
    bool parseHead(QByteArrayView head);
    bool startBody();
    void readChunked(QByteArray &input, QByteArray &body);
    State fail(QString error);

    bool _bodiless;
    State _state = State::Head;
    QString _error;
    int _status = 0;
    QByteArray _reason;
    Headers _headers;
    bool _http10 = false;
    bool _keepAlive = true;
    Framing _framing = Framing::None;
    qint64 _contentLength = -1;
    qint64 _remaining = 0; // of the body (by length) or of the chunk being read
    qint64 _bodyRead = 0;
    ChunkStep _chunkStep = ChunkStep::Size;
    qsizetype _scanned = 0; // head bytes already searched for their end
    bool _received = false;
};

} // namespace http
