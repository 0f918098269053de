#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

/// An icon in its colour on a rounded square of the same colour at 10 %, as the quote page's
/// rows and the order page's source quote lead with.
class TintedIcon : public QWidget {
    Q_OBJECT
public:
    TintedIcon(QString icon, QColor color, int glyph = 20, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
    QColor _color;
    int _glyph;
};
