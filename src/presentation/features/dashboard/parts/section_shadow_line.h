#pragma once

#include <QWidget>

/// The thin shade under an open dashboard card's header: the theme's shadow colour fading
/// downwards to nothing.
class SectionShadowLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 6;

    explicit SectionShadowLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
