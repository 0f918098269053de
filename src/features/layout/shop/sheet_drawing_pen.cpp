/*
 * Writes measurements in the shop's units and draws lines, shapes and labels for a sheet inside a
 * PDF block. When the block is painted, it builds a SheetDrawingPen at its top-left corner with
 * the theme's fonts and hands it to the stored SheetPaint. The pen's operations shift their
 * coordinates through at() and wrap their painter changes in save and restore, so drawing calls
 * don't affect one another's settings, though later ones cover earlier ones.
 */
#include "features/layout/shop/sheet_drawing_pen.h"

#include "core/utils/pdf_fonts.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/countertop_sheet_pdf.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Flat caps end strokes exactly at their points and keep dashes from growing into the gaps. Dash
// lengths are divided by the width, so 4 points at width 0.5 becomes 8; a dashed pen therefore
// needs a width above zero.
QPen penOf(const QColor &color, double width, const QList<double> &dash)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    if (!dash.isEmpty()) {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        for (const double length : dash)
            pattern.append(length / width);
        pen.setDashPattern(pattern);
    }
    return pen;
}

// Reports its fixed size whatever width is offered. Painting neither clips nor scales to that
// size, so the callback must stay within it.
class SheetDrawingBlock final : public pdf::Block {
public:
    SheetDrawingBlock(double width, double height, SheetPaint paint)
        : _width(width)
        , _height(height)
        , _paint(std::move(paint))
    { }

    double height(const pdf::Canvas &, double) const override { return _height; }
    double naturalWidth(const pdf::Canvas &) const override { return _width; }

    void paint(const pdf::Canvas &canvas, const QRectF &rect) const override
    {
        const PdfTheme &theme = *canvas.theme;
        // The pen lives only for this call and refers to the canvas's painter, so the callback
        // must not keep it.
        _paint(SheetDrawingPen(*canvas.painter, rect.topLeft(), theme.base, theme.bold));
    }

private:
    double _width;
    double _height;
    SheetPaint _paint;
};

} // namespace

QString inch16(double inches)
{
    // Rounding to sixteenths before splitting lets a fraction carry: 25.97 gives 416, hence 26″
    // with no fraction. 25.5 gives 408, or 25 and 8/16, which the divisor 8 reduces to 1/2.
    const long long n = std::llround(inches * 16);
    const long long whole = n / 16;
    const long long f = n % 16;
    if (f == 0)
        return QString::number(whole) + u"″"_s;
    const long long divisor = std::gcd(f, 16LL);
    const QString fraction
        = QString::number(f / divisor) + u'/' + QString::number(16 / divisor) + u"″"_s;
    return whole == 0 ? fraction : QString::number(whole) + u' ' + fraction;
}

QString sheetLength(double inches)
{
    if (!ShopUnits::current().metric)
        return inch16(inches);
    return QString::number(std::llround(inches * 25.4)) + u" mm"_s;
}

namespace {

// A figure written as the reader's language writes it ("2,29" in Portuguese).
QString readersNumber(double value, int decimals, const AppLocalizations &l10n)
{
    return QLocale(l10n.languageCode() + u'_' + l10n.countryCode()).toString(value, 'f', decimals);
}

} // namespace

QString sheetArea(double squareInches, const AppLocalizations &l10n)
{
    // 3544 square inches reads 24.61 in square feet or 2.29 in square metres.
    if (!ShopUnits::current().metric)
        return texts::cspAreaSquareFeet(l10n, readersNumber(squareInches / 144, 2, l10n));
    return texts::cspAreaSquareMetres(l10n, readersNumber(squareInches * 0.0254 * 0.0254, 2, l10n));
}

QString sheetRun(double inches, const AppLocalizations &l10n)
{
    // 236 inches reads 19.7 in feet or 6.0 in metres.
    if (!ShopUnits::current().metric)
        return texts::cspRunLinearFeet(l10n, readersNumber(inches / 12, 1, l10n));
    return texts::cspRunMetres(l10n, readersNumber(inches * 0.0254, 1, l10n));
}

// The painter is held by reference and must outlive the pen.
SheetDrawingPen::SheetDrawingPen(QPainter &painter, QPointF origin, QFont regular, QFont bold)
    : _painter(painter)
    , _origin(origin)
    , _regular(std::move(regular))
    , _bold(std::move(bold))
{ }

QPointF SheetDrawingPen::at(double x, double y) const
{
    return _origin + QPointF(x, y);
}

void SheetDrawingPen::line(
    double x1, double y1, double x2, double y2, double width, const SheetStroke &stroke) const
{
    _painter.save();
    _painter.setPen(penOf(stroke.color, width, stroke.dash));
    _painter.drawLine(at(x1, y1), at(x2, y2));
    _painter.restore();
}

void SheetDrawingPen::rect(
    double x, double y, double w, double h, const SheetRectStyle &style) const
{
    const QRectF box(at(x, y), QSizeF(w, h));
    _painter.save();
    // The fill goes first because the outline straddles the edge, and a later fill would cover its
    // inner half.
    if (style.fill)
        _painter.fillRect(box, *style.fill);
    if (style.stroke) {
        _painter.setPen(penOf(*style.stroke, style.width, style.dash));
        _painter.setBrush(Qt::NoBrush);
        _painter.drawRect(box);
    }
    _painter.restore();
}

void SheetDrawingPen::circle(
    double x, double y, double r, std::optional<QColor> fill, std::optional<QColor> stroke) const
{
    _painter.save();
    _painter.setRenderHint(QPainter::Antialiasing);
    // An explicit empty pen or brush replaces whatever the painter already had, which would
    // otherwise show.
    _painter.setPen(stroke ? penOf(*stroke, 0.6, {}) : QPen(Qt::NoPen));
    _painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    _painter.drawEllipse(at(x, y), r, r);
    _painter.restore();
}

void SheetDrawingPen::text(
    const QString &text, double x, double y, const SheetTextStyle &style) const
{
    if (text.isEmpty())
        return;
    QFont font = style.strong ? _bold : _regular;
    font.setPointSizeF(style.size);
    // Measured for the painter's own device, as another resolution could give another width.
    const double w = QFontMetricsF(font, _painter.device()).horizontalAdvance(text);
    // For text 40 wide at x = 100, alignments -1, 0 and 1 start it at 100, 80 and 60.
    const double x0 = x - (style.align + 1) * w / 2;
    _painter.save();
    // Painted before the text so as to lie under it. At size 7.5 it reaches 4.65 above and below
    // y, and 1.5 past each end.
    if (style.ground)
        _painter.fillRect(
            QRectF(at(x0 - 1.5, y - 0.62 * style.size), QSizeF(w + 3, 1.24 * style.size)),
            *style.ground);
    _painter.setFont(font);
    _painter.setPen(style.color);
    // drawText takes the baseline, so it is set below y, by 2.7 at size 7.5, to centre the letters
    // on y.
    _painter.drawText(at(x0, y + 0.36 * style.size), text);
    _painter.restore();
}

// The label comes last so that its ground interrupts the line; an empty label leaves the line
// whole. Ticks keep one slant and the label stays horizontal whichever way the line runs.
void SheetDrawingPen::dim(double x1, double y1, double x2, double y2, const QString &label) const
{
    line(x1, y1, x2, y2, 0.4);
    for (const QPointF end : { QPointF(x1, y1), QPointF(x2, y2) })
        line(end.x() - 2.5, end.y() + 2.5, end.x() + 2.5, end.y() - 2.5, 0.8);
    text(label, (x1 + x2) / 2, (y1 + y2) / 2, { .ground = sheetink::white });
}

// The callback runs when the block is painted, after this returns, so anything it captures by
// reference must live until then.
pdf::BlockPtr sheetDrawing(double width, double height, SheetPaint paint)
{
    return std::make_shared<SheetDrawingBlock>(width, height, std::move(paint));
}

} // namespace layout
