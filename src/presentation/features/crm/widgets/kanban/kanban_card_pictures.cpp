/*
 * Hands out card pictures from the shared image loader during painting and starts loading the ones
 * not there yet. The loader's signals bring `changed()`, the views repaint and ask again, and then
 * find the picture or its failure.
 */
#include "presentation/features/crm/widgets/kanban/kanban_card_pictures.h"

#include "ui/network_image_loader.h"

#include <QUrl>

KanbanCardPicturesCache::KanbanCardPicturesCache(ui::NetworkImageLoader &loader, QObject *parent)
    : QObject(parent)
    , _loader(&loader)
{
    connect(_loader, &ui::NetworkImageLoader::loaded, this, [this](const QString &key) {
        // The loader reports other users' pictures too; only addresses asked for here cause a
        // repaint.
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

void KanbanCardPicturesCache::request(const QString &url) const
{
    // Noted before loading, so that a signal sent from within `load` is already recognised. The
    // address serves as the loader's key as well.
    _requested.insert(url);
    _loader->load(url, QUrl(url));
}

KanbanThumbnailView KanbanCardPicturesCache::thumbnail(const QString &url) const
{
    if (std::optional<QImage> image = _loader->inMemory(url))
        return { KanbanThumbnailView::Status::Loaded, *image, false };
    if (_loader->hasFailed(url) || _failed.contains(url))
        return { KanbanThumbnailView::Status::Failed, {}, _failed.contains(url) };
    request(url);
    return {};
}

std::optional<QImage> KanbanCardPicturesCache::avatar(const QString &url) const
{
    if (std::optional<QImage> image = _loader->inMemory(url))
        return image;
    // A failed avatar is not asked for again, or each repaint would start another load.
    if (!_loader->hasFailed(url))
        request(url);
    return std::nullopt;
}

void KanbanCardPicturesCache::retry(const QString &url)
{
    _loader->evict(url);
    _attempts[url] += 1;
    _failed.remove(url);
    request(url);
    emit changed();
}
