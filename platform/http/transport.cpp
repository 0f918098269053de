/*
 * Takes a request from its options to a decoded Response, following redirects on the way.
 * transmit() makes one Exchange per hop and awaits it; the Exchange gets a connection from the
 * pool, writes head and body in chunks, and feeds what arrives to a ResponseReader. Time-outs,
 * cancellation, socket errors and the caller's own callbacks can each end it, so its steps check
 * _finished and _abandoned before going on. It stores a failure instead of throwing, and
 * transmit() rethrows it. Checking the status, reporting bad JSON and committing a download wait
 * until the last hop is answered.
 */
#include "http/transport.h"

#include "http/connection_pool.h"
#include "http/failure.h"
#include "http/json_reader.h"
#include "http/redirect.h"
#include "http/request_writer.h"
#include "http/response_reader.h"

#include <QBasicTimer>
#include <QSaveFile>
#include <QTimerEvent>

#include <coroutine>
#include <limits>

using namespace Qt::StringLiterals;

namespace http {

namespace {

enum class Phase { Sending, Receiving };

// How much of a body goes to the socket at a time: each chunk restarts the send time-out and
// reports progress once written.
constexpr qint64 kChunkSize = 64 * 1024;

bool isJsonType(const QByteArray &contentType)
{
    // "Application/JSON; charset=utf-8" is compared as "application/json"; the suffix test also
    // lets "application/problem+json" through.
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json"
        || mediaType.endsWith("+json");
}

// A server may close a kept-alive connection just as a request goes out on it; a request that
// changes nothing more when sent twice is then sent once more on another connection.
bool isResendable(const QByteArray &method)
{
    // POST is not in the list: the server may have acted on the first copy before it closed. The
    // comparison is case-sensitive.
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE";
}

QString durationText(std::optional<Milliseconds> limit)
{
    return QString::number(limit.value_or(Milliseconds(0)).count()) + u" ms"_s;
}

Failure timeoutFailure(FailureKind kind, const RequestOptions &options)
{
    switch (kind) {
    case FailureKind::ConnectionTimeout:
        return Failure(kind,
            u"The request connection took longer than "_s + durationText(options.connectTimeout)
                + u" and it was aborted."_s,
            options);
    case FailureKind::SendTimeout:
        return Failure(kind,
            u"The request took longer than "_s + durationText(options.sendTimeout)
                + u" to send data."_s,
            options);
    default:
        return Failure(kind,
            u"The request took longer than "_s + durationText(options.receiveTimeout)
                + u" to receive data."_s,
            options);
    }
}

Failure connectionFailure(
    QAbstractSocket::SocketError error, const QString &message, const RequestOptions &options)
{
    switch (error) {
    // These two give the same failure as an answer that breaks off midway, see onClosed().
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
        return Failure::serverSilent(u"The connection errored: "_s + message, options);
    case QAbstractSocket::SocketTimeoutError:
        return Failure(FailureKind::ConnectionTimeout, message, options);
    default:
        return Failure(
            FailureKind::ConnectionError, u"The connection errored: "_s + message, options);
    }
}

// One request and its answer over one connection: writes the request, reads the answer, and
// ends it when a phase's time-out passes or the request's token is cancelled. It is awaited
// once; the awaiting coroutine resumes from the event loop, never from inside a socket's signal.
class Exchange final : public QObject, public ConnectionUser {
public:
    // `reported` is the caller's request, which failures name.
    Exchange(ConnectionPool &pool, const RequestOptions &options, const RequestOptions &reported)
        : _pool(pool)
        , _options(options)
        , _reported(reported)
        , _url(options.uri())
        , _method(options.method.isEmpty() ? QByteArray("GET") : options.method)
        , _reader(_method == "HEAD")
    {
        // May throw. Nothing is subscribed, started or acquired yet, so there is nothing to undo.
        prepare();
    }

    ~Exchange() override
    {
        // Destroyed midway, the exchange must leave the pool, which would otherwise keep a pointer
        // to it. A connection with a half-done request on it cannot be reused. After onAbandoned()
        // the pool is not touched.
        if (!_finished && !_abandoned)
            detach(false);
        unsubscribe();
    }

    Exchange(const Exchange &) = delete;
    Exchange &operator=(const Exchange &) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // Stored before begin(), because a failure during begin() already queues the resumption of
        // this handle.
        _waiting = waiting;
        begin();
    }
    // Does not throw or return anything, so the awaiting code has to look at failure() before it
    // uses the answer.
    void await_resume() const noexcept { }

    [[nodiscard]] const std::optional<Failure> &failure() const { return _failure; }
    [[nodiscard]] const QUrl &url() const { return _url; }
    [[nodiscard]] const ResponseReader &reader() const { return _reader; }
    // Null unless the answer's body is being written to disk.
    [[nodiscard]] QSaveFile *file() const { return _file.get(); }
    [[nodiscard]] QByteArray takeBody() { return std::exchange(_body, {}); }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        // One timer serves both phases, so _phase decides which time-out has passed. QBasicTimer
        // repeats, but fail() stops both timers through finish().
        if (event->timerId() == _connectTimer.timerId())
            fail(timeoutFailure(FailureKind::ConnectionTimeout, _reported));
        else if (event->timerId() == _phaseTimer.timerId())
            fail(timeoutFailure(
                _phase == Phase::Sending ? FailureKind::SendTimeout : FailureKind::ReceiveTimeout,
                _reported));
    }

private:
    // Throws before anything is sent when the request cannot be written.
    void prepare()
    {
        // The body comes first, since the head needs its size and boundary. Runs again when the
        // request is resent, because a BodySource cannot go back to its start.
        _source.emplace(_options);
        _head = requestHead(_options, _url, *_source);
        // A caller who asks for "close" gets it even if the server would keep the connection.
        _closeAfter = _options.headers.value("Connection").toLower().contains("close");
        _queued = 0;
        _bodyReported = 0;
    }

    void begin()
    {
        if (_options.cancelToken) {
            _cancelSubscription = _options.cancelToken->subscribe([this] {
                const QString reason = _options.cancelToken->reason();
                fail(Failure(FailureKind::Cancelled,
                    reason.isEmpty() ? u"The request was cancelled."_s : reason, _reported));
            });
        }
        // A request without a body has no sending phase: its receive time-out runs from the start.
        // In both cases the time spent waiting for a connection counts.
        _phase = _source->size() > 0 ? Phase::Sending : Phase::Receiving;
        startTimer(
            _phaseTimer, _phase == Phase::Sending ? _options.sendTimeout : _options.receiveTimeout);
        // Comes last, so the phase and timer are set before the pool calls back.
        _pool.acquire(_url, *this);
    }

    void startTimer(QBasicTimer &timer, std::optional<Milliseconds> limit)
    {
        // A missing, zero or negative limit means no time-out. Starting a running timer begins its
        // time anew, which is how each bit of progress extends the deadline.
        if (limit && limit->count() > 0)
            timer.start(
                int(std::min<qint64>(limit->count(), std::numeric_limits<int>::max())), this);
        else
            timer.stop();
    }

    void onAcquired(Connection &connection, bool ready) override
    {
        _connection = &connection;
        // Remembered for onClosed(), where only a request on a reused connection may be sent
        // again.
        _reused = connection.isReused();
        if (ready)
            send();
        else
            startTimer(_connectTimer, _options.connectTimeout);
    }

    void onReady() override
    {
        _connectTimer.stop();
        send();
    }

    void send()
    {
        QAbstractSocket &socket = _connection->socket();
        // Written again for a proxy that forwards it: the head checked when prepared is the same
        // but for its target and the proxy's credentials.
        const QNetworkProxy *proxy = _connection->forwardingProxy();
        QByteArray first = proxy ? requestHead(_options, _url, *_source, proxy) : _head;
        // The first piece of the body travels with the head, so a small request goes out in a
        // single write.
        if (!_source->atEnd() && !sendStep([&] { first += _source->next(kChunkSize, _reported); }))
            return;
        _queued += first.size();
        socket.write(first);
        socket.flush();
    }

    // Reading a file to upload can fail midway; the request then fails as it would unsent.
    template <typename Step> bool sendStep(Step step)
    {
        // After a false return the exchange is finished and _connection is null, so callers must
        // return at once.
        try {
            step();
            return true;
        } catch (const Failure &failure) {
            fail(failure);
            return false;
        }
    }

    void onWritten(qint64) override
    {
        // Bodiless requests are in the receiving phase from the start, and an early answer moves
        // there too; what is written then needs no handling.
        if (_finished || _phase != Phase::Sending)
            return;
        // Counted from what is still queued: a signal the socket holds back loses nothing.
        QAbstractSocket &socket = _connection->socket();
        // With a 300-byte head, 65836 bytes queued and 20000 still waiting, 45536 body bytes have
        // gone. While the head itself is still going out the result is held at 0.
        const qint64 sent = std::clamp<qint64>(
            _queued - socket.bytesToWrite() - _head.size(), 0, _source->size());
        if (sent > _bodyReported) {
            _bodyReported = sent;
            if (_options.onSendProgress)
                _options.onSendProgress(sent, _source->size());
            // The callback may have cancelled the request or destroyed its client.
            if (_finished || _abandoned)
                return;
            startTimer(_phaseTimer, _options.sendTimeout);
        }
        // The next chunk is read only once the socket has drained, which keeps a large upload from
        // piling up in its buffer.
        if (socket.bytesToWrite() > 0)
            return;
        // Only now does the receive time-out start; until here the send time-out was in force.
        if (_source->atEnd()) {
            enterReceiving();
            return;
        }
        QByteArray chunk;
        if (sendStep([&] { chunk = _source->next(kChunkSize, _reported); })) {
            _queued += chunk.size();
            socket.write(chunk);
        }
    }

    void enterReceiving()
    {
        if (_phase == Phase::Receiving)
            return;
        _phase = Phase::Receiving;
        startTimer(_phaseTimer, _options.receiveTimeout);
    }

    void onReadable() override
    {
        if (_finished || _abandoned)
            return;
        // _input may still hold an unfinished line from the last read, and the new bytes have to
        // follow it.
        if (_input.isEmpty())
            _input = _connection->takeRead();
        else
            _input.append(_connection->takeRead());
        read();
    }

    void read()
    {
        // Noted before reading, so onHead() runs just once, in the call that completes the head.
        // It must run before take(), as it decides whether the body goes to a file or to memory.
        const bool hadHead = _reader.headRead();
        QByteArray chunk;
        const ResponseReader::State state = _reader.read(_input, chunk);
        if (!hadHead && _reader.headRead() && !onHead())
            return;
        // Body bytes are delivered before the state is looked at, so the last ones are stored
        // before the answer counts as done.
        if (!chunk.isEmpty() && !take(std::move(chunk)))
            return;
        if (state == ResponseReader::State::Failed) {
            fail(Failure(FailureKind::Unknown,
                u"The server's answer is malformed: "_s + _reader.error() + u'.', _reported));
        } else if (state == ResponseReader::State::Done) {
            answered();
        } else if (_reader.headRead() || !_input.isEmpty()) {
            // Restarted as bytes arrive: the limit is on silence, not on the length of the whole
            // answer.
            startTimer(_phaseTimer, _options.receiveTimeout);
        }
    }

    // The answer's head is in: an answer before the whole body went ends the sending.
    bool onHead()
    {
        if (_phase == Phase::Sending) {
            // The server may still take further bytes for the rest of this body, so the connection
            // must not carry another request.
            _closeAfter = true;
            enterReceiving();
        }
        const int status = _reader.status();
        const bool redirect = _options.followRedirects && status >= 300 && status < 400
            && _reader.headers().contains("Location");
        // Only an accepted final answer goes to the file. The body of a redirect or a refused
        // status stays in memory, where a BadResponse failure can carry it.
        if (_options.savePath.isEmpty() || redirect || !_options.validateStatus
            || !_options.validateStatus(status))
            return true;
        // QSaveFile writes to a temporary file and touches the target only on commit(), so a
        // download that breaks off leaves an existing file as it was.
        _file = std::make_unique<QSaveFile>(_options.savePath);
        if (!_file->open(QIODevice::WriteOnly)) {
            fail(Failure(FailureKind::Unknown,
                u"Cannot write the download: "_s + _file->errorString(), _reported));
            return false;
        }
        return true;
    }

    bool take(QByteArray chunk)
    {
        if (_file) {
            if (_file->write(chunk) < 0) {
                fail(Failure(FailureKind::Unknown,
                    u"Cannot write the download: "_s + _file->errorString(), _reported));
                return false;
            }
        } else if (_body.isEmpty()) {
            _body = std::move(chunk);
        } else {
            _body.append(chunk);
        }
        if (_options.onReceiveProgress) {
            // The total is -1 when the answer is chunked or runs to the close.
            _options.onReceiveProgress(_reader.bodyRead(), _reader.contentLength());
            if (_finished || _abandoned)
                return false;
        }
        return true;
    }

    void answered()
    {
        // Left-over input means the server sent more than this answer, and the next request would
        // read it as its own.
        const bool reusable
            = _reader.keepsAlive() && _input.isEmpty() && !_closeAfter && _source->atEnd();
        // Returned before finish(), so the connection is already back with the pool when the
        // coroutine goes on to a next hop.
        detach(reusable);
        finish();
    }

    void onClosed(QAbstractSocket::SocketError error, const QString &message) override
    {
        // Cleared first, so that a fail() below calls leave() and does not release a connection
        // that is gone.
        _connection = nullptr;
        if (_finished)
            return;
        // Once a byte has arrived the request is not repeated. The close completes only a body
        // without a length or chunks; otherwise the answer is cut short.
        if (_reader.received()) {
            if (_reader.close() == ResponseReader::State::Done) {
                finish();
                return;
            }
            fail(Failure::serverSilent(
                u"The connection errored: "_s + _reader.error() + u'.', _reported));
            return;
        }
        // All four must hold: an old connection, no earlier repeat, a repeatable method, and a
        // close by the server. A refused or freshly opened connection fails right away.
        if (_reused && !_resent && isResendable(_method)
            && error == QAbstractSocket::RemoteHostClosedError) {
            _resent = true;
            if (!sendStep([this] { prepare(); }))
                return;
            _reader = ResponseReader(_method == "HEAD");
            _input.clear();
            // The whole body may have been written before the close; sending then starts over with
            // its own time-out. Otherwise the running timer simply goes on.
            if (_phase == Phase::Receiving && _source->size() > 0) {
                _phase = Phase::Sending;
                startTimer(_phaseTimer, _options.sendTimeout);
            }
            _pool.acquire(_url, *this);
            return;
        }
        fail(connectionFailure(error, message, _reported));
    }

    void onAbandoned() override
    {
        // _finished stays false and the coroutine is not resumed. From here on the exchange
        // neither calls the pool nor reacts to late events.
        _abandoned = true;
        _connection = nullptr;
        _phaseTimer.stop();
        _connectTimer.stop();
        unsubscribe();
    }

    void fail(Failure failure)
    {
        // The first failure wins: a time-out after a cancellation changes nothing.
        if (_finished || _abandoned)
            return;
        _failure = std::move(failure);
        detach(false);
        finish();
    }

    // Gives the connection back, or leaves the line for one.
    void detach(bool reusable)
    {
        // The pointer is emptied before the call, so the same connection cannot be released twice.
        if (Connection *connection = std::exchange(_connection, nullptr))
            _pool.release(*connection, reusable);
        else
            _pool.leave(*this);
    }

    void finish()
    {
        _finished = true;
        _phaseTimer.stop();
        _connectTimer.stop();
        unsubscribe();
        // Resuming may destroy this object, so it waits for the event loop and does not happen
        // inside a socket, pool or token callback. With `this` as the context, Qt drops the queued
        // call if the exchange is destroyed first.
        QMetaObject::invokeMethod(
            this, [waiting = _waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }

    void unsubscribe()
    {
        // -1 means no subscription. Swapping it in makes repeated calls harmless: finish() and the
        // destructor both come here.
        if (_cancelSubscription >= 0)
            _options.cancelToken->unsubscribe(std::exchange(_cancelSubscription, -1));
    }

    ConnectionPool &_pool;
    // Both are references, so the options must outlive the exchange; transmit() keeps them in its
    // coroutine frame.
    const RequestOptions &_options;
    const RequestOptions &_reported;
    const QUrl _url;
    // Must stay declared before _reader, which is constructed from it.
    const QByteArray _method;
    std::optional<BodySource> _source;
    QByteArray _head;
    ResponseReader _reader;
    // Bytes received but not yet taken by the reader.
    QByteArray _input;
    QByteArray _body;
    std::unique_ptr<QSaveFile> _file;
    Connection *_connection = nullptr;
    std::coroutine_handle<> _waiting;
    QBasicTimer _phaseTimer;
    QBasicTimer _connectTimer;
    Phase _phase = Phase::Receiving;
    qint64 _queued = 0; // bytes given to the socket
    qint64 _bodyReported = 0;
    int _cancelSubscription = -1;
    bool _reused = false;
    bool _resent = false;
    bool _closeAfter = false;
    bool _finished = false;
    bool _abandoned = false;
    std::optional<Failure> _failure;
};

// False when the body claims to be JSON and is not; `data` then stays null.
bool decode(Response &response, const RequestOptions &options)
{
    const ResponseType type = options.responseType.value_or(ResponseType::Json);
    // An empty body is fine for each type and leaves `data` null.
    if (type == ResponseType::Bytes || response.body.isEmpty())
        return true;
    if (type == ResponseType::Json && isJsonType(response.headers.value("Content-Type"))) {
        auto data = readJson(std::string_view(response.body.constData(), response.body.size()));
        if (data) {
            response.data = std::move(*data);
            return true;
        }
        response.data = nullptr;
        return false;
    }
    // Reached for text, and also when JSON was asked for but the server did not label its answer
    // as JSON.
    response.data = response.body.toStdString();
    return true;
}

void commitDownload(QSaveFile *file, const RequestOptions &options)
{
    // An accepted answer without a body still leaves an (empty) file.
    QSaveFile empty(options.savePath);
    if (!file) {
        file = &empty;
        if (!file->open(QIODevice::WriteOnly))
            throw Failure(FailureKind::Unknown,
                u"Cannot write the download: "_s + file->errorString(), options);
    }
    // Only this puts the finished file in the place of the old one.
    if (!file->commit())
        throw Failure(
            FailureKind::Unknown, u"Cannot write the download: "_s + file->errorString(), options);
}

void checkCancelled(const RequestOptions &options)
{
    // Covers the moments before a hop starts; while one runs, its subscription to the token does
    // this.
    if (options.cancelToken && options.cancelToken->isCancelled())
        throw Failure(FailureKind::Cancelled, options.cancelToken->reason(), options);
}

} // namespace

// The options are taken by value, so they live in the coroutine frame across each wait. The pool
// is a reference and has to outlast the task.
QCoro::Task<Response> transmit(ConnectionPool &pool, RequestOptions options)
{
    checkCancelled(options);
    const QUrl url = options.uri();
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s)
        || url.host().isEmpty())
        throw Failure(
            FailureKind::Unknown, u"The request URL is not a valid http(s) URL."_s, options);

    // The request of this hop: the caller's, then each redirect's.
    RequestOptions sent = options;
    auto done = std::make_unique<Exchange>(pool, sent, options);
    co_await *done;
    if (done->failure())
        throw *done->failure();
    // With followRedirects off the loop does not run, and a 3xx is treated like any other answer.
    for (int redirects = 0; options.followRedirects; ++redirects) {
        std::optional<RequestOptions> next = followingRequest(
            sent, done->url(), done->reader().status(), done->reader().headers().value("Location"));
        if (!next)
            break;
        // With a limit of 2, two redirects are followed and the third throws; a limit of 0 throws
        // on the first.
        if (redirects >= options.maxRedirects.value_or(kDefaultMaxRedirects))
            throw Failure(FailureKind::ConnectionError,
                u"The connection errored: the request was redirected too many times."_s, options);
        // The exchange of the answered hop reads the request it was given until it goes.
        done.reset();
        sent = std::move(*next);
        checkCancelled(options);
        done = std::make_unique<Exchange>(pool, sent, options);
        co_await *done;
        if (done->failure())
            throw *done->failure();
    }

    const ResponseReader &reader = done->reader();
    Response response {
        .statusCode = reader.status(),
        .statusMessage = QString::fromLatin1(reader.reason()),
        .headers = reader.headers(),
        .data = nullptr,
        .body = done->file() ? QByteArray() : done->takeBody(),
        .request = options,
        .extra = options.extra,
    };
    // A saved answer is not decoded. The result is only kept here, so that a bad status is
    // reported ahead of broken JSON, as on an HTML error page labelled as JSON.
    const bool readable = done->file() || decode(response, options);
    // Without a validateStatus every status counts as refused, in the same way as in onHead().
    if (!options.validateStatus || !options.validateStatus(response.statusCode)) {
        throw Failure(FailureKind::BadResponse,
            u"The request returned an invalid status code of "_s
                + QString::number(response.statusCode) + u'.',
            options, std::move(response));
    }
    if (!readable)
        throw Failure(FailureKind::Unknown, u"The response body is not valid JSON."_s, options,
            std::move(response));
    // Comes last, so the target file is replaced only after each check has passed.
    if (!options.savePath.isEmpty())
        commitDownload(done->file(), options);
    co_return response;
}

} // namespace http
