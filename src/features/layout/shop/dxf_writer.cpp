/*
 * Builds a DXF file as text in two parts: drawing calls append entities to _body at once, and
 * finish later writes the header and tables and puts them in front. Coordinates reach _body
 * through point, which widens the running extents in the caller's units before xy applies _scale.
 * The header needs those extents, so finish comes after the last drawing call. Text passes through
 * ascii and real numbers through real, which keeps each value on a single line of printable
 * characters.
 */
#include "features/layout/shop/dxf_writer.h"

#include "features/layout/shop/four_decimals.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Three quarters of the square root of two. The vector it multiplies in dim is itself the square
// root of two long, so each half of a tick is 1.5 units.
constexpr double kTickFactor = 1.0606601717798212;
constexpr double kLabelHeight = 2.5;
// The width dim assumes for one character: 1.75 units, so a four-character label needs a line at
// least 7 long.
constexpr double kCharWidth = 2.5 * 0.7;
constexpr double kExtentMargin = 12;

QString groupCode(int code)
{
    return QString::number(code).rightJustified(3, u' ');
}

// One group: its code right-aligned in three columns, then its value, each on a line of its own.
// Readers take bare line feeds as they take CR LF, at half the cost per line.
void appendGroup(QString &out, int code, const QString &value)
{
    out += groupCode(code);
    out += u'\n';
    out += value;
    out += u'\n';
}

// A group list: the header and tables are written into one, in front of the entities.
class Groups {
public:
    void add(int code, const QString &value) { appendGroup(text, code, value); }
    void add(int code, double value) { add(code, DxfWriter::real(value)); }
    void addInt(int code, int value) { add(code, QString::number(value)); }

    QString text;
};

double dxfDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Brings an angle into one turn from 0. std::fmod keeps the sign of its dividend, so -90 stays -90
// and needs the 360 added to become 270.
double reduced(double angle)
{
    const double r = std::fmod(angle, 360.0);
    return r < 0 ? r + 360 : r;
}

// The two strings are matched by position, so a letter added to one needs its counterpart at the
// same index in the other. Fractions carry a leading space so that 24½ reads 24 1/2 and not 241/2.
QString foldedCodePoint(char32_t c)
{
    static const QString accented = u"ÁÀÂÃÄÇÉÈÊËÍÌÎÏÑÓÒÔÕÖÚÙÛÜáàâãäçéèêëíìîïñóòôõöúùûü"_s;
    static const QString plain = u"AAAAACEEEEIIIINOOOOOUUUUaaaaaceeeeiiiinooooouuuu"_s;
    switch (c) {
    case U'″':
        return u"\""_s;
    case U'′':
        return u"'"_s;
    case U'–':
    case U'—':
    case U'·':
        return u"-"_s;
    case U'½':
        return u" 1/2"_s;
    case U'¼':
        return u" 1/4"_s;
    case U'¾':
        return u" 3/4"_s;
    case U'⅛':
        return u" 1/8"_s;
    case U'⅜':
        return u" 3/8"_s;
    case U'⅝':
        return u" 5/8"_s;
    case U'⅞':
        return u" 7/8"_s;
    default:
        break;
    }
    // Beyond this range the cast to char16_t would drop the upper bits and could match an
    // unrelated letter.
    if (c < 0x10000) {
        const qsizetype index = accented.indexOf(QChar(char16_t(c)));
        if (index >= 0)
            return plain.mid(index, 1);
    }
    // Control characters go too: a line feed inside a value would shift every group after it.
    if (c < 32 || c > 126)
        return u"?"_s;
    return QString(QChar(char16_t(c)));
}

// Writes the opening group of each entry itself; the callback adds only the groups that follow it.
void writeTable(
    Groups &groups, const QString &name, int count, const std::function<void(Groups &, int)> &entry)
{
    groups.add(0, u"TABLE"_s);
    groups.add(2, name);
    groups.addInt(70, count);
    for (int i = 0; i < count; ++i) {
        groups.add(0, name);
        entry(groups, i);
    }
    groups.add(0, u"ENDTAB"_s);
}

} // namespace

// quarter and dim name OPENINGS and DIMENSIONS themselves, so a list passed to the constructor
// instead of this one needs both for them to appear in the layer table.
DxfLayers DxfWriter::layoutLayers()
{
    return { { u"WALLS"_s, 7 }, { u"CABINETS"_s, 5 }, { u"APPLIANCES"_s, 8 }, { u"OPENINGS"_s, 3 },
        { u"ISLANDS"_s, 6 }, { u"TEXT"_s, 7 }, { u"DIMENSIONS"_s, 2 } };
}

DxfWriter::DxfWriter(DxfLayers layers, bool mm, double scale)
    : _layers(std::move(layers))
    , _mm(mm)
    , _scale(scale)
{ }

QString DxfWriter::real(double value)
{
    QString text = fourDecimals(value);
    // The test for a point stops the loop once the point is gone: 10.0000 shrinks to 10 and not to
    // 1.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text == u"-0"_s ? u"0"_s : text;
}

QString DxfWriter::ascii(const QString &text)
{
    QString folded;
    // Going by whole code points turns a surrogate pair into one question mark instead of two.
    for (const char32_t c : QStringView(text).toUcs4())
        folded += foldedCodePoint(c);
    return folded;
}

void DxfWriter::pair(int code, const QString &value)
{
    appendGroup(_body, code, value);
}

void DxfWriter::pair(int code, double value)
{
    pair(code, real(value));
}

void DxfWriter::pairInt(int code, int value)
{
    pair(code, QString::number(value));
}

// Scales and writes without touching the extents; the y code is the x code plus 10.
void DxfWriter::xy(int code, QPointF p)
{
    pair(code, p.x() * _scale);
    pair(code + 10, p.y() * _scale);
}

void DxfWriter::point(int code, QPointF p)
{
    _least = _least ? QPointF(std::min(_least->x(), p.x()), std::min(_least->y(), p.y())) : p;
    _greatest
        = _greatest ? QPointF(std::max(_greatest->x(), p.x()), std::max(_greatest->y(), p.y())) : p;
    xy(code, p);
}

// Opens an entity; the groups written next belong to it. The line type is given only when dashed,
// otherwise the layer's CONTINUOUS applies.
void DxfWriter::entity(const QString &type, const QString &layer, bool dashed)
{
    pair(0, type);
    pair(8, layer);
    if (dashed)
        pair(6, u"DASHED"_s);
}

void DxfWriter::line(const QString &layer, QPointF a, QPointF b, bool dashed)
{
    entity(u"LINE"_s, layer, dashed);
    point(10, a);
    point(11, b);
}

void DxfWriter::quarter(QPointF c, QPointF p, QPointF q)
{
    double alpha = reduced(dxfDegrees(std::atan2(p.y() - c.y(), p.x() - c.x())));
    double beta = reduced(dxfDegrees(std::atan2(q.y() - c.y(), q.x() - c.x())));
    // DXF arcs run counterclockwise from group 50 to group 51. With p at 0 and q at 270 degrees
    // the sweep would be 270, so the ends are swapped and the arc runs from 270 to 0, a quarter
    // turn.
    if (reduced(beta - alpha) > 180)
        std::swap(alpha, beta);
    entity(u"ARC"_s, u"OPENINGS"_s);
    point(10, c);
    pair(40, std::hypot(p.x() - c.x(), p.y() - c.y()) * _scale);
    pair(50, alpha);
    pair(51, beta);
}

void DxfWriter::dim(QPointF a, QPointF b, const QString &label, std::optional<QPointF> side)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Without a length there is no direction to divide out, so nothing is drawn.
    if (length == 0)
        return;
    const QPointF u = (b - a) / length;
    line(u"DIMENSIONS"_s, a, b);
    const QPointF tick = QPointF(u.x() - u.y(), u.x() + u.y()) * kTickFactor;
    for (const QPointF &end : { a, b })
        line(u"DIMENSIONS"_s, end - tick, end + tick);
    // Folded before measuring, since folding can lengthen a label: ½ becomes four characters. A
    // label too long for its line is left out, while the line and ticks stay.
    const QString folded = ascii(label);
    if (length < folded.size() * kCharWidth)
        return;
    double angle = std::atan2(u.y(), u.x());
    // Turns the text by half a turn where needed, so that it never reads upside down: a line drawn
    // from right to left has angle 180 and its label gets 0.
    if (angle > std::numbers::pi / 2)
        angle -= std::numbers::pi;
    if (angle <= -std::numbers::pi / 2)
        angle += std::numbers::pi;
    // Points to the upper side of the text as it is read; `side` only flips it when the two point
    // opposite ways.
    QPointF normal(-std::sin(angle), std::cos(angle));
    if (side && QPointF::dotProduct(normal, *side) < 0)
        normal = -normal;
    text(u"DIMENSIONS"_s, (a + b) / 2 + normal * 2, folded, kLabelHeight, dxfDegrees(angle));
}

void DxfWriter::text(const QString &layer, QPointF p, const QString &text, double height,
    double angle, bool centered)
{
    const QString folded = ascii(text);
    if (folded.trimmed().isEmpty())
        return;
    entity(u"TEXT"_s, layer);
    point(10, p);
    pair(40, height * _scale);
    pair(1, folded);
    if (angle != 0)
        pair(50, angle);
    // Centre and middle alignment make the second point, group 11, the one that places the text.
    if (centered) {
        pairInt(72, 1);
        point(11, p);
        pairInt(73, 2);
    }
}

void DxfWriter::poly(const QString &layer, const QList<QPointF> &points, bool dashed)
{
    entity(u"POLYLINE"_s, layer, dashed);
    pairInt(66, 1);
    // The polyline's own point is a placeholder, written with xy so that the origin does not
    // stretch the extents.
    xy(10, QPointF(0, 0));
    // Flag 1 closes the outline, so callers need not repeat the first point at the end.
    pairInt(70, 1);
    for (const QPointF &p : points) {
        entity(u"VERTEX"_s, layer);
        point(10, p);
    }
    entity(u"SEQEND"_s, layer);
}

QRectF DxfWriter::extents() const
{
    // point sets both corners together, so testing one is enough.
    if (!_least)
        return QRectF();
    return QRectF(*_least, *_greatest);
}

QString DxfWriter::finish() const
{
    // The margin is added before scaling, so 12 units become 304.8 at a scale of 25.4. An empty
    // drawing gets a box of 12 units each way round the origin.
    const QPointF least
        = (_least.value_or(QPointF(0, 0)) - QPointF(kExtentMargin, kExtentMargin)) * _scale;
    const QPointF greatest
        = (_greatest.value_or(QPointF(0, 0)) + QPointF(kExtentMargin, kExtentMargin)) * _scale;
    Groups g;
    g.add(0, u"SECTION"_s);
    g.add(2, u"HEADER"_s);
    g.add(9, u"$ACADVER"_s);
    g.add(1, u"AC1009"_s);
    g.add(9, u"$DWGCODEPAGE"_s);
    g.add(3, u"ANSI_1252"_s);
    g.add(9, u"$INSUNITS"_s);
    g.addInt(70, _mm ? 4 : 1);
    g.add(9, u"$MEASUREMENT"_s);
    g.addInt(70, _mm ? 1 : 0);
    g.add(9, u"$LUNITS"_s);
    g.addInt(70, _mm ? 2 : 4);
    g.add(9, u"$INSBASE"_s);
    for (const int code : { 10, 20, 30 })
        g.add(code, 0.0);
    g.add(9, u"$EXTMIN"_s);
    g.add(10, least.x());
    g.add(20, least.y());
    g.add(30, 0.0);
    g.add(9, u"$EXTMAX"_s);
    g.add(10, greatest.x());
    g.add(20, greatest.y());
    g.add(30, 0.0);
    g.add(0, u"ENDSEC"_s);
    g.add(0, u"SECTION"_s);
    g.add(2, u"TABLES"_s);
    writeTable(g, u"LTYPE"_s, 2, [](Groups &t, int i) {
        const bool dashed = i == 1;
        t.add(2, dashed ? u"DASHED"_s : u"CONTINUOUS"_s);
        t.addInt(70, 0);
        t.add(3, dashed ? u"Dashed __ __ __"_s : u"Solid line"_s);
        t.addInt(72, 65);
        t.addInt(73, dashed ? 2 : 0);
        // The pattern's total length: a dash of 2 and a gap of 1, the gap written as a negative
        // number.
        t.add(40, dashed ? 3.0 : 0.0);
        if (dashed) {
            t.add(49, 2.0);
            t.add(49, -1.0);
        }
    });
    // Layer 0 is put ahead of the caller's layers, so a list passed in need not name it.
    DxfLayers layers { { u"0"_s, 7 } };
    layers.append(_layers);
    writeTable(g, u"LAYER"_s, int(layers.size()), [&](Groups &t, int i) {
        t.add(2, layers[i].first);
        t.addInt(70, 0);
        t.addInt(62, layers[i].second);
        t.add(6, u"CONTINUOUS"_s);
    });
    writeTable(g, u"STYLE"_s, 1, [](Groups &t, int) {
        t.add(2, u"STANDARD"_s);
        t.addInt(70, 0);
        t.add(40, 0.0);
        t.add(41, 1.0);
        t.add(50, 0.0);
        t.addInt(71, 0);
        t.add(42, 2.5);
        t.add(3, u"txt"_s);
        t.add(4, QString());
    });
    g.add(0, u"ENDSEC"_s);
    g.add(0, u"SECTION"_s);
    g.add(2, u"ENTITIES"_s);
    QString file = g.text + _body;
    appendGroup(file, 0, u"ENDSEC"_s);
    appendGroup(file, 0, u"EOF"_s);
    return file;
}

} // namespace layout
