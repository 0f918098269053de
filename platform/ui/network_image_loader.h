#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <memory>
#include <optional>

namespace http {
class Client;
}

namespace ui {

class DiskImageCache;

/// Loads pictures over HTTP through a memory cache and a disk cache, decoding each under a size
/// limit. Failures are quiet: the caller shows its substitute, nothing is logged (addresses may
/// carry keys). Only http and https addresses are fetched. A failed key is tried again only
/// after a pause.
class NetworkImageLoader : public QObject {
    Q_OBJECT
public:
    NetworkImageLoader(std::shared_ptr<http::Client> client, std::shared_ptr<DiskImageCache> cache,
        QSize maxSize, QObject *parent = nullptr);
    ~NetworkImageLoader() override;

    /// Starts loading the picture unless it is in memory, on its way, or failed a moment ago.
    /// Answers later with `loaded` or `failed`, never during the call.
    void load(const QString &key, const QUrl &url);
    [[nodiscard]] std::optional<QImage> inMemory(const QString &key) const;
    [[nodiscard]] bool hasFailed(const QString &key) const;
    /// Forgets the picture and any failure of it, in memory and on disk, so that the next
    /// `load` fetches it afresh.
    void evict(const QString &key);
    /// How many requests went to the network.
    [[nodiscard]] int requestsSent() const { return _requestsSent; }

signals:
    /// Bytes of the picture received so far; `total` is what the server announced, or not
    /// above 0 when it announced nothing.
    void received(const QString &key, qint64 bytes, qint64 total);
    void loaded(const QString &key, const QImage &image);
    void failed(const QString &key);

private:
    friend class NetworkImageFetch;
    void finish(const QString &key, const QByteArray &bytes, bool fromNetwork);
    void fail(const QString &key);

    std::shared_ptr<http::Client> _client;
    std::shared_ptr<DiskImageCache> _cache;
    QSize _maxSize;
    QCache<QString, QImage> _memory;
    QSet<QString> _pending;
    QHash<QString, qint64> _failedAt;
    QElapsedTimer _clock;
    int _requestsSent = 0;
};

} // namespace ui
