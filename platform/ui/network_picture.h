#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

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

signals:
    void changed();

private:
    void onLoaded(const QString &key, const QImage &image);
    void onFailed(const QString &key);

    QPointer<NetworkImageLoader> _loader;
    QString _url;
    QImage _image;
    State _state = State::None;
};

} // namespace ui
