#pragma once

#include <QAbstractButton>
#include <QColor>

/// A chip of the board's filters panel: filled with its tint at 20 % and outlined in it while
/// selected; outlined in the theme's outline colour at 50 % otherwise. While not selected it may
/// lead with an icon or a dot in the tint; while selected it may end with an arrow.
class KanbanFilterChip : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QString label;
        QColor tint;
        bool selected = false;
        QString leadingIcon;
        int leadingIconSize = 14;
        bool leadingDot = false;
        QString trailingIcon;
        qreal fillOpacity = 0.2;
        /// The leading icon stays while selected too.
        bool keepLeadingIcon = false;
    };

    explicit KanbanFilterChip(Look look, QWidget *parent = nullptr);

    [[nodiscard]] const Look &look() const { return _look; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int leadingWidth() const;
    [[nodiscard]] int trailingWidth() const;

    Look _look;
};
