#include "ui/network_picture.h"

#include "ui/network_image_loader.h"

#include <QUrl>

#include <algorithm>

namespace ui {

NetworkPicture::NetworkPicture(NetworkImageLoader *loader, QObject *parent)
    : QObject(parent)
    , _loader(loader)
{
    if (!_loader)
        return;
    connect(_loader, &NetworkImageLoader::loaded, this, &NetworkPicture::onLoaded);
    connect(_loader, &NetworkImageLoader::failed, this, &NetworkPicture::onFailed);
    connect(_loader, &NetworkImageLoader::received, this, &NetworkPicture::onReceived);
}

void NetworkPicture::setUrl(const QString &url)
{
    _url = url.trimmed();
    _image = {};
    _fraction.reset();
    if (_url.isEmpty()) {
        _state = State::None;
        emit changed();
        return;
    }
    if (!_loader || _loader->hasFailed(_url)) {
        _state = State::Failed;
        emit changed();
        return;
    }
    if (std::optional<QImage> image = _loader->inMemory(_url)) {
        _image = *image;
        _state = State::Loaded;
        emit changed();
        return;
    }
    _state = State::Loading;
    emit changed();
    _loader->load(_url, QUrl(_url));
}

void NetworkPicture::onLoaded(const QString &key, const QImage &image)
{
    if (key != _url || _state != State::Loading)
        return;
    _image = image;
    _state = State::Loaded;
    emit changed();
}

void NetworkPicture::onFailed(const QString &key)
{
    if (key != _url || _state != State::Loading)
        return;
    _state = State::Failed;
    emit changed();
}

void NetworkPicture::onReceived(const QString &key, qint64 bytes, qint64 total)
{
    if (key != _url || _state != State::Loading || total <= 0)
        return;
    _fraction = std::clamp(qreal(bytes) / qreal(total), qreal(0), qreal(1));
    emit progressed();
}

} // namespace ui
