/*
 * Turns text into two-byte codes in embedded fonts and, once the text is encoded, writes those
 * fonts as PDF objects. Both encoding paths find their face through `faceForRaw` and pass each
 * glyph to `Face::append`, which numbers glyphs in order of first use. `writeAll` gives that same
 * list to the subsetter, because the codes already in the page text serve as glyph indexes into
 * the embedded program. The writer must be set before the first encoding, which reserves an object
 * number for a new face. `writeAll` belongs after the last one, as a glyph first used later would
 * be absent from the subset.
 */
#include "core/pdf/pdf_text_fonts.h"

#include "core/pdf/pdf_font_subset.h"
#include "core/pdf/pdf_font_tables.h"
#include "core/pdf/pdf_object_writer.h"

#include <QtEndian>

#include <algorithm>

namespace pdf {

namespace {

constexpr int kFlagNonSymbolic = 32;
constexpr int kFlagItalic = 64;
// A CMap allows at most 100 entries in a bfchar block, so 250 codes go out as blocks of 100, 100
// and 50.
constexpr int kCodesPerBlock = 100;
// Characters below this are looked up in the font once each.
constexpr char16_t kRememberedCharacters = 0x3000;

// Takes the low 16 bits, highest digit first, padded with zeros: 0x41 gives 0041. Higher bits are
// dropped, so pass one code or one UTF-16 unit at a time.
void appendHex4(QByteArray &out, quint32 value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char digits[4] = { kDigits[(value >> 12) & 15], kDigits[(value >> 8) & 15],
        kDigits[(value >> 4) & 15], kDigits[value & 15] };
    out.append(digits, 4);
}

// The PostScript name from the name table (Windows or Mac English), else family and style.
QByteArray postScriptName(const QRawFont &raw)
{
    const QByteArray names = raw.fontTable("name");
    const int count = fonttable::unsigned16(names, 2);
    const int strings = fonttable::unsigned16(names, 4);
    for (int i = 0; i < count; ++i) {
        // The table has a 6-byte header and 12-byte records, so record 2 starts at byte 30. Name
        // ID 6 is the PostScript name.
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (fonttable::unsigned16(names, record + 6) != 6)
            continue;
        const int platform = fonttable::unsigned16(names, record);
        const qsizetype at = strings + fonttable::unsigned16(names, record + 10);
        const int length = fonttable::unsigned16(names, record + 8);
        // A string that would run past the end of the table is skipped, which keeps the indexing
        // below in range.
        if (at + length > names.size())
            continue;
        QByteArray name;
        // These platforms store UTF-16 with the high byte first. Keeping the second byte of each
        // pair turns 00 41 into "A".
        if (platform == 3 || platform == 0) {
            for (int j = 0; j + 1 < length; j += 2)
                name.append(names.at(at + j + 1));
        } else {
            name = names.mid(at, length);
        }
        // The name is written bare after a slash in the PDF, where a space or delimiter would end
        // it and # would start an escape.
        QByteArray clean;
        for (const char c : name) {
            if (c > ' ' && c < 127 && !QByteArrayView("[](){}<>/%#").contains(c))
                clean.append(c);
        }
        if (!clean.isEmpty())
            return clean;
    }
    QByteArray fallback = (raw.familyName() + u'-' + raw.styleName()).toLatin1();
    fallback.replace(' ', "");
    return fallback;
}

} // namespace

// What is known of one font file and which of its glyphs are in use. `used` and `readsAs` grow
// together: code n belongs to glyph `used[n - 1]` and reads as `readsAs[n - 1]`, while `codes`
// maps the other way. Code 0 is never handed out; it stands for the missing glyph.
struct TextFonts::Face {
    QRawFont raw;
    QByteArray name;
    QList<double> advances; // by source glyph, as a fraction of the size
    QList<quint16> codes; // by source glyph; 0 until the glyph is used
    int objectId = 0;
    QList<quint32> used; // source glyph of code 1, 2, ...
    QList<QString> readsAs; // by code - 1
    QList<qint32> glyphByCharacter; // -1 until looked up

    // A glyph beyond the table gets the last advance, and an empty table gives 0.
    double advance(quint32 glyph) const
    {
        return advances.isEmpty() ? 0
                                  : advances.at(std::min<qsizetype>(glyph, advances.size() - 1));
    }

    quint32 glyphOf(const QChar *characters, int length)
    {
        const char16_t first = characters->unicode();
        // The table is only allocated once such a character turns up. A result of 0 is remembered
        // too, so a character the face lacks is not looked up again.
        if (length == 1 && first < kRememberedCharacters) {
            if (glyphByCharacter.isEmpty())
                glyphByCharacter.fill(-1, kRememberedCharacters);
            qint32 &remembered = glyphByCharacter[first];
            if (remembered < 0)
                remembered = qint32(lookUp(characters, 1));
            return quint32(remembered);
        }
        return lookUp(characters, length);
    }

    // Returns 0, the missing glyph, both when the lookup fails and when the face has no glyph for
    // the character.
    quint32 lookUp(const QChar *characters, int length) const
    {
        quint32 glyphs[2] = { 0, 0 };
        int count = 2;
        if (!raw.glyphIndexesForChars(characters, length, glyphs, &count) || count < 1)
            return 0;
        return glyphs[0];
    }

    // Adds the glyph to the run: its code, read as `reads` unless the code reads already.
    void append(EncodedText &encoded, quint32 glyph, const QString &reads)
    {
        const quint16 code = codeOf(glyph);
        // A code has one reading in the whole document, so the first text that is not empty wins.
        // A glyph first met as a silent part of a cluster can still get its reading later.
        if (code != 0 && readsAs.at(code - 1).isEmpty())
            readsAs[code - 1] = reads;
        encoded.codes.append(char(code >> 8)).append(char(code & 0xFF));
        encoded.advance += advance(glyph);
    }

    // Gives a glyph its code at first use: glyphs 40, 7, 40 get codes 1, 2, 1. Glyph 0 and glyphs
    // outside the face get 0. The codes fit 16 bits because `faceForRaw` refuses faces of 0xFFFF
    // glyphs or more.
    quint16 codeOf(quint32 glyph)
    {
        if (glyph == 0 || glyph >= quint32(codes.size()))
            return 0;
        quint16 &code = codes[glyph];
        if (code == 0) {
            used.append(glyph);
            readsAs.append(QString());
            code = quint16(used.size());
        }
        return code;
    }
};

// Defined here, where `Face` is complete, since the header only declares it and the `unique_ptr`
// members need its destructor.
TextFonts::TextFonts() = default;
TextFonts::~TextFonts() = default;

int TextFonts::faceFor(const QFont &font)
{
    // Runs of text come in the few fonts of the document's styles: each font seen is looked up by
    // its key once.
    for (const auto &[seen, face] : _seenFonts) {
        if (seen == font)
            return face;
    }
    const int face = faceForRaw(QRawFont::fromFont(font));
    _seenFonts.emplace_back(font, face);
    return face;
}

// One face a font file, whether text reaches it by its font or shaped in it.
int TextFonts::faceForRaw(const QRawFont &raw)
{
    // The size is not part of the key, so text at 10 and 12 points shares one face. This works
    // because advances are kept as fractions of the size.
    const QString key = raw.familyName() + u'|' + raw.styleName() + u'|'
        + QString::number(raw.weight()) + u'|' + QString::number(int(raw.style()));
    const auto found = _byKey.constFind(key);
    if (found != _byKey.constEnd())
        return *found;
    auto face = std::make_unique<Face>();
    face->raw = raw;
    const QByteArray hhea = face->raw.fontTable("hhea");
    const QByteArray hmtx = face->raw.fontTable("hmtx");
    const int metricCount = fonttable::unsigned16(hhea, fonttable::kHheaNumberOfHMetrics);
    const int glyphCount
        = fonttable::unsigned16(face->raw.fontTable("maxp"), fonttable::kMaxpNumGlyphs);
    // At least 1, so that the division below never divides by zero.
    const double unitsPerEm = std::max<int>(
        fonttable::unsigned16(face->raw.fontTable("head"), fonttable::kHeadUnitsPerEm), 1);
    int index = -1;
    // A face without a glyf table, such as one with CFF outlines, keeps index -1. The hmtx check
    // guarantees that each full metric read below is there.
    if (face->raw.isValid() && metricCount > 0 && glyphCount > 0 && glyphCount < 0xFFFF
        && hmtx.size() >= 4 * metricCount && !face->raw.fontTable("glyf").isEmpty()) {
        face->advances.reserve(glyphCount);
        for (int glyph = 0; glyph < glyphCount; ++glyph) {
            // Glyphs past the last full metric share its advance: with 3 metrics, glyph 10 reads
            // entry 2, at byte 8.
            const int metric = std::min(glyph, metricCount - 1);
            face->advances.append(fonttable::unsigned16(hmtx, qsizetype(metric) * 4) / unitsPerEm);
        }
        face->codes.fill(0, glyphCount);
        face->name = postScriptName(face->raw);
        face->objectId = _writer->reserve();
        index = int(_faces.size());
        _faces.push_back(std::move(face));
    }
    // A refusal is stored as well, so an unusable face is examined once.
    _byKey.insert(key, index);
    return index;
}

EncodedText TextFonts::encode(const QFont &font, const QString &text)
{
    EncodedText encoded;
    encoded.font = faceFor(font);
    if (encoded.font < 0)
        return encoded;
    Face &face = *_faces.at(encoded.font);
    encoded.codes.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is looked up as one character and yields one code.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const quint32 glyph = face.glyphOf(text.constData() + at, int(length));
        face.append(encoded, glyph, text.mid(at, length));
        // A space counts as a space even when the face has no glyph for it, never as missing.
        if (length == 1 && text.at(at) == u' ')
            ++encoded.spaces;
        else if (glyph == 0)
            ++encoded.missing;
        at += length;
    }
    return encoded;
}

EncodedText TextFonts::encodeGlyphs(
    const QRawFont &raw, const QList<quint32> &glyphs, const QList<QString> &readsAs)
{
    EncodedText encoded;
    encoded.font = faceForRaw(raw);
    if (encoded.font < 0)
        return encoded;
    Face &face = *_faces.at(encoded.font);
    encoded.codes.reserve(glyphs.size() * 2);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const quint32 glyph = glyphs.at(i);
        // `value` gives an empty string when `readsAs` is shorter than `glyphs`; that glyph then
        // reads as nothing.
        const QString &reads = readsAs.value(i);
        face.append(encoded, glyph, reads);
        if (reads.size() == 1 && reads.front() == u' ')
            ++encoded.spaces;
        encoded.glyphAdvances.append(face.advance(glyph));
    }
    return encoded;
}

QByteArray TextFonts::resourceName(int font) const
{
    return "F" + QByteArray::number(font + 1);
}

// `at` throws for the font -1 of a refused face, so callers must check for it first.
int TextFonts::objectOf(int font) const
{
    return _faces.at(font)->objectId;
}

void TextFonts::writeAll(ObjectWriter &writer) const
{
    for (const auto &face : _faces) {
        const QRawFont &raw = face->raw;
        const FontSubset subset
            = subsetFont([&raw](const char *tag) { return raw.fontTable(tag); }, face->used);
        const QByteArray baseName = subsetTag(face->name, subset.glyphs) + '+' + face->name;
        // PDF measures glyphs in thousandths of the size: at 2048 units per em, an advance of 1024
        // becomes 500.
        const double scale = 1000.0 / subset.unitsPerEm;

        // The numbers are reserved first because the objects refer to one another before they are
        // written.
        const int descendant = writer.reserve();
        const int descriptor = writer.reserve();
        const int program = writer.reserve();
        const int toUnicode = writer.reserve();

        // One run of widths starting at code 0, so they must stand in code order.
        QByteArray widths("[0[");
        for (qsizetype i = 0; i < subset.advances.size(); ++i) {
            if (i > 0)
                widths.append(' ');
            widths.append(number(subset.advances.at(i) * scale));
        }
        widths.append("]]");

        writer.write(face->objectId,
            "<</Type/Font/Subtype/Type0/BaseFont/" + baseName
                + "/Encoding/Identity-H/DescendantFonts[" + QByteArray::number(descendant)
                + " 0 R]/ToUnicode " + QByteArray::number(toUnicode) + " 0 R>>");
        // The identity map makes each code the glyph index in the subset program.
        writer.write(descendant,
            "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + baseName
                + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                  "/FontDescriptor "
                + QByteArray::number(descriptor) + " 0 R/CIDToGIDMap/Identity/W " + widths + ">>");

        const QByteArray head = raw.fontTable("head");
        const QByteArray hhea = raw.fontTable("hhea");
        const QByteArray post = raw.fontTable("post");
        // A 16.16 fixed-point number: 0xFFF40000 is -12 degrees. A shorter table counts as
        // upright.
        const double italicAngle = post.size() >= 8
            ? double(qint32(fonttable::unsigned32(post, fonttable::kPostItalicAngle))) / 65536.0
            : 0.0;
        const QByteArray os2 = raw.fontTable("OS/2");
        const qint16 ascent = fonttable::signed16(hhea, fonttable::kHheaAscender);
        // The cap height exists from version 2 of the OS/2 table; older ones use the ascent
        // instead.
        const qint16 capHeight = fonttable::unsigned16(os2, 0) >= 2
            ? fonttable::signed16(os2, fonttable::kOs2CapHeight)
            : ascent;
        const int flags = kFlagNonSymbolic | (italicAngle != 0 ? kFlagItalic : 0);
        QByteArray box("[");
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                box.append(' ');
            box.append(number(fonttable::signed16(head, fonttable::kHeadBox + 2 * i) * scale));
        }
        box.append(']');
        writer.write(descriptor,
            "<</Type/FontDescriptor/FontName/" + baseName + "/Flags " + QByteArray::number(flags)
                + "/FontBBox" + box + "/ItalicAngle " + number(italicAngle) + "/Ascent "
                + number(ascent * scale) + "/Descent "
                + number(fonttable::signed16(hhea, fonttable::kHheaDescender) * scale)
                + "/CapHeight " + number(capHeight * scale) + "/StemV 80"
                + (subset.program.isEmpty() ? QByteArray()
                                            : "/FontFile2 " + QByteArray::number(program) + " 0 R")
                + ">>");
        // `/Length1` is the program's length before compression.
        writer.writeStream(program, "/Length1 " + QByteArray::number(subset.program.size()),
            subset.program, Packing::fast);

        QByteArray cmap("/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n");
        // Codes that read as nothing get no entry.
        QList<quint16> codes;
        for (qsizetype i = 0; i < face->readsAs.size(); ++i) {
            if (!face->readsAs.at(i).isEmpty())
                codes.append(quint16(i + 1));
        }
        for (qsizetype start = 0; start < codes.size(); start += kCodesPerBlock) {
            const qsizetype end = std::min<qsizetype>(start + kCodesPerBlock, codes.size());
            cmap.append(QByteArray::number(end - start)).append(" beginbfchar\n");
            for (qsizetype i = start; i < end; ++i) {
                cmap.append('<');
                appendHex4(cmap, codes.at(i));
                cmap.append("><");
                // Written as UTF-16 units, so code 3 for an "fi" ligature gives <0003><00660069>.
                for (const QChar c : face->readsAs.at(codes.at(i) - 1))
                    appendHex4(cmap, c.unicode());
                cmap.append(">\n");
            }
            cmap.append("endbfchar\n");
        }
        cmap.append("endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n");
        writer.writeStream(toUnicode, {}, cmap, Packing::fast);
    }
}

} // namespace pdf
