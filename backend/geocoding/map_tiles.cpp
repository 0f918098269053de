/*
 * Draws map tiles in memory and encodes them as PNG, with no map data behind them: each tile is a
 * plain square with a border and its own z/x/y written in the middle. mapTileResponse checks the
 * path and passes the numbers to mapTilePng, which paints a Canvas, turns it into raw rows,
 * compresses them and wraps the result in PNG chunks. The same path gives the same picture, since
 * nothing is kept between calls.
 */
#include "backend/geocoding/map_tiles.h"

#include <QtEndian>

#include <array>

using namespace Qt::StringLiterals;

namespace backend {
namespace {

constexpr int kSide = 256;
constexpr int kMaxZoom = 19;
// Each glyph dot becomes a square of 4 by 4 pixels, so a character is 12 wide and 20 high.
constexpr int kGlyphScale = 4;

struct Rgb {
    quint8 r, g, b;
};

struct TileColours {
    Rgb even, odd, border, text;
};

constexpr TileColours kLight { { 0xDD, 0xE8, 0xF0 }, { 0xF2, 0xEE, 0xE3 }, { 0x9A, 0xA5, 0xB1 },
    { 0x44, 0x4C, 0x56 } };
constexpr TileColours kDark { { 0x26, 0x2B, 0x33 }, { 0x2E, 0x33, 0x2B }, { 0x4A, 0x52, 0x5C },
    { 0xC8, 0xD0, 0xD8 } };

// Digits and the slash in a 3-by-5 grid, one row a number of three bits (left bit first).
constexpr std::array<std::array<quint8, 5>, 11> kGlyphs { { { 7, 5, 5, 5, 7 }, { 2, 6, 2, 2, 7 },
    { 7, 1, 7, 4, 7 }, { 7, 1, 7, 1, 7 }, { 5, 5, 7, 1, 1 }, { 7, 4, 7, 1, 7 }, { 7, 4, 7, 5, 7 },
    { 7, 1, 1, 1, 1 }, { 7, 5, 7, 5, 7 }, { 7, 5, 7, 1, 7 }, { 1, 1, 2, 4, 4 } } };

// The CRC that PNG asks for, taken bit by bit from the low end. The bracketed mask is all ones
// when the lowest bit is set and zero otherwise, so the polynomial is applied only in the first
// case.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    // The checksum covers the type and the data, but the length in front counts the data alone.
    // The type must have at least four characters, as exactly four are read.
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32Of(typed));
}

class Canvas {
public:
    explicit Canvas(Rgb ground)
        : _pixels(kSide * kSide, ground)
    { }

    void set(int x, int y, Rgb colour)
    {
        // Points outside the tile are dropped, so callers may draw over the edge without writing
        // outside the pixel vector.
        if (x >= 0 && y >= 0 && x < kSide && y < kSide)
            _pixels[size_t(y * kSide + x)] = colour;
    }

    void write(const QString &text, Rgb colour)
    {
        // Three columns of glyph and one blank column, 16 pixels in all. The blank after the last
        // character is added back when centring: "0/0/0" starts at (256 - 80 + 4) / 2 = 90 and
        // ends 90 pixels from the right edge. The longest label, "19/524287/524287", starts at 2
        // and still fits.
        const int advance = 4 * kGlyphScale;
        int left = (kSide - int(text.size()) * advance + kGlyphScale) / 2;
        const int top = (kSide - 5 * kGlyphScale) / 2;
        for (const QChar c : text) {
            // The slash is the eleventh glyph, and digits index the table by their value. Any
            // other character gives -1 and leaves a gap.
            const int glyph = c == u'/' ? 10 : c.digitValue();
            if (glyph >= 0)
                drawGlyph(kGlyphs[size_t(glyph)], left, top, colour);
            left += advance;
        }
    }

    // Each row starts with filter type 0 (none), then its RGB pixels.
    [[nodiscard]] QByteArray rows() const
    {
        QByteArray raw;
        raw.reserve(kSide * (1 + 3 * kSide));
        for (int y = 0; y < kSide; ++y) {
            raw.append('\0');
            for (int x = 0; x < kSide; ++x) {
                const Rgb &p = _pixels[size_t(y * kSide + x)];
                raw.append(char(p.r)).append(char(p.g)).append(char(p.b));
            }
        }
        return raw;
    }

private:
    void drawGlyph(const std::array<quint8, 5> &glyph, int left, int top, Rgb colour)
    {
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Bit 4 is the left column: a row of 5 sets the left and right dots and leaves the
                // middle empty.
                if (!(glyph[size_t(row)] & (4 >> column)))
                    continue;
                for (int dy = 0; dy < kGlyphScale; ++dy) {
                    for (int dx = 0; dx < kGlyphScale; ++dx)
                        set(left + column * kGlyphScale + dx, top + row * kGlyphScale + dy, colour);
                }
            }
        }
    }

    std::vector<Rgb> _pixels;
};

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QByteArray mapTilePng(int z, int x, int y, bool dark)
{
    const TileColours &colours = dark ? kDark : kLight;
    // Tiles alternate like a chessboard, so neighbours sharing a side differ in ground colour.
    Canvas canvas((x + y) % 2 == 0 ? colours.even : colours.odd);
    // Only the top and left edges are drawn; the tiles to the right and below supply the other
    // two, which keeps the grid lines one pixel wide.
    for (int i = 0; i < kSide; ++i) {
        canvas.set(i, 0, colours.border);
        canvas.set(0, i, colours.border);
    }
    canvas.write(u"%1/%2/%3"_s.arg(z).arg(x).arg(y), colours.text);

    // Width and height take four bytes each; with the five bytes added next they make the 13 that
    // IHDR must have.
    QByteArray header = bigEndian(kSide) + bigEndian(kSide);
    header.append(char(8)).append(char(2)).append(3, '\0'); // 8-bit RGB, no interlace
    // qCompress puts the length in front of the zlib stream; a PNG wants the stream alone.
    const QByteArray stream = qCompress(canvas.rows(), 6).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", stream)
        + chunk("IEND", {});
}

Response mapTileResponse(const Request &request, const QStringList &path)
{
    if (request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    // The numbers are read from the end of the path and the style from its start, so at least four
    // segments are needed.
    if (path.size() < 4 || !path.last().endsWith(u".png"_s))
        throw ApiError::notFound();
    const auto z = wholeNumber(path.at(path.size() - 3));
    const auto x = wholeNumber(path.at(path.size() - 2));
    const auto y = wholeNumber(path.last().chopped(4));
    // Zoom z has 2^z tiles a side, so zoom 3 allows 0 to 7. The zoom limit must be tested before
    // the shifts, which it keeps within the range of int.
    if (!z || !x || !y || *z > kMaxZoom || *x >= (1 << *z) || *y >= (1 << *z))
        throw ApiError::notFound();
    // Any other style name gets the light colours instead of an error.
    const bool dark = path.first() == u"dark_all"_s;
    Response response;
    response.raw = mapTilePng(*z, *x, *y, dark);
    response.rawType = "image/png";
    return response;
}

} // namespace backend
