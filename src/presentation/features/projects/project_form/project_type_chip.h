#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

class QVariantAnimation;

/// One type of the project types field: neutral with the type's icon while not picked, filled
/// with the type's colour and numbered by its place in the selection while picked. The change
/// between the two eases over 200 ms. A secondary click or the menu key opens `onMenu`.
class ProjectTypeChip : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QString label;
        QString icon;
        QColor color;
        /// The company's own type: a mark after the label says it has a menu.
        bool own = false;
    };

    ProjectTypeChip(
        Look look, std::function<void(const QPoint &)> onMenu, QWidget *parent = nullptr);

    /// The place in the selection, counted from 1; none while not picked. `eased`: the look
    /// changes over 200 ms, else at once.
    void setPosition(std::optional<int> position, bool eased = true);
    [[nodiscard]] std::optional<int> position() const { return _position; }
    [[nodiscard]] const Look &look() const { return _look; }
    /// How far the look has gone from not picked (0) to picked (1).
    [[nodiscard]] qreal pickedShare() const { return _share; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    [[nodiscard]] bool showsMenuMark() const;

    Look _look;
    std::function<void(const QPoint &)> _onMenu;
    std::optional<int> _position;
    qreal _share = 0;
    QVariantAnimation *_animation;
};
