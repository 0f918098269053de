#pragma once

#include <QWidget>

#include <functional>

namespace layout {
class LayoutDocument;
struct LayoutSummary;
} // namespace layout

/// The corners where two boxes collide, each a link to the corner's first wall.
class CornerConflictLine : public QWidget {
    Q_OBJECT

public:
    using WallChosen = std::function<void(const QString &wallId)>;

    explicit CornerConflictLine(WallChosen onWall, QWidget *parent = nullptr);

    /// Hidden while no corner holds a conflict.
    void setContent(const layout::LayoutDocument &doc, const layout::LayoutSummary &summary);

private:
    WallChosen _onWall;
    QString _shown;
};
