#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

/// The dashed, rounded outline of `rect`: a line of 1 in `color`, dashes of 4 and gaps of 4 from
/// the start of the outline, corners of 8.
void paintDashedOutline(QPainter &painter, const QRectF &rect, const QColor &color);

/// A row of views inside a dashed, rounded outline.
class DashedBorderBox : public QWidget {
    Q_OBJECT
public:
    DashedBorderBox(QWidget *child, QColor color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
};
