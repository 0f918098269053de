/*
 * Follows one address at a time through a loader and turns its answers into a state and an image.
 * setUrl settles at once on an empty address, a remembered failure or a picture in memory;
 * otherwise it waits in Loading. The loader's signals serve all its pictures, so the handlers
 * match them by key.
 */
#include "ui/network_picture.h"

#include "ui/network_image_loader.h"

#include <QUrl>

namespace ui {

NetworkPicture::NetworkPicture(NetworkImageLoader *loader, QObject *parent)
    : QObject(parent)
    , _loader(loader)
{
    if (!_loader)
        return;
    connect(_loader, &NetworkImageLoader::loaded, this, &NetworkPicture::onLoaded);
    connect(_loader, &NetworkImageLoader::failed, this, &NetworkPicture::onFailed);
    connect(_loader, &NetworkImageLoader::progress, this, &NetworkPicture::onProgress);
}

void NetworkPicture::setUrl(const QString &url)
{
    _url = url.trimmed();
    _image = {};
    if (_url.isEmpty()) {
        _state = State::None;
        emit changed();
        return;
    }
    // _loader is a QPointer, so a loader destroyed meanwhile reads as null and ends in Failed.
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
    // Set before load, since the handlers drop answers in any other state.
    _state = State::Loading;
    emit changed();
    _loader->load(_url, QUrl(_url));
}

void NetworkPicture::onLoaded(const QString &key, const QImage &image)
{
    // An answer for an address since replaced changes nothing.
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

std::optional<qreal> NetworkPicture::fractionReceived() const
{
    if (_state != State::Loading || !_loader)
        return std::nullopt;
    return _loader->fractionReceived(_url);
}

void NetworkPicture::onProgress(const QString &key)
{
    if (key == _url && _state == State::Loading)
        emit progressed();
}

} // namespace ui
