#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace ui {

class NetworkImageLoader;

/// One picture at an address, followed through a loader: loading, shown or failed.
class NetworkPicture : public QObject {
    Q_OBJECT
public:
    enum class State { None, Loading, Loaded, Failed };

    NetworkPicture(NetworkImageLoader *loader, QObject *parent = nullptr);

    /// Starts loading `url`; an empty address means no picture and no request.
    void setUrl(const QString &url);
    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] const QImage &image() const { return _image; }
    /// The part of the picture received while loading, from 0 to 1; none while the size is
    /// not known.
    [[nodiscard]] std::optional<qreal> fractionReceived() const;

signals:
    void changed();
    void progressed();

private:
    void onLoaded(const QString &key, const QImage &image);
    void onFailed(const QString &key);
    void onProgress(const QString &key);

    QPointer<NetworkImageLoader> _loader;
    QString _url;
    QImage _image;
    State _state = State::None;
};

} // namespace ui
