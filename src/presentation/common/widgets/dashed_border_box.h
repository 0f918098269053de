#pragma once

#include <QColor>
#include <QWidget>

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
