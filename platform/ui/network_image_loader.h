#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <functional>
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
    /// The session's credentials for the pictures its own backend serves: `authorization` (a
    /// header value, or none while signed out) goes only with requests to exactly `origin`'s
    /// scheme, host and port, and never with those to any other address.
    struct Credentials {
        QUrl origin;
        std::function<std::optional<QByteArray>()> authorization;
    };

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
    /// The share of the picture received so far while it downloads and its size is known.
    [[nodiscard]] std::optional<qreal> fractionReceived(const QString &key) const;
    /// Replaces the credentials sent to the backend's own address; empty ones send none.
    void setCredentials(Credentials credentials) { _credentials = std::move(credentials); }
    /// The backend's own address the credentials go to; empty while none are set.
    [[nodiscard]] const QUrl &credentialsOrigin() const { return _credentials.origin; }
    /// The authorization header for `url`: only for the credentials' origin, exactly.
    [[nodiscard]] std::optional<QByteArray> authorizationFor(const QUrl &url) const;
    /// How many requests went to the network.
    [[nodiscard]] int requestsSent() const { return _requestsSent; }

signals:
    void loaded(const QString &key, const QImage &image);
    void failed(const QString &key);
    /// Bytes of a download arrived; `total` is -1 or 0 while the size is unknown.
    void progress(const QString &key, qint64 received, qint64 total);

private:
    friend class NetworkImageFetch;
    void finish(const QString &key, const QByteArray &bytes, bool fromNetwork);
    void fail(const QString &key);
    void reportProgress(const QString &key, qint64 received, qint64 total);

    std::shared_ptr<http::Client> _client;
    std::shared_ptr<DiskImageCache> _cache;
    QSize _maxSize;
    QCache<QString, QImage> _memory;
    QSet<QString> _pending;
    QHash<QString, qint64> _failedAt;
    QHash<QString, qreal> _received;
    QElapsedTimer _clock;
    Credentials _credentials;
    int _requestsSent = 0;
};

} // namespace ui
