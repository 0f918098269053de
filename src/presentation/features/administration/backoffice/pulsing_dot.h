#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

/// A small solid dot with a ring of its colour that grows and fades over and over: "live".
class PulsingDot : public QWidget {
    Q_OBJECT
public:
    explicit PulsingDot(const QColor &color, QWidget *parent = nullptr);

    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    QVariantAnimation *_animation;
};
