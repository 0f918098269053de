#pragma once

#include <QGraphicsEffect>

/// Draws its widget scaled about its centre, so a control can grow and shrink to draw the eye
/// without moving its neighbours.
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ScaleEffect(QObject *parent = nullptr);

    void setScale(qreal scale);
    [[nodiscard]] qreal scale() const { return _scale; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    qreal _scale = 1;
};
