#pragma once

#include "presentation/features/crm/widgets/kanban/project_kanban_card.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace ui {
class NetworkImageLoader;
}

/// The pictures of a board's cards from the application's image cache, with the thumbnails'
/// failure and retry state: a failed thumbnail offers "Check again" from the next paint on,
/// and a retry drops the cached failure and loads the address afresh.
class KanbanCardPicturesCache : public QObject, public KanbanCardPictures {
    Q_OBJECT
public:
    explicit KanbanCardPicturesCache(ui::NetworkImageLoader &loader, QObject *parent = nullptr);

    [[nodiscard]] KanbanThumbnailView thumbnail(const QString &url) const override;
    [[nodiscard]] std::optional<QImage> avatar(const QString &url) const override;
    /// Starts a new attempt at the address.
    void retry(const QString &url) override;
    [[nodiscard]] int attempt(const QString &url) const { return _attempts.value(url); }

signals:
    /// A picture arrived or failed: the views repaint.
    void changed();

private:
    void request(const QString &url) const;

    ui::NetworkImageLoader *_loader;
    QHash<QString, int> _attempts;
    mutable QSet<QString> _failed;
    mutable QSet<QString> _requested;
};
