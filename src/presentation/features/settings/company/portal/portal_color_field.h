#pragma once

#include "ui/card.h"

#include <QColor>

class ColorSwatchTile;
class QLabel;

/// One portal colour: its label above a box with the swatch, the colour's text and a palette
/// mark; a click asks for another colour.
class PortalColorField : public QWidget {
    Q_OBJECT
public:
    PortalColorField(const QString &label, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setLabel(const QString &label);
    [[nodiscard]] ui::Card *box() const { return _box; }

signals:
    void clicked();

private:
    QLabel *_label;
    ui::Card *_box;
    ColorSwatchTile *_swatch = nullptr;
    QLabel *_hex;
};
