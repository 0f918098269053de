#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/wall_corners.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

/// The two corners of the current wall: whether it meets its neighbour in a corner or ends
/// open, and, in a joined corner, the corner boxes of the line to put there.
class CornerPanel : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(const layout::Corner &, layout::WallJoin)> join;
        std::function<void(const layout::Corner &, const layout::CatalogItem &)> place;
    };

    explicit CornerPanel(Actions actions, QWidget *parent = nullptr);

    /// Hidden without a current wall or with fewer than two walls.
    void setContent(const layout::LayoutDocument &doc, const std::optional<QString> &wallId,
        const QList<layout::CatalogItem> &items);

private:
    void addCorner(const layout::Corner &corner, int otherWall, bool joined,
        const QList<layout::CatalogItem> &cornerItems);

    Actions _actions;
    QVBoxLayout *_column;
    QString _shown;
};
