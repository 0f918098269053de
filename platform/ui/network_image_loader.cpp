/*
 * Fetches pictures by key from memory, the disk cache or the network, and reports the outcome by
 * signal. load() marks a key as pending, and finish() or fail() clears the mark. A download runs
 * as a coroutine that holds the loader weakly and may outlast it. Failures are kept with their
 * time, which holds back new attempts for a while.
 */
#include "ui/network_image_loader.h"

#include "ui/disk_image_cache.h"
#include "ui/limited_image.h"

#include "http/client.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <qcoro/qcorotask.h>

namespace ui {

namespace {

constexpr qint64 kRetryAfterMs = 30000;
// Counted in kilobytes because finish() charges each picture in that unit; the two have to agree.
constexpr int kMemoryKilobytes = 96 * 1024;

int portOf(const QUrl &url)
{
    // With the scheme's default filled in, an https address without a port equals one that spells
    // out 443.
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

} // namespace

/// The download of one picture; lives in its coroutine frame.
class NetworkImageFetch {
public:
    // Everything is passed by value because the coroutine goes on after the caller has returned;
    // references would dangle at the first suspension.
    static QCoro::Task<> run(QPointer<NetworkImageLoader> loader,
        std::shared_ptr<http::Client> client, QString key, QUrl url,
        std::optional<QByteArray> authorization)
    {
        QByteArray bytes;
        bool ok = false;
        try {
            http::RequestOptions options;
            options.path = url.toString(QUrl::FullyEncoded);
            options.responseType = http::ResponseType::Bytes;
            if (authorization)
                options.headers.set("Authorization", *authorization);
            options.onReceiveProgress = [loader, key](qint64 received, qint64 total) {
                if (loader)
                    loader->reportProgress(key, received, total);
            };
            http::Response response = co_await client->request(std::move(options));
            bytes = response.body;
            ok = true;
        } catch (...) {
            // Quiet by design: the caller draws its substitute.
            ok = false;
        }
        // The loader may have been destroyed during the wait, so the pointer is tested again
        // before use.
        if (!loader)
            co_return;
        if (ok)
            loader->finish(key, bytes, true);
        else
            loader->fail(key);
    }
};

NetworkImageLoader::NetworkImageLoader(std::shared_ptr<http::Client> client,
    std::shared_ptr<DiskImageCache> cache, QSize maxSize, QObject *parent)
    : QObject(parent)
    , _client(std::move(client))
    , _cache(std::move(cache))
    , _maxSize(maxSize)
    , _memory(kMemoryKilobytes)
{
    _clock.start();
}

NetworkImageLoader::~NetworkImageLoader() = default;

void NetworkImageLoader::load(const QString &key, const QUrl &url)
{
    // A key in memory, under way or recently failed returns without a new signal, so callers look
    // at inMemory() for a picture that is already there.
    if (_memory.contains(key) || _pending.contains(key) || hasFailed(key))
        return;
    _pending.insert(key);
    if (_cache) {
        if (std::optional<QByteArray> bytes = _cache->read(key)) {
            // Deferred to the event loop so that no signal fires from inside load(); with this as
            // context, the call is dropped if the loader is destroyed first.
            QTimer::singleShot(0, this, [this, key, data = *bytes] { finish(key, data, false); });
            return;
        }
    }
    const bool web = url.scheme() == u"https" || url.scheme() == u"http";
    if (!url.isValid() || !web || url.host().isEmpty() || !_client) {
        QTimer::singleShot(0, this, [this, key] { fail(key); });
        return;
    }
    ++_requestsSent;
    // A QCoro task starts at once and keeps running when the returned object is dropped.
    NetworkImageFetch::run(QPointer(this), _client, key, url, authorizationFor(url));
}

std::optional<QByteArray> NetworkImageLoader::authorizationFor(const QUrl &url) const
{
    const bool web = url.scheme() == u"https" || url.scheme() == u"http";
    // Credentials go only to the origin they belong to: the same host under another scheme or port
    // gets none.
    if (!_credentials.authorization || !web || url.host().isEmpty()
        || !sameOrigin(url, _credentials.origin))
        return std::nullopt;
    return _credentials.authorization();
}

std::optional<QImage> NetworkImageLoader::inMemory(const QString &key) const
{
    if (const QImage *image = _memory.object(key))
        return *image;
    return std::nullopt;
}

bool NetworkImageLoader::hasFailed(const QString &key) const
{
    const auto found = _failedAt.constFind(key);
    // A failure at 5000 ms blocks the key until 35000. The old entry then stays but no longer
    // counts.
    return found != _failedAt.cend() && _clock.elapsed() - *found < kRetryAfterMs;
}

void NetworkImageLoader::evict(const QString &key)
{
    _memory.remove(key);
    // Forgetting the failure too lets the next load() try at once.
    _failedAt.remove(key);
    if (_cache)
        _cache->remove(key);
}

std::optional<qreal> NetworkImageLoader::fractionReceived(const QString &key) const
{
    const auto found = _received.constFind(key);
    if (found == _received.cend())
        return std::nullopt;
    return *found;
}

void NetworkImageLoader::reportProgress(const QString &key, qint64 received, qint64 total)
{
    // Reports that arrive after the key was settled are dropped, or they would leave a stale
    // fraction behind.
    if (!_pending.contains(key))
        return;
    // 50 of 200 bytes is stored as 0.25; with an unknown total the entry goes, and
    // fractionReceived() returns nothing.
    if (total > 0)
        _received.insert(key, std::clamp(qreal(received) / qreal(total), 0.0, 1.0));
    else
        _received.remove(key);
    emit progress(key, received, total);
}

void NetworkImageLoader::finish(const QString &key, const QByteArray &bytes, bool fromNetwork)
{
    const QImage image = decodeLimitedImage(bytes, _maxSize);
    // Decoding comes before the cache write, so bytes that give no picture are never stored on
    // disk.
    if (image.isNull()) {
        fail(key);
        return;
    }
    _pending.remove(key);
    _received.remove(key);
    _failedAt.remove(key);
    if (fromNetwork && _cache)
        _cache->write(key, bytes);
    // The cache owns the new copy and may discard it at once if it costs too much, so the signal
    // sends the local image. A 256 by 256 picture at 4 bytes a pixel costs 256 + 1; the 1 keeps
    // tiny pictures from costing nothing.
    _memory.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
    emit loaded(key, image);
}

void NetworkImageLoader::fail(const QString &key)
{
    _pending.remove(key);
    _received.remove(key);
    // Recorded before the signal, so a slot that calls load() again for this key returns at once
    // instead of looping.
    _failedAt.insert(key, _clock.elapsed());
    emit failed(key);
}

} // namespace ui
