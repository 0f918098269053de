/*
 * Builds a small TrueType font from a larger one. The wanted glyphs are renumbered from 0, their
 * outlines are copied without hinting programs, and composites are pointed at the new numbers of
 * their components, which join the list as they are found. The metrics and offsets are rebuilt in
 * step with that list, and the six tables are then packed into one file with fresh checksums.
 * Source tables that fail the size checks give an empty program.
 */
#include "core/pdf/pdf_font_subset.h"

#include "core/pdf/pdf_font_tables.h"

#include <QCryptographicHash>
#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace pdf {

namespace {

constexpr int kGlyphHeader = 10;

// Flags of a composite glyph's component.
constexpr quint16 kArgsAreWords = 0x0001;
constexpr quint16 kHasScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHasXYScale = 0x0040;
constexpr quint16 kHasTwoByTwo = 0x0080;
constexpr quint16 kHasInstructions = 0x0100;

// Overwrites two bytes in place without a bounds check: the caller must know that at + 2 lies
// within the data.
void put16(QByteArray &data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

void append16(QByteArray &data, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    data.append(bytes, 2);
}

void append32(QByteArray &data, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    data.append(bytes, 4);
}

quint32 checksum(const QByteArray &table)
{
    QByteArray padded = table;
    // The sum is taken over whole 32-bit words, so a table of 10 bytes is summed as 12, the last
    // two zero.
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += fonttable::unsigned32(padded, i);
    return sum;
}

// Where each source glyph's outline lies in glyf; one more entry than glyphs.
QList<quint32> glyphOffsets(const QByteArray &loca, bool longOffsets, int glyphCount)
{
    QList<quint32> offsets;
    const qsizetype entry = longOffsets ? 4 : 2;
    if (loca.size() < entry * (glyphCount + 1))
        return {};
    offsets.reserve(glyphCount + 1);
    // The short format stores half of each offset, so an entry of 150 means byte 300. The extra
    // last entry gives the end of the last glyph.
    for (int i = 0; i <= glyphCount; ++i)
        offsets.append(longOffsets ? fonttable::unsigned32(loca, i * 4)
                                   : quint32(fonttable::unsigned16(loca, i * 2)) * 2);
    return offsets;
}

// Where each component of a composite outline starts, and where the last one ends; none for a
// simple outline.
struct ComponentStarts {
    QList<qsizetype> starts;
    qsizetype end = kGlyphHeader;
};

ComponentStarts componentStartsOf(const QByteArray &outline)
{
    ComponentStarts found;
    if (outline.size() < kGlyphHeader || qint16(fonttable::unsigned16(outline, 0)) >= 0)
        return found;
    qsizetype at = kGlyphHeader;
    quint16 flags = kMoreComponents;
    while ((flags & kMoreComponents) && at + 4 <= outline.size()) {
        found.starts.append(at);
        flags = fonttable::unsigned16(outline, at);
        // A component is its flags and glyph number (4 bytes), two arguments as words or bytes,
        // then an optional scale. With word arguments and a single scale it takes 4 + 4 + 2 = 10
        // bytes, so after a first one at 10 the next starts at 20. In a truncated outline the end
        // can pass the data, which callers that cut there must check.
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHasScale)
            at += 2;
        else if (flags & kHasXYScale)
            at += 4;
        else if (flags & kHasTwoByTwo)
            at += 8;
    }
    found.end = at;
    return found;
}

// The component glyph numbers of a composite outline, with where each is written.
QList<std::pair<qsizetype, quint16>> components(const QByteArray &outline)
{
    QList<std::pair<qsizetype, quint16>> found;
    for (const qsizetype start : componentStartsOf(outline).starts)
        found.append({ start + 2, fonttable::unsigned16(outline, start + 2) });
    return found;
}

// The outline without its hinting program: the subset carries none of the tables a program
// works with, and a reader draws the outlines unhinted at a document's sizes anyway.
QByteArray withoutInstructions(const QByteArray &outline)
{
    if (outline.size() < kGlyphHeader)
        return outline;
    const qint16 contours = qint16(fonttable::unsigned16(outline, 0));
    if (contours >= 0) {
        // The program's length follows one 16-bit end point per contour: with 2 contours it is at
        // 10 + 4 = 14 and the program starts at 16. The length field stays, set to 0, because the
        // flags and coordinates are read from just after it.
        const qsizetype lengthAt = kGlyphHeader + 2 * qsizetype(contours);
        if (lengthAt + 2 > outline.size())
            return outline;
        const qsizetype length = fonttable::unsigned16(outline, lengthAt);
        if (length == 0 || lengthAt + 2 + length > outline.size())
            return outline;
        QByteArray stripped = outline.left(lengthAt + 2);
        put16(stripped, lengthAt, 0);
        stripped.append(outline.mid(lengthAt + 2 + length));
        return stripped;
    }
    // A composite's program follows its last component, when that one says so.
    const ComponentStarts parts = componentStartsOf(outline);
    if (parts.starts.isEmpty() || parts.end > outline.size())
        return outline;
    const quint16 flags = fonttable::unsigned16(outline, parts.starts.last());
    if (!(flags & kHasInstructions))
        return outline;
    QByteArray stripped = outline.left(parts.end);
    // The flag has to go with the program, or a reader would look for instructions past the end of
    // the outline.
    put16(stripped, parts.starts.last(), quint16(flags & ~kHasInstructions));
    return stripped;
}

QByteArray sfnt(const QList<std::pair<QByteArray, QByteArray>> &tables)
{
    const auto count = quint16(tables.size());
    quint16 power = 1;
    quint16 log = 0;
    // Finds the largest power of two not above the table count, for the directory's search fields.
    // Six tables give power 4 and log 2, so the fields written are 64, 2 and 96 - 64 = 32.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray out;
    append32(out, 0x00010000);
    append16(out, count);
    append16(out, quint16(power * 16));
    append16(out, log);
    append16(out, quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * quint32(count);
    QByteArray body;
    for (const auto &[tag, data] : tables) {
        out.append(tag);
        append32(out, checksum(data));
        append32(out, offset + quint32(body.size()));
        append32(out, quint32(data.size()));
        body.append(data);
        body.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    }
    out.append(body);
    return out;
}

} // namespace

FontSubset subsetFont(const FontTables &tables, const QList<quint32> &used)
{
    FontSubset subset;
    QByteArray head = tables("head");
    const QByteArray hhea = tables("hhea");
    const QByteArray hmtx = tables("hmtx");
    QByteArray maxp = tables("maxp");
    const QByteArray loca = tables("loca");
    const QByteArray glyf = tables("glyf");
    if (head.size() < fonttable::kHeadSize || hhea.size() < fonttable::kHheaSize || maxp.size() < 6
        || glyf.isEmpty())
        return subset;
    const int glyphCount = fonttable::unsigned16(maxp, fonttable::kMaxpNumGlyphs);
    const int metricCount = fonttable::unsigned16(hhea, fonttable::kHheaNumberOfHMetrics);
    if (metricCount == 0 || hmtx.size() < 4 * metricCount + 2 * (glyphCount - metricCount))
        return subset;
    const QList<quint32> offsets = glyphOffsets(
        loca, fonttable::unsigned16(head, fonttable::kHeadIndexToLocFormat) != 0, glyphCount);
    if (offsets.isEmpty() || offsets.last() > quint32(glyf.size()))
        return subset;
    subset.unitsPerEm = std::max<int>(fonttable::unsigned16(head, fonttable::kHeadUnitsPerEm), 1);

    QHash<quint32, quint16> renumbered;
    // Gives a glyph the next free number, once only; numbers outside the font are ignored. Adding
    // 0 first keeps the missing-character glyph at number 0.
    auto add = [&](quint32 glyph) {
        if (glyph >= quint32(glyphCount) || renumbered.contains(glyph))
            return;
        renumbered.insert(glyph, quint16(subset.glyphs.size()));
        subset.glyphs.append(glyph);
    };
    add(0);
    for (const quint32 glyph : used)
        add(glyph);

    QByteArray newGlyf;
    QByteArray newLoca;
    QByteArray newHmtx;
    // The list grows while composites name components not yet in it.
    for (qsizetype i = 0; i < subset.glyphs.size(); ++i) {
        const quint32 glyph = subset.glyphs.at(i);
        append32(newLoca, quint32(newGlyf.size()));
        const quint32 start = offsets.at(glyph);
        // An end before its start is treated as an empty outline, so the length never goes
        // negative.
        const quint32 end = std::max(start, offsets.at(glyph + 1));
        QByteArray outline = withoutInstructions(glyf.mid(start, end - start));
        // If only glyph 5 is used and it is built from 7 and 9, the list grows from 0, 5 to 0, 5,
        // 7, 9 and the outline now names 2 and 3. The outer loop reaches the added glyphs later,
        // so nested composites are followed too. A component outside the font is pointed at glyph
        // 0.
        for (const auto &[at, component] : components(outline)) {
            add(component);
            put16(outline, at, renumbered.value(component));
        }
        newGlyf.append(outline);
        newGlyf.append(QByteArray((4 - outline.size() % 4) % 4, '\0'));
        // Glyphs past the last full metric share its advance and store only a bearing. With 3
        // metrics, glyph 5 takes its advance from byte 8 and its bearing from byte 12 + 2 * 2 =
        // 16.
        const int metric = std::min<int>(int(glyph), metricCount - 1);
        const quint16 advance = fonttable::unsigned16(hmtx, metric * 4);
        const quint16 bearing = int(glyph) < metricCount
            ? fonttable::unsigned16(hmtx, metric * 4 + 2)
            : fonttable::unsigned16(hmtx, metricCount * 4 + (int(glyph) - metricCount) * 2);
        append16(newHmtx, advance);
        append16(newHmtx, bearing);
        subset.advances.append(advance);
    }
    append32(newLoca, quint32(newGlyf.size()));

    const auto count = quint16(subset.glyphs.size());
    QByteArray newHhea = hhea;
    // Each new glyph was given its own advance and bearing, so the metric count equals the glyph
    // count.
    put16(newHhea, fonttable::kHheaNumberOfHMetrics, count);
    put16(maxp, fonttable::kMaxpNumGlyphs, count);
    head.resize(fonttable::kHeadSize);
    put16(head, fonttable::kHeadIndexToLocFormat, 1);
    // This field must be zero while the checksums are taken; the value that brings the whole
    // file's sum to the fixed constant is written into it last.
    qToBigEndian(quint32(0), head.data() + fonttable::kHeadChecksumAdjustment);

    const QList<std::pair<QByteArray, QByteArray>> sorted { { "glyf", newGlyf }, { "head", head },
        { "hhea", newHhea }, { "hmtx", newHmtx }, { "loca", newLoca }, { "maxp", maxp } };
    subset.program = sfnt(sorted);
    const quint32 adjustment = 0xB1B0AFBAu - checksum(subset.program);
    // Skips the 12-byte header, one 16-byte entry, and the tag and checksum of the next.
    // Reordering the tables would break this.
    const qsizetype headOffset = 12 + 16 * 1 + 8; // head is the second table
    const quint32 headAt = fonttable::unsigned32(subset.program, headOffset);
    qToBigEndian(adjustment, subset.program.data() + headAt + fonttable::kHeadChecksumAdjustment);
    return subset;
}

// Hashes the name and the glyph numbers in order, as big-endian bytes, so the tag does not depend
// on the machine. Each of the first six digest bytes picks a letter: 28 % 26 = 2 gives C.
QByteArray subsetTag(const QByteArray &fontName, const QList<quint32> &glyphs)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(fontName);
    for (const quint32 glyph : glyphs) {
        char bytes[4];
        qToBigEndian(glyph, bytes);
        hash.addData(QByteArrayView(bytes, 4));
    }
    const QByteArray digest = hash.result();
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i)
        tag[i] = char('A' + quint8(digest.at(i)) % 26);
    return tag;
}

} // namespace pdf
