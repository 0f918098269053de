/*
 * Serves pictures to the cards while they paint and asks for a repaint when one arrives or fails.
 * A card polls thumbnail or avatar; a missing picture starts a load, and the loader's later signal
 * becomes changed(), after which the next paint finds the result. The address doubles as the
 * loader's key, and _requested keeps signals for other addresses from causing repaints.
 */
#include "presentation/common/projects/kanban_card/kanban_card_pictures.h"

#include "ui/network_image_loader.h"

#include <QTimer>
#include <QUrl>

KanbanCardPicturesCache::KanbanCardPicturesCache(ui::NetworkImageLoader &loader, QObject *parent)
    : QObject(parent)
    , _loader(&loader)
{
    _clock.start();
    connect(_loader, &ui::NetworkImageLoader::loaded, this, [this](const QString &key) {
        if (_requested.contains(key))
            emit changed();
    });
    connect(_loader, &ui::NetworkImageLoader::failed, this, [this](const QString &key) {
        if (!_requested.contains(key))
            return;
        // The pill shows from the next paint on, once the failure has been drawn.
        _failed.insert(key);
        emit changed();
    });
}

void KanbanCardPicturesCache::request(const QString &url)
{
    // Recorded before the load starts, so that a signal sent during the call is already recognised
    // as ours.
    _requested.insert(url);
    _loader->load(url, QUrl(url));
}

KanbanThumbnailView KanbanCardPicturesCache::thumbnail(const QString &url)
{
    // Memory is asked first, so a picture that has arrived wins over an earlier recorded failure.
    if (std::optional<QImage> image = _loader->inMemory(url))
        return { KanbanThumbnailView::Status::Loaded, *image, false };
    if (_failed.contains(url))
        return { KanbanThumbnailView::Status::Failed, {}, true };
    // The signal must not go out in the middle of a paint, so it waits for the event loop. The
    // conditions are tested again then, since several paints may have queued the same step or a
    // retry may have cleared the failure.
    if (_loader->hasFailed(url)) {
        // Failed before this board asked: the pill follows once the broken sign is drawn.
        QTimer::singleShot(0, this, [this, url] {
            if (!_failed.contains(url) && _loader->hasFailed(url)) {
                _failed.insert(url);
                emit changed();
            }
        });
        return { KanbanThumbnailView::Status::Failed, {}, false };
    }
    request(url);
    KanbanThumbnailView loading;
    loading.fraction = _loader->fractionReceived(url);
    // At 2000 ms the remainder is 667, which gives a turn of about 0.5.
    loading.turn = qreal(_clock.elapsed() % kTurnMs) / kTurnMs;
    return loading;
}

std::optional<QImage> KanbanCardPicturesCache::avatar(const QString &url)
{
    if (std::optional<QImage> image = _loader->inMemory(url))
        return image;
    // A failed avatar is not requested again and gets no retry offer.
    if (!_loader->hasFailed(url))
        request(url);
    return std::nullopt;
}

void KanbanCardPicturesCache::retry(const QString &url)
{
    // Both records of the failure must go before the repaint; otherwise thumbnail would report
    // Failed again.
    _loader->evict(url);
    _attempts[url] += 1;
    _failed.remove(url);
    request(url);
    emit changed();
}
