#pragma once

#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>

namespace ui {
class NetworkImageLoader;
}

/// The pictures of a board's cards from the application's image cache, with the thumbnails'
/// failure and retry state: a failed thumbnail offers "Check again" from the next paint on,
/// and a retry drops the cached failure and loads the address afresh. A thumbnail on its way
/// shows the share received, or an endless turn while its size is unknown.
class KanbanCardPicturesCache : public QObject, public KanbanCardPictures {
    Q_OBJECT
public:
    explicit KanbanCardPicturesCache(ui::NetworkImageLoader &loader, QObject *parent = nullptr);

    [[nodiscard]] KanbanThumbnailView thumbnail(const QString &url) override;
    [[nodiscard]] std::optional<QImage> avatar(const QString &url) override;
    /// Starts a new attempt at the address.
    void retry(const QString &url) override;
    [[nodiscard]] int attempt(const QString &url) const { return _attempts.value(url); }

signals:
    /// A picture arrived or failed: the views repaint.
    void changed();

private:
    void request(const QString &url);

    /// One turn of the endless ring.
    static constexpr int kTurnMs = 1333;

    ui::NetworkImageLoader *_loader;
    QElapsedTimer _clock;
    QHash<QString, int> _attempts;
    QSet<QString> _failed;
    QSet<QString> _requested;
};
