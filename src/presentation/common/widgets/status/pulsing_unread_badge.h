#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

/// An unread counter that pulses once each time the count grows: a pill beside a menu entry, or
/// a badge on the entry's icon.
class PulsingUnreadBadge : public QWidget {
    Q_OBJECT
public:
    /// `iconName` is drawn under the badge when `pill` is false.
    PulsingUnreadBadge(bool pill, int count, const QString &iconName = {}, const QColor &color = {},
        QWidget *parent = nullptr);

    /// The count as shown: digits below 100, else "99+".
    static QString label(int count);
    /// The pulse's scale at `t` (0 to 1) of its 600 ms: up to 1.35, down to 0.95, back to 1.
    static qreal pulseScale(qreal t);

    void setCount(int count);
    /// A pill filled whole with its colour, the count in white, where it is tinted by default.
    void setSolid(bool solid);
    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] bool isPulsing() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPill(QPainter &painter) const;
    void paintIconBadge(QPainter &painter) const;

    bool _pill;
    int _count;
    int _lastSeen;
    QString _iconName;
    QColor _color;
    bool _solid = false;
    QVariantAnimation *_pulse;
    qreal _scale = 1.0;
};
