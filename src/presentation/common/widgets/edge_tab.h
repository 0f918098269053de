#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

/// A coloured tab at the right edge of a window, rounded on its left corners. While the pointer
/// is away 42 % of its width is tucked behind the edge (the widget narrows to the part in view,
/// which holds its icon and word whole); when the pointer enters it slides fully into view. A
/// click emits `clicked`.
class EdgeTab : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor color;
        QString icon;
        int iconSize = 20;
        /// A word written from bottom to top below the icon; none when empty.
        QString verticalLabel;
        /// A short text below the icon (a count); none when empty.
        QString caption;
        QString accessibleName;
    };

    static constexpr double kHiddenShare = 0.42;

    explicit EdgeTab(Look look, QWidget *parent);

    /// Puts the tab's right edge at `right` (while fully shown) and its top at `top`.
    void anchorAt(int right, int top);
    /// How far the tab is pushed right now: 0 shown, 0.42 × its full width tucked.
    [[nodiscard]] double slide() const { return _slide; }
    /// How much of the tab stays in view while it is tucked away.
    [[nodiscard]] int tuckedWidth() const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slideTo(double offset);
    void place();
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] QFont captionFont() const;

    Look _look;
    QVariantAnimation *_slideAnimation;
    double _slide = 0;
    int _right = 0;
    int _top = 0;
};
