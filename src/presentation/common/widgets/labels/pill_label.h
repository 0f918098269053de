#pragma once

#include <QLabel>

#include <functional>

/// A short label on a rounded background, its colours taken from the theme in force each time
/// it paints.
class PillLabel : public QLabel {
    Q_OBJECT
public:
    using Colour = std::function<QColor()>;

    PillLabel(Colour background, Colour foreground, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyForeground();

    Colour _background;
    Colour _foreground;
};
