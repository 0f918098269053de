#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <limits>
#include <optional>

class QPainter;
class TvColors;

namespace layout {

// A laid-out block of drawing text: its lines, its size and how to paint it.
class InkText {
public:
    InkText(QFont font, QColor color, QStringList lines, bool centred);

    [[nodiscard]] double width() const { return _size.width(); }
    [[nodiscard]] double height() const { return _size.height(); }
    [[nodiscard]] QSizeF size() const { return _size; }
    [[nodiscard]] const QStringList &lines() const { return _lines; }
    [[nodiscard]] const QColor &color() const { return _color; }
    // Paints the block with its top-left corner at the point.
    void paint(QPainter &painter, QPointF topLeft) const;

private:
    QFont _font;
    QColor _color;
    QStringList _lines;
    QList<double> _lineWidths;
    double _lineHeight = 0;
    bool _centred = false;
    QSizeF _size;
};

struct InkTextOptions {
    bool callout = true;
    std::optional<QColor> color {};
    double maxWidth = std::numeric_limits<double>::infinity();
    double size = 12;
};

// The pens, fills, text and drawing primitives of every 2D kitchen drawing, over one palette.
class DrawingInk {
public:
    explicit DrawingInk(const TvColors &palette);

    [[nodiscard]] const TvColors &palette() const { return *_palette; }
    [[nodiscard]] QColor color(QStringView key) const;
    [[nodiscard]] bool sharesPalette(const DrawingInk &other) const
    {
        return _palette == other._palette;
    }

    [[nodiscard]] QPen stroke(double width, std::optional<QColor> color = std::nullopt) const;
    [[nodiscard]] InkText text(const QString &text, const InkTextOptions &options = {}) const;

    void dimension(QPainter &painter, QPointF from, QPointF to, const QString &label,
        bool textAbove = true) const;
    QRectF tag(QPainter &painter, const QString &text, QPointF centre,
        std::optional<QColor> fillColor = std::nullopt,
        double maxWidth = std::numeric_limits<double>::infinity()) const;
    // The size of the frame `tag` draws around the text.
    [[nodiscard]] QSizeF tagSize(
        const QString &text, double maxWidth = std::numeric_limits<double>::infinity()) const;
    [[nodiscard]] bool codeFits(const QString &code, double width, double height) const;
    void noteMarker(QPainter &painter, QPointF centre, int number) const;
    [[nodiscard]] static QColor onFill(const QColor &fill);
    static void dashedLine(
        QPainter &painter, QPointF from, QPointF to, const QPen &pen, double dash);
    static void dashedRect(QPainter &painter, const QRectF &rect, const QPen &pen, double dash = 4);

    // Fills a polygon or rectangle without an outline.
    static void fillPolygon(QPainter &painter, const QList<QPointF> &points, const QColor &color);
    static void fillRect(QPainter &painter, const QRectF &rect, const QColor &color);
    static void strokePolygon(QPainter &painter, const QList<QPointF> &points, const QPen &pen);
    static void strokeLine(QPainter &painter, QPointF from, QPointF to, const QPen &pen);

private:
    const TvColors *_palette;
};

// The font of drawing texts at a size, in the face nearest the drawing weight.
QFont drawingFont(double size, bool callout);

} // namespace layout
