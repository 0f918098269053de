/*
 * Checks DxfWriter in two ways: by the exact group pairs in the finished text, and by what ezdxf
 * makes of the same text through readDxf. groupsOf cuts the text into pairs; entitiesOf and after
 * then pick out the drawn entities or the values of one header variable. Values are compared as
 * strings and in order, so a changed number format or a moved group fails a test even where a
 * reader would accept it.
 */
#include "features/layout/shop/dxf_writer.h"

#include "dxf_reading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

using Group = std::pair<int, QString>;

// A DXF text alternates a line with a group code and a line with its value, so "  0\nSECTION\n"
// gives (0, "SECTION"). The final newline leaves one empty string without a partner, which the i +
// 1 bound drops. Values are kept untrimmed, so stray blanks in them show.
QList<Group> groupsOf(const QString &dxf)
{
    const QStringList lines = dxf.split(u'\n');
    QList<Group> groups;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        groups.append({ lines[i].trimmed().toInt(), lines[i + 1] });
    return groups;
}

// The groups of the ENTITIES section.
QList<Group> entitiesOf(const QString &dxf)
{
    const QList<Group> groups = groupsOf(dxf);
    const qsizetype start = groups.indexOf(Group { 2, u"ENTITIES"_s });
    // After the section's name come size - start - 1 groups; two fewer leaves out the closing
    // ENDSEC and EOF. This holds only while ENTITIES is the last section. With 20 groups and the
    // name at 17, the length is 0: an empty section.
    return groups.mid(start + 1, groups.size() - start - 3);
}

// A header variable is named by a group 9 and its values follow: two for a point, one for a plain
// setting. If the name is missing, indexOf gives -1 and the file's first groups come back, which
// fail the comparison.
QList<Group> after(const QList<Group> &groups, const QString &variable, int count)
{
    const qsizetype at = groups.indexOf(Group { 9, variable });
    return groups.mid(at + 1, count);
}

TEST(DxfWriter, AnEmptyDrawing)
{
    const QString dxf = DxfWriter().finish();
    EXPECT_TRUE(dxf.endsWith(u"  0\nEOF\n"_s));
    EXPECT_TRUE(dxf.startsWith(u"  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"_s));
    const QList<Group> groups = groupsOf(dxf);
    // Without points the extents are an empty rectangle at the origin, and the margin of 12 on all
    // sides makes it -12 to 12.
    EXPECT_EQ(after(groups, u"$EXTMIN"_s, 2), QList<Group>({ { 10, u"-12"_s }, { 20, u"-12"_s } }));
    EXPECT_EQ(after(groups, u"$EXTMAX"_s, 2), QList<Group>({ { 10, u"12"_s }, { 20, u"12"_s } }));
    EXPECT_TRUE(entitiesOf(dxf).isEmpty());

    const DxfReading reading = readDxf(dxf);
    ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.version, u"AC1009"_s);
    EXPECT_EQ(reading.auditErrors, 0);
    for (const QString &layer : { u"0"_s, u"WALLS"_s, u"CABINETS"_s, u"APPLIANCES"_s, u"OPENINGS"_s,
             u"ISLANDS"_s, u"TEXT"_s, u"DIMENSIONS"_s })
        EXPECT_TRUE(reading.layers.contains(layer, Qt::CaseInsensitive)) << layer.toStdString();
}

TEST(DxfWriter, ExtentsFollowRecordedPointsOnly)
{
    DxfWriter writer;
    // A polyline without points must not record one, or the extents would no longer be the default
    // rectangle.
    writer.poly(u"CABINETS"_s, {});
    EXPECT_EQ(writer.extents(), QRectF());
    writer.line(u"WALLS"_s, { 0, 0 }, { 10, 5 });
    EXPECT_EQ(writer.extents(), QRectF(0, 0, 10, 5));
    // The margin goes into the header only, not into extents(): 10 + 12 = 22 and 5 + 12 = 17.
    const QList<Group> groups = groupsOf(writer.finish());
    EXPECT_EQ(after(groups, u"$EXTMAX"_s, 2), QList<Group>({ { 10, u"22"_s }, { 20, u"17"_s } }));
    EXPECT_EQ(after(groups, u"$EXTMIN"_s, 2), QList<Group>({ { 10, u"-12"_s }, { 20, u"-12"_s } }));
}

TEST(DxfWriter, TextGroups)
{
    DxfWriter blank;
    // A text of blanks is neither drawn nor recorded, so its place at (5, 5) leaves the extents
    // alone.
    blank.text(u"TEXT"_s, { 5, 5 }, u"  "_s, 3);
    EXPECT_TRUE(entitiesOf(blank.finish()).isEmpty());
    EXPECT_EQ(blank.extents(), QRectF());

    DxfWriter plain;
    // With false as the last argument the text starts at its point: the six groups below are all
    // there is, without alignment groups and without a 50 for the zero angle.
    plain.text(u"TEXT"_s, { 1, 2 }, u"Sink"_s, 3, 0, false);
    EXPECT_EQ(entitiesOf(plain.finish()),
        QList<Group>({ { 0, u"TEXT"_s }, { 8, u"TEXT"_s }, { 10, u"1"_s }, { 20, u"2"_s },
            { 40, u"3"_s }, { 1, u"Sink"_s } }));
    DxfWriter turned;
    turned.text(u"TEXT"_s, { 1, 2 }, u"Sink"_s, 3, 90);
    const QList<Group> groups = entitiesOf(turned.finish());
    // The first six groups are those of the plain text. Then come the angle, 72 = 1 for centred,
    // the alignment point in 11 and 21, and 73 = 2 for the middle of the height. Readers place an
    // aligned text by that second point.
    EXPECT_EQ(groups.mid(6),
        QList<Group>(
            { { 50, u"90"_s }, { 72, u"1"_s }, { 11, u"1"_s }, { 21, u"2"_s }, { 73, u"2"_s } }));
}

TEST(DxfWriter, Dimensions)
{
    // Uses a new writer for each dimension, so the counts and positions below belong to that one
    // alone.
    const auto dimension
        = [](QPointF a, QPointF b, const QString &label, std::optional<QPointF> side = {}) {
              DxfWriter writer;
              writer.dim(a, b, label, side);
              return entitiesOf(writer.finish());
          };
    EXPECT_TRUE(dimension({ 3, 3 }, { 3, 3 }, u"0"_s).isEmpty());
    // On a length of 10, six characters are too many and five fit. A label that does not fit is
    // left out, while the line and its two ticks stay.
    const QList<Group> tooLong = dimension({ 0, 0 }, { 10, 0 }, u"123456"_s);
    EXPECT_EQ(tooLong.count(Group { 0, u"LINE"_s }), 3);
    EXPECT_EQ(tooLong.count(Group { 0, u"TEXT"_s }), 0);
    const QList<Group> fits = dimension({ 0, 0 }, { 10, 0 }, u"12345"_s);
    EXPECT_EQ(fits.count(Group { 0, u"TEXT"_s }), 1);

    // Right to left still reads left to right, above the line; downwards reads at 90 degrees.
    const QList<Group> leftward = dimension({ 20, 0 }, { 0, 0 }, u"20"_s);
    const qsizetype text = leftward.indexOf(Group { 0, u"TEXT"_s });
    // Two groups on from the TEXT start, past the layer, is the position: halfway along at (20 +
    // 0) / 2 = 10, and 2 above the line.
    EXPECT_EQ(leftward.mid(text + 2, 2), QList<Group>({ { 10, u"10"_s }, { 20, u"2"_s } }));
    EXPECT_FALSE(leftward.mid(text).contains(Group { 50, u"180"_s }));
    EXPECT_EQ(leftward.mid(text).indexOf(Group { 50, u"0"_s }), -1);
    // A side given by the caller overrides the usual one: (0, -1) moves the label from y = 2 to y
    // = -2.
    const QList<Group> below = dimension({ 20, 0 }, { 0, 0 }, u"20"_s, QPointF(0, -1));
    EXPECT_EQ(
        below.mid(below.indexOf(Group { 0, u"TEXT"_s }) + 3, 1), QList<Group>({ { 20, u"-2"_s } }));
    const QList<Group> down = dimension({ 0, 20 }, { 0, 0 }, u"20"_s);
    EXPECT_TRUE(down.contains(Group { 50, u"90"_s }));
}

// The first point is the centre, the other two are the ends, at 90 and 0 degrees. DXF arcs run
// counterclockwise from group 50 to 51, so the ends must be swapped to 0 and 90; written as given
// they would sweep 270 degrees.
TEST(DxfWriter, QuarterArcsTakeTheShorterWay)
{
    DxfWriter writer;
    writer.quarter({ 0, 0 }, { 0, 30 }, { 30, 0 });
    const QList<Group> groups = entitiesOf(writer.finish());
    EXPECT_EQ(groups.mid(1, 1), QList<Group>({ { 8, u"OPENINGS"_s } }));
    // Skips the type, the layer and the two centre coordinates, leaving the radius and the angles.
    EXPECT_EQ(groups.mid(4), QList<Group>({ { 40, u"30"_s }, { 50, u"0"_s }, { 51, u"90"_s } }));
}

TEST(DxfWriter, NumbersAndFoldedTexts)
{
    // Numbers have at most four decimals and no trailing zeros. What rounds to zero loses its
    // minus sign, as -0.00004 does. 0.03125 lies exactly between two results and goes away from
    // zero on both sides, where rounding half to even would give 0.0312.
    for (const auto &[value, text] : std::vector<std::pair<double, QString>> { { 2.5, u"2.5"_s },
             { -12, u"-12"_s }, { 100, u"100"_s }, { 10.5, u"10.5"_s }, { -0.0, u"0"_s },
             { -0.00004, u"0"_s }, { 0.03125, u"0.0313"_s }, { -0.03125, u"-0.0313"_s },
             { 1234.56789, u"1234.5679"_s }, { 0.99996, u"1"_s } })
        EXPECT_EQ(DxfWriter::real(value), text) << value;
    // A fraction brings its own blank, so that 5½ becomes "5 1/2" and not "51/2". Characters
    // without a plain form turn into one question mark each, even the emoji, which takes two
    // QChars.
    for (const auto &[text, folded] :
        std::vector<std::pair<QString, QString>> { { u"10′ 5½″"_s, u"10' 5 1/2\""_s },
            { u"Fogão · Lava-louças"_s, u"Fogao - Lava-loucas"_s }, { u"ß×\t😀"_s, u"????"_s },
            { u"a–b—c"_s, u"a-b-c"_s }, { u"¼¾⅛⅜⅝⅞"_s, u" 1/4 3/4 1/8 3/8 5/8 7/8"_s } })
        EXPECT_EQ(DxfWriter::ascii(text), folded) << text.toStdString();
}

TEST(DxfWriter, MillimetreHeader)
{
    const QList<Group> groups = groupsOf(DxfWriter(DxfWriter::layoutLayers(), true).finish());
    // In DXF these stand for millimetres, metric measurement and decimal units, in that order.
    EXPECT_EQ(after(groups, u"$INSUNITS"_s, 1), QList<Group>({ { 70, u"4"_s } }));
    EXPECT_EQ(after(groups, u"$MEASUREMENT"_s, 1), QList<Group>({ { 70, u"1"_s } }));
    EXPECT_EQ(after(groups, u"$LUNITS"_s, 1), QList<Group>({ { 70, u"2"_s } }));
}

TEST(DxfWriter, EzdxfReadsEveryKindOfEntity)
{
    DxfWriter writer;
    writer.line(u"WALLS"_s, { 0, 0 }, { 120, 0 });
    writer.line(u"WALLS"_s, { 120, 0 }, { 120, 96 }, true);
    writer.poly(u"CABINETS"_s, { { 0, 0 }, { 24, 0 }, { 24, 24 }, { 0, 24 } });
    writer.quarter({ 60, 0 }, { 60, 30 }, { 90, 0 });
    writer.dim({ 0, -10 }, { 120, -10 }, u"10′ 0″"_s, QPointF(0, -1));
    writer.text(u"TEXT"_s, { 12, 12 }, u"Pia · B24"_s, 3);
    const DxfReading reading = readDxf(writer.finish());
    ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.auditErrors, 0);
    EXPECT_EQ(reading.count(u"WALLS"_s, u"LINE"_s), 2);
    EXPECT_EQ(reading.count(u"CABINETS"_s, u"POLYLINE"_s), 1);
    EXPECT_EQ(reading.count(u"OPENINGS"_s, u"ARC"_s), 1);
    EXPECT_EQ(reading.count(u"DIMENSIONS"_s, u"LINE"_s), 3);
    // Texts come in drawing order, so the dimension's label stands before the sink's.
    EXPECT_EQ(reading.texts, QStringList({ u"10' 0\""_s, u"Pia - B24"_s }));
    // The ticks reach 1.06 beyond the dimension's ends, its label 2 below its line.
    const double tick = 1.0606601717798212;
    // The tolerance covers the four decimals written to the file. The left end is the tick beyond
    // x = 0. The lowest point is the label at -10 - 2 = -12, below the ticks at about -11.06, so
    // the header says -24.
    EXPECT_NEAR(reading.extMin[0].toDouble(), -12 - tick, 1e-4);
    EXPECT_NEAR(reading.extMin[1].toDouble(), -12 - 12, 1e-4);
    EXPECT_NEAR(reading.extMax[0].toDouble(), 120 + tick + 12, 1e-4);
    EXPECT_NEAR(reading.extMax[1].toDouble(), 96 + 12, 1e-4);
}

} // namespace
} // namespace layout::testing_support
