#pragma once

#include <QColor>
#include <QWidget>

/// A corner handle of the cropper: a 20 px dot in its colour with a white ring and a shadow.
class DotControl : public QWidget {
    Q_OBJECT
public:
    explicit DotControl(QColor color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
};
