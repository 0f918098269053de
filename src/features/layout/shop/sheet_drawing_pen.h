#pragma once

#include "core/pdf/pdf_block.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
class QPainter;

namespace layout {

// The inks of the countertop fabrication sheet.
namespace sheetink {
inline const QColor navy(0x22, 0x38, 0x4F);
inline const QColor slate(0x5C, 0x68, 0x75);
inline const QColor amber(0xB2, 0x7F, 0x1B);
inline const QColor brick(0xA6, 0x3A, 0x2B);
inline const QColor stone(0xF4, 0xE7, 0xC6);
inline const QColor sand(0xE3, 0xD9, 0xC4);
inline const QColor white(0xFF, 0xFF, 0xFF);
} // namespace sheetink

// A length in whole inches and sixteenths: 25 1/2″, 3/4″, 0″.
QString inch16(double inches);
// A length in the shop's units: whole millimetres (648 mm) in a metric shop, else inch16.
QString sheetLength(double inches);
// An area in the shop's units: square metres (2.29 m²) or square feet (24.61 sq ft), in the
// words and the figures of the reader's language.
QString sheetArea(double squareInches, const AppLocalizations &l10n);
// A run in the shop's units: metres (6.0 m) or linear feet (19.7 lf), to one decimal, in the
// words and the figures of the reader's language.
QString sheetRun(double inches, const AppLocalizations &l10n);

struct SheetStroke {
    QColor color = sheetink::navy;
    QList<double> dash {}; // on and off lengths in points; solid when empty
};
struct SheetRectStyle {
    std::optional<QColor> fill {};
    std::optional<QColor> stroke {};
    double width = 0.6;
    QList<double> dash {};
};
struct SheetTextStyle {
    int align = 0; // -1 starts at x, 0 centres on x, 1 ends at x
    QColor color = sheetink::navy;
    std::optional<QColor> ground {};
    double size = 7.5;
    bool strong = false;
};

// Draws in points inside a drawing box, from its top-left corner with y growing downward. Every
// operation leaves the painter's state as it found it.
class SheetDrawingPen {
public:
    SheetDrawingPen(QPainter &painter, QPointF origin, QFont regular, QFont bold);

    void line(double x1, double y1, double x2, double y2, double width,
        const SheetStroke &stroke = {}) const;
    void rect(double x, double y, double w, double h, const SheetRectStyle &style) const;
    void circle(double x, double y, double r, std::optional<QColor> fill,
        std::optional<QColor> stroke) const;
    // One line of text centred across on y.
    void text(const QString &text, double x, double y, const SheetTextStyle &style = {}) const;
    // A dimension line with slash ticks and its label on a white ground at the middle.
    void dim(double x1, double y1, double x2, double y2, const QString &label) const;

private:
    [[nodiscard]] QPointF at(double x, double y) const;

    QPainter &_painter;
    QPointF _origin;
    QFont _regular;
    QFont _bold;
};

using SheetPaint = std::function<void(const SheetDrawingPen &)>;

// A box of exactly this size, whatever room its parent offers, painted by `paint`.
pdf::BlockPtr sheetDrawing(double width, double height, SheetPaint paint);

} // namespace layout
