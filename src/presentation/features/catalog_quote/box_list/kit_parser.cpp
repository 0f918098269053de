/*
 * Reads a kit drawing from its raw bytes into a list of boxes, and writes such a list back out as
 * text. parseKit checks the leading bytes, has payloadOf step over the header and unpack the rest
 * where it is packed, then scans the payload for a four-byte marker and tries to read a record
 * behind it. Whole boxes are listed singly while pieces gather in PieceRuns, and mergeBoxList
 * joins the two. A bad header or packed payload throws KitFormatError; a marker with no plausible
 * record behind it is skipped.
 */
#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include "features/layout/domain/line_switch.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// isKitFile tests this size before it indexes bytes 0 to 6, and payloadOf relies on that test for
// its own first reads.
constexpr qsizetype kSmallestKit = 101;
constexpr int kSignature = 232;
constexpr int kVersion = 3;
constexpr int kCompressed = 1;
constexpr qsizetype kCompressedHeader = 6;
// A drawing unpacks to a few megabytes; past this the file is taken for damaged.
constexpr qsizetype kMostInflated = qsizetype(64) * 1024 * 1024;
// DEFLATE packs at most about 1032 to 1: a larger stored size cannot be true.
constexpr qsizetype kMostDeflateRatio = 1032;
constexpr qsizetype kInflateChunk = 64 * 1024;
constexpr int kLongestText = 120;
// Bytes needed after a record's three texts: the hand at offset 0 and four 32-bit numbers at 11,
// 15, 19 and 23, the last of which ends at 27.
constexpr qsizetype kRecordTail = 27;
constexpr quint32 kLargestSize = 487680;
constexpr quint32 kSmallestWholeBox = 2032;
constexpr std::string_view kRecordMarker("\x03\x00\x00\x00", 4);

using Bytes = std::string_view;

quint32 littleEndian32(const char *at)
{
    // Reading through unsigned char keeps bytes from 0x80 up positive, and widening before the
    // shift keeps the top byte out of int's sign bit. The bytes 10 27 00 00 give 0x2710, which is
    // 10000.
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
        | quint32(bytes[3]) << 24;
}

quint16 littleEndian16(const char *at)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    return quint16(bytes[0] | bytes[1] << 8);
}

unsigned byteAt(const QByteArray &bytes, qsizetype index)
{
    return static_cast<unsigned char>(bytes.at(index));
}

QByteArray inflated(Bytes packed, quint32 storedSize)
{
    z_stream stream {};
    // Negative window bits make zlib expect raw DEFLATE data, with no zlib header or checksum
    // around it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw KitFormatError("The kit drawing's payload cannot be unpacked");
    QByteArray out;
    // The stored size only sizes the buffer, and only as far as the packed bytes could go.
    out.reserve(std::min({ qsizetype(storedSize), kMostInflated,
        qsizetype(packed.size()) * kMostDeflateRatio + kInflateChunk }));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qsizetype before = out.size();
        out.resize(before + kInflateChunk);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        stream.avail_out = uInt(kInflateChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(out.size() - qsizetype(stream.avail_out));
        const bool stuck = status == Z_BUF_ERROR && stream.avail_in == 0;
        // Input that stops before the stream's end comes to Z_BUF_ERROR, since inflate can make no
        // more progress, and is refused here. The stream is ended by hand before the throw, or its
        // state would leak.
        if ((status != Z_OK && status != Z_STREAM_END) || stuck || out.size() > kMostInflated) {
            inflateEnd(&stream);
            throw KitFormatError("The kit drawing's payload cannot be unpacked");
        }
    }
    inflateEnd(&stream);
    return out;
}

QByteArray payloadOf(const QByteArray &bytes)
{
    const qsizetype first = byteAt(bytes, 6);
    if (7 + first >= bytes.size())
        throw KitFormatError("The kit drawing's header runs past its end");
    // Two counted blocks precede the payload: byte 6 counts the first, and the byte after that
    // block counts the second. With 64 and 10 the second count sits at 71 and the payload starts
    // at 8 + 64 + 10 = 82.
    const qsizetype start = 8 + first + byteAt(bytes, 7 + first);
    if (start > bytes.size())
        throw KitFormatError("The kit drawing's header runs past its end");
    if (byteAt(bytes, 2) != kCompressed)
        return bytes.mid(start);
    if (start + kCompressedHeader > bytes.size())
        throw KitFormatError("The kit drawing's header runs past its end");
    const quint32 storedSize = littleEndian32(bytes.constData() + start);
    return inflated(Bytes(bytes.constData() + start + kCompressedHeader,
                        size_t(bytes.size() - start - kCompressedHeader)),
        storedSize);
}

struct KitRecord {
    QString sku;
    std::optional<QString> hand;
    quint32 sizeA = 0;
    quint32 sizeC = 0;
};

// One length-prefixed printable text at `at`; the offset after it, or none.
std::optional<qsizetype> textEnd(Bytes payload, qsizetype at, Bytes *text)
{
    if (at + 2 > qsizetype(payload.size()))
        return std::nullopt;
    const int length = littleEndian16(payload.data() + at);
    if (length < 1 || length > kLongestText || at + 2 + length > qsizetype(payload.size()))
        return std::nullopt;
    const Bytes found = payload.substr(size_t(at + 2), size_t(length));
    if (!std::ranges::all_of(found, [](char c) { return c >= 0x20 && c <= 0x7E; }))
        return std::nullopt;
    *text = found;
    return at + 2 + length;
}

bool isKitSku(Bytes sku)
{
    return std::ranges::all_of(sku, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '/'
            || c == '-';
    });
}

// The marker's four bytes can turn up by chance in other data, so the text lengths, the SKU's
// characters and the size ranges together decide whether a record really starts at this offset.
std::optional<KitRecord> recordAt(Bytes payload, qsizetype at)
{
    Bytes name;
    Bytes sku;
    Bytes unused;
    std::optional<qsizetype> next = textEnd(payload, at, &name);
    next = next ? textEnd(payload, *next, &sku) : std::nullopt;
    next = next ? textEnd(payload, *next, &unused) : std::nullopt;
    if (!next || !isKitSku(sku) || *next + kRecordTail > qsizetype(payload.size()))
        return std::nullopt;
    const char *tail = payload.data() + *next;
    const quint32 a = littleEndian32(tail + 11);
    const quint32 b = littleEndian32(tail + 15);
    const quint32 c = littleEndian32(tail + 19);
    const quint32 d = littleEndian32(tail + 23);
    if (b < 1 || b > kLargestSize || d < 1 || d > kLargestSize || a > kLargestSize
        || c > kLargestSize)
        return std::nullopt;
    std::optional<QString> hand;
    if (tail[0] == 'L')
        hand = u"L"_s;
    else if (tail[0] == 'R')
        hand = u"R"_s;
    return KitRecord { layout::normalizeSku(QString::fromLatin1(sku.data(), qsizetype(sku.size()))),
        hand, a, c };
}

// Runs of one SKU drawn as pieces (a molding, a panel) count as many boxes as their summed
// length holds of the longest piece.
struct PieceRuns {
    QStringList order;
    QHash<QString, std::pair<qint64, qint64>> sumAndLongest;

    void add(const QString &sku, quint32 length)
    {
        auto found = sumAndLongest.find(sku);
        if (found == sumAndLongest.end()) {
            order.append(sku);
            found = sumAndLongest.insert(sku, { 0, 0 });
        }
        found->first += length;
        found->second = std::max<qint64>(found->second, length);
    }

    void appendTo(QList<BoxListEntry> &entries) const
    {
        for (const QString &sku : order) {
            // Rounds up: lengths of 96, 96 and 40 sum to 232, and (232 + 95) / 96 gives 3 boxes.
            // The longest piece is at least 1, because parseKit adds no piece whose sizeC is zero,
            // so the division is defined.
            const auto [sum, longest] = sumAndLongest.value(sku);
            entries.append({ sku, int((sum + longest - 1) / longest), std::nullopt });
        }
    }
};

} // namespace

bool isKitFile(const QByteArray &bytes)
{
    if (bytes.size() < kSmallestKit)
        return false;
    const unsigned headerLength = byteAt(bytes, 6);
    return byteAt(bytes, 1) == kVersion && byteAt(bytes, 0) >= kSignature
        && (headerLength == 64 || headerLength == 80);
}

QList<BoxListEntry> parseKit(const QByteArray &bytes)
{
    if (!isKitFile(bytes))
        throw KitFormatError("Not a 2020 .kit file");
    const QByteArray payload = payloadOf(bytes);
    const Bytes view(payload.constData(), size_t(payload.size()));
    QList<BoxListEntry> entries;
    PieceRuns pieces;
    // Moves on by one byte even after a record was read, so a chance match cannot hide a real
    // record that begins inside it.
    for (qsizetype i = 0; i + 4 < qsizetype(view.size()); ++i) {
        if (view.compare(size_t(i), kRecordMarker.size(), kRecordMarker) != 0)
            continue;
        const std::optional<KitRecord> record = recordAt(view, i + 4);
        if (!record)
            continue;
        if (record->sizeA >= kSmallestWholeBox || record->sizeC == 0)
            entries.append({ record->sku, 1, record->hand });
        else
            pieces.add(record->sku, record->sizeC);
    }
    pieces.appendTo(entries);
    return mergeBoxList(entries);
}

// An entry without a hinge still gets its last comma: two of B24 hinged left give "2,B24,L", one
// of W30 with no hinge gives "1,W30,".
QString kitListText(const QList<BoxListEntry> &entries)
{
    QStringList lines { u"Qty,SKU,Hinge"_s };
    for (const BoxListEntry &entry : entries)
        lines.append(
            QString::number(entry.qty) + u',' + entry.sku + u',' + entry.hinge.value_or(QString()));
    return lines.join(u'\n');
}
