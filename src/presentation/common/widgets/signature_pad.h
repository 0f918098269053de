#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QWidget>

/// A white pad on which a signature is drawn with the mouse, a pen or a finger, in black strokes
/// 3 pixels wide unless given another pen; exported as a PNG of the pad's size.
class SignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit SignaturePad(QWidget *parent = nullptr);

    [[nodiscard]] bool isEmpty() const { return _strokes.isEmpty(); }
    void clear();
    /// The colour and width of the strokes, those drawn already included.
    void setPen(const QColor &ink, qreal width);
    /// The drawing as PNG bytes; empty when nothing is drawn.
    [[nodiscard]] QByteArray toPng() const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    bool event(QEvent *event) override;

private:
    void begin(QPointF at);
    void extend(QPointF at);
    void paintStrokes(QPainter &painter) const;

    QList<QPolygonF> _strokes;
    QColor _ink;
    qreal _width;
    bool _drawing = false;
};
