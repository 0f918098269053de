#include "http/transport.h"

#include "http/failure.h"
#include "http/json_reader.h"
#include "http/redirect.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

using namespace Qt::StringLiterals;

namespace http {

namespace {

enum class Phase { Sending, Receiving };

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

bool isJsonType(const QByteArray &contentType)
{
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json"
        || mediaType.endsWith("+json");
}

// A quote, CR or LF in a name would let the name end the header line or the parameter.
QByteArray dispositionValue(const QString &text)
{
    QByteArray value = text.toUtf8();
    value.replace("\r", "%0D").replace("\n", "%0A").replace("\"", "%22");
    return value;
}

QHttpPart fieldPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"" + dispositionValue(name) + '"');
    part.setBody(value.toUtf8());
    return part;
}

QHttpMultiPart *multipartOf(const FormData &form, const RequestOptions &options)
{
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : form.fields)
        multipart->append(fieldPart(name, value));
    for (const auto &[name, file] : form.files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
            "form-data; name=\"" + dispositionValue(name) + "\"; filename=\""
                + dispositionValue(file.fileName) + '"');
        part.setRawHeader("Content-Type",
            file.contentType.isEmpty() ? QByteArray("application/octet-stream") : file.contentType);
        if (file.path.isEmpty()) {
            part.setBody(file.bytes);
        } else {
            auto *device = new QFile(file.path, multipart.get());
            if (!device->open(QIODevice::ReadOnly)) {
                throw Failure(FailureKind::Unknown,
                    u"Cannot read the file to upload: "_s + device->errorString(), options);
            }
            part.setBodyDevice(device);
        }
        multipart->append(part);
    }
    return multipart.release();
}

QNetworkRequest networkRequestOf(const RequestOptions &options)
{
    QNetworkRequest request(options.uri());
    // The backend works with bearer tokens only; cookies would leak state between users.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Redirects are followed by `transmit`: Qt's own following sends a request with a body again
    // on the connection that answered the redirect, and the second answer on it can spoil the
    // redirected reply.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : options.headers.fields()) {
        // A line break would let a value (a screen name, a token) add headers of its own.
        if (value.contains('\r') || value.contains('\n') || name.contains('\r')
            || name.contains('\n') || name.contains(':'))
            throw Failure(FailureKind::Unknown,
                u"The header "_s + QString::fromLatin1(name) + u" is malformed."_s, options);
        // The multipart stream writes its own type with the boundary.
        if (options.isMultipart() && name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        request.setRawHeader(name, value);
    }
    return request;
}

QNetworkReply *start(QNetworkAccessManager &network, const RequestOptions &options)
{
    QNetworkRequest request = networkRequestOf(options);
    if (const auto *form = std::get_if<FormData>(&options.body)) {
        QHttpMultiPart *multipart = multipartOf(*form, options);
        QNetworkReply *reply = network.sendCustomRequest(
            request, options.method.isEmpty() ? QByteArray("POST") : options.method, multipart);
        multipart->setParent(reply);
        return reply;
    }
    QByteArray data;
    if (const auto *json = std::get_if<nlohmann::ordered_json>(&options.body)) {
        data = QByteArray::fromStdString(json->dump());
        if (!options.headers.contains("Content-Type"))
            request.setRawHeader("Content-Type", "application/json");
    } else if (const auto *bytes = std::get_if<QByteArray>(&options.body)) {
        data = *bytes;
    }
    const QByteArray method = options.method.isEmpty() ? QByteArray("GET") : options.method;
    if (method == "HEAD")
        return network.head(request);
    return network.sendCustomRequest(request, method, data);
}

QString durationText(std::optional<Milliseconds> limit)
{
    return QString::number(limit.value_or(Milliseconds(0)).count()) + u" ms"_s;
}

// Follows one reply through its phases and aborts it when a phase's time-out passes or the
// request's token is cancelled; also streams an accepted body into the save file.
//
// Qt reports when it starts a new connection but not when the connection is up. A request with
// a body shows it by its first upload progress; one without a body shows nothing until the
// answer, so when its connect time-out passes a probe connection to the same host decides
// whether the host is unreachable (a connection time-out) or only slow to answer.
class Watch {
public:
    Watch(QNetworkReply &reply, const RequestOptions &options)
        : _reply(reply)
        , _options(options)
        , _hasBody(!std::holds_alternative<std::monostate>(options.body))
    {
        _phaseTimer.setSingleShot(true);
        _connectTimer.setSingleShot(true);
        QObject::connect(&_phaseTimer, &QTimer::timeout, &_context, [this] { onPhaseTimeout(); });
        QObject::connect(
            &_connectTimer, &QTimer::timeout, &_context, [this] { onConnectTimeout(); });
        QObject::connect(&reply, &QNetworkReply::socketStartedConnecting, &_context,
            [this] { start(_connectTimer, _options.connectTimeout); });
        QObject::connect(&reply, &QNetworkReply::uploadProgress, &_context,
            [this](qint64 sent, qint64 total) { onUploadProgress(sent, total); });
        QObject::connect(
            &reply, &QNetworkReply::metaDataChanged, &_context, [this] { enterReceiving(); });
        QObject::connect(&reply, &QNetworkReply::readyRead, &_context, [this] { onReadyRead(); });
        QObject::connect(&reply, &QNetworkReply::downloadProgress, &_context,
            [this](qint64 received, qint64 total) {
                enterReceiving();
                if (_options.onReceiveProgress)
                    _options.onReceiveProgress(received, total);
            });
        QObject::connect(&reply, &QNetworkReply::finished, &_context, [this] { stopTimers(); });
        // A reply deleted unfinished (its network manager went first) is never answered: its
        // time-outs and its cancellation have nothing left to abort.
        QObject::connect(&reply, &QObject::destroyed, &_context, [this] {
            _replyGone = true;
            stopTimers();
        });
        if (_options.cancelToken) {
            _cancelSubscription = _options.cancelToken->subscribe([this] {
                _cancelled = true;
                if (!_replyGone)
                    _reply.abort();
            });
        }
        _phase = _hasBody ? Phase::Sending : Phase::Receiving;
        start(_phaseTimer, _hasBody ? _options.sendTimeout : _options.receiveTimeout);
    }

    ~Watch()
    {
        if (_options.cancelToken)
            _options.cancelToken->unsubscribe(_cancelSubscription);
    }

    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    [[nodiscard]] std::optional<FailureKind> timedOut() const { return _timedOut; }
    [[nodiscard]] bool cancelled() const { return _cancelled; }
    [[nodiscard]] QSaveFile *file() const { return _file.get(); }
    [[nodiscard]] const QString &fileError() const { return _fileError; }
    [[nodiscard]] QByteArray takeBody() { return _reply.readAll(); }

private:
    static void start(QTimer &timer, std::optional<Milliseconds> limit)
    {
        if (limit && limit->count() > 0)
            timer.start(*limit);
        else
            timer.stop();
    }

    void stopTimers()
    {
        _phaseTimer.stop();
        _connectTimer.stop();
        _probe.reset();
    }

    void connected()
    {
        _connectTimer.stop();
        _probe.reset();
    }

    void enterReceiving()
    {
        connected();
        _phase = Phase::Receiving;
        start(_phaseTimer, _options.receiveTimeout);
    }

    void onUploadProgress(qint64 sent, qint64 total)
    {
        if (sent <= 0 || _phase == Phase::Receiving)
            return;
        connected();
        if (_options.onSendProgress)
            _options.onSendProgress(sent, total);
        if (sent == total)
            enterReceiving();
        else
            start(_phaseTimer, _options.sendTimeout);
    }

    void onReadyRead()
    {
        enterReceiving();
        if (_options.savePath.isEmpty() || !accepted())
            return;
        if (!_file) {
            _file = std::make_unique<QSaveFile>(_options.savePath);
            if (!_file->open(QIODevice::WriteOnly)) {
                _fileError = _file->errorString();
                _reply.abort();
                return;
            }
        }
        if (_file->write(_reply.readAll()) < 0) {
            _fileError = _file->errorString();
            _reply.abort();
        }
    }

    bool accepted() const
    {
        const QVariant status = _reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() && _options.validateStatus
            && _options.validateStatus(status.toInt());
    }

    void fail(FailureKind kind)
    {
        _timedOut = kind;
        stopTimers();
        if (!_replyGone)
            _reply.abort();
    }

    void onPhaseTimeout()
    {
        fail(_phase == Phase::Sending ? FailureKind::SendTimeout : FailureKind::ReceiveTimeout);
    }

    void onConnectTimeout()
    {
        if (_hasBody || _probe) {
            fail(FailureKind::ConnectionTimeout);
            return;
        }
        const QUrl url = _reply.url();
        _probe = std::make_unique<QTcpSocket>();
        _probe->setProxy(QNetworkProxy::NoProxy);
        QObject::connect(_probe.get(), &QTcpSocket::connected, &_context, [this] { connected(); });
        QObject::connect(_probe.get(), &QTcpSocket::errorOccurred, &_context,
            [this] { fail(FailureKind::ConnectionTimeout); });
        _connectTimer.start(kProbeLimit);
        _probe->connectToHost(url.host(), url.port(url.scheme() == u"https"_s ? 443 : 80));
    }

    static constexpr Milliseconds kProbeLimit { 2000 };

    // Receives every connection, so queued signals that arrive after the watch ended go nowhere.
    QObject _context;
    QNetworkReply &_reply;
    const RequestOptions &_options;
    const bool _hasBody;
    QTimer _phaseTimer;
    QTimer _connectTimer;
    std::unique_ptr<QTcpSocket> _probe;
    Phase _phase = Phase::Receiving;
    std::optional<FailureKind> _timedOut;
    bool _cancelled = false;
    bool _replyGone = false;
    int _cancelSubscription = -1;
    std::unique_ptr<QSaveFile> _file;
    QString _fileError;
};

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

// Errors below 100 come from the transport; higher ones only restate the HTTP status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

Failure transportFailure(const QNetworkReply &reply, const RequestOptions &options)
{
    switch (reply.error()) {
    case QNetworkReply::TimeoutError:
        return Failure(FailureKind::ConnectionTimeout, reply.errorString(), options);
    case QNetworkReply::OperationCanceledError:
        return Failure(FailureKind::Unknown, reply.errorString(), options);
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
        return Failure::serverSilent(u"The connection errored: "_s + reply.errorString(), options);
    default:
        break;
    }
    if (reply.error() < QNetworkReply::ContentAccessDenied)
        return Failure(FailureKind::ConnectionError,
            u"The connection errored: "_s + reply.errorString(), options);
    return Failure(FailureKind::Unknown, reply.errorString(), options);
}

Headers headersOf(const QNetworkReply &reply)
{
    Headers headers;
    for (const auto &[name, value] : reply.rawHeaderPairs())
        headers.setIfAbsent(name, value);
    return headers;
}

// False when the body claims to be JSON and is not; `data` then stays null.
bool decode(Response &response, const RequestOptions &options)
{
    const ResponseType type = options.responseType.value_or(ResponseType::Json);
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
    if (!file->commit())
        throw Failure(
            FailureKind::Unknown, u"Cannot write the download: "_s + file->errorString(), options);
}

// One request and its answer: the reply and what watching it found.
struct Exchange {
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    std::unique_ptr<Watch> watch;
};

QCoro::Task<Exchange> exchange(QNetworkAccessManager &network, const RequestOptions &options)
{
    Exchange done { std::unique_ptr<QNetworkReply, DeleteLater>(start(network, options)), nullptr };
    done.watch = std::make_unique<Watch>(*done.reply, options);
    co_await done.reply.get();
    co_return done;
}

// Throws when the exchange ended without an answer: timed out, cancelled, its download file
// unwritable, or a transport error.
void checkAnswered(const Exchange &done, const RequestOptions &options)
{
    if (done.watch->timedOut())
        throw timeoutFailure(*done.watch->timedOut(), options);
    if (done.watch->cancelled()) {
        const QString reason = options.cancelToken->reason();
        throw Failure(FailureKind::Cancelled,
            reason.isEmpty() ? u"The request was cancelled."_s : reason, options);
    }
    if (!done.watch->fileError().isEmpty())
        throw Failure(FailureKind::Unknown,
            u"Cannot write the download: "_s + done.watch->fileError(), options);
    const QVariant status = done.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportError(done.reply->error()))
        throw transportFailure(*done.reply, options);
}

} // namespace

QCoro::Task<Response> transmit(QNetworkAccessManager &network, RequestOptions options)
{
    if (options.cancelToken && options.cancelToken->isCancelled())
        throw Failure(FailureKind::Cancelled, options.cancelToken->reason(), options);
    const QUrl url = options.uri();
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s))
        throw Failure(
            FailureKind::Unknown, u"The request URL is not a valid http(s) URL."_s, options);

    // The request of this hop: the caller's, then each redirect's.
    RequestOptions sent = options;
    Exchange done = co_await exchange(network, sent);
    checkAnswered(done, options);
    for (int redirects = 0; options.followRedirects; ++redirects) {
        const int status = done.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::optional<RequestOptions> next
            = followingRequest(sent, done.reply->url(), status, done.reply->rawHeader("Location"));
        if (!next)
            break;
        if (redirects >= options.maxRedirects.value_or(kDefaultMaxRedirects))
            throw Failure(FailureKind::ConnectionError,
                u"The connection errored: the request was redirected too many times."_s, options);
        // The watch of the answered hop reads the request it was given until it goes.
        done = Exchange {};
        sent = std::move(*next);
        if (options.cancelToken && options.cancelToken->isCancelled())
            throw Failure(FailureKind::Cancelled, options.cancelToken->reason(), options);
        done = co_await exchange(network, sent);
        checkAnswered(done, options);
    }

    Response response {
        .statusCode = done.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .statusMessage
        = done.reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
        .headers = headersOf(*done.reply),
        .data = nullptr,
        .body = done.watch->file() ? QByteArray() : done.watch->takeBody(),
        .request = options,
        .extra = options.extra,
    };
    const bool readable = done.watch->file() || decode(response, options);
    if (!options.validateStatus || !options.validateStatus(response.statusCode)) {
        throw Failure(FailureKind::BadResponse,
            u"The request returned an invalid status code of "_s
                + QString::number(response.statusCode) + u'.',
            options, std::move(response));
    }
    if (!readable)
        throw Failure(FailureKind::Unknown, u"The response body is not valid JSON."_s, options,
            std::move(response));
    if (!options.savePath.isEmpty())
        commitDownload(done.watch->file(), options);
    co_return response;
}

} // namespace http
