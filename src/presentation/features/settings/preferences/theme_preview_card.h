#pragma once

#include <QColor>
#include <QWidget>

/// A miniature of the application's look in the colour scheme made from a seed colour, in the
/// brightness of the theme in force.
class ThemePreviewCard : public QWidget {
    Q_OBJECT
public:
    explicit ThemePreviewCard(const QColor &seed, QWidget *parent = nullptr);

    void setSeed(const QColor &seed);
    [[nodiscard]] QColor seed() const { return _seed; }
    QSize sizeHint() const override { return { 240, 132 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _seed;
};
