#include "ui/network_image_loader.h"

#include "ui/disk_image_cache.h"
#include "ui/limited_image.h"

#include "http/client.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace ui {

namespace {

constexpr qint64 kRetryAfterMs = 30000;
constexpr int kMemoryKilobytes = 96 * 1024;

} // namespace

/// The download of one picture; lives in its coroutine frame.
class NetworkImageFetch {
public:
    static QCoro::Task<> run(QPointer<NetworkImageLoader> loader,
        std::shared_ptr<http::Client> client, QString key, QUrl url)
    {
        QByteArray bytes;
        bool ok = false;
        try {
            http::RequestOptions options;
            options.path = url.toString(QUrl::FullyEncoded);
            options.responseType = http::ResponseType::Bytes;
            options.onReceiveProgress = [loader, key](qint64 bytes, qint64 total) {
                if (loader)
                    emit loader->received(key, bytes, total);
            };
            http::Response response = co_await client->request(std::move(options));
            bytes = response.body;
            ok = true;
        } catch (...) {
            // Quiet by design: the caller draws its substitute.
            ok = false;
        }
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
    if (_memory.contains(key) || _pending.contains(key) || hasFailed(key))
        return;
    _pending.insert(key);
    if (_cache) {
        if (std::optional<QByteArray> bytes = _cache->read(key)) {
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
    NetworkImageFetch::run(QPointer(this), _client, key, url);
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
    return found != _failedAt.cend() && _clock.elapsed() - *found < kRetryAfterMs;
}

void NetworkImageLoader::evict(const QString &key)
{
    _memory.remove(key);
    _failedAt.remove(key);
    if (_cache)
        _cache->remove(key);
}

void NetworkImageLoader::finish(const QString &key, const QByteArray &bytes, bool fromNetwork)
{
    const QImage image = decodeLimitedImage(bytes, _maxSize);
    if (image.isNull()) {
        fail(key);
        return;
    }
    _pending.remove(key);
    _failedAt.remove(key);
    if (fromNetwork && _cache)
        _cache->write(key, bytes);
    _memory.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
    emit loaded(key, image);
}

void NetworkImageLoader::fail(const QString &key)
{
    _pending.remove(key);
    _failedAt.insert(key, _clock.elapsed());
    emit failed(key);
}

} // namespace ui
