#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

using DxfLayers = QList<std::pair<QString, int>>; // layer name and colour number, in order

// An ASCII DXF drawing of release 12, built in memory entity by entity. It writes the
// coordinates it is given, in the caller's units, flat (every elevation 0, left out as readers
// take it); its texts are folded to printable ASCII.
class DxfWriter {
public:
    static DxfLayers layoutLayers();

    // `mm` declares millimetres in the header, else inches. `scale` multiplies every coordinate,
    // text height and radius as it is written (25.4 writes a drawing made in inches in
    // millimetres); the caller, and `extents`, keep to the units it draws in.
    explicit DxfWriter(DxfLayers layers = layoutLayers(), bool mm = false, double scale = 1);

    void line(const QString &layer, QPointF a, QPointF b, bool dashed = false);
    // A door swing on OPENINGS: the shorter arc round c from the direction of p to that of q.
    void quarter(QPointF c, QPointF p, QPointF q);
    // A dimension line with a tick at each end and its label, on DIMENSIONS; `side` tells on
    // which side of the line the label goes.
    void dim(
        QPointF a, QPointF b, const QString &label, std::optional<QPointF> side = std::nullopt);
    void text(const QString &layer, QPointF p, const QString &text, double height, double angle = 0,
        bool centered = true);
    // A closed polyline through the points.
    void poly(const QString &layer, const QList<QPointF> &points, bool dashed = false);

    // What has been drawn so far; the zero rectangle while nothing has.
    [[nodiscard]] QRectF extents() const;
    // The whole file; called once, when the drawing is complete.
    [[nodiscard]] QString finish() const;

    // A text folded to printable ASCII, as the drawing carries it.
    static QString ascii(const QString &text);
    // A real as the drawing writes it: rounded half away from zero to four decimals, without the
    // trailing zeros (nor a point left bare, nor the sign of a zero).
    static QString real(double value);

private:
    void pair(int code, const QString &value);
    void pair(int code, double value);
    void pairInt(int code, int value);
    void point(int code, QPointF p);
    void xy(int code, QPointF p);
    void entity(const QString &type, const QString &layer, bool dashed = false);

    DxfLayers _layers;
    bool _mm = false;
    double _scale = 1;
    QString _body;
    std::optional<QPointF> _least;
    std::optional<QPointF> _greatest;
};

} // namespace layout
