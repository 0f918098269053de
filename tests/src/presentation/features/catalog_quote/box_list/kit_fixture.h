#pragma once

// Kit drawings written for the tests: a header of the design program's form around a payload of
// item records, stored as it is or packed as raw DEFLATE.

#include <QByteArray>
#include <QList>
#include <QString>

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace kitfixture {

struct KitRecord {
    QByteArray name = "Base cabinet";
    QByteArray sku = "B24";
    char hand = 'N';
    std::uint32_t a = 2400;
    std::uint32_t b = 2400;
    std::uint32_t c = 0;
    std::uint32_t d = 2400;
};

inline void appendLittleEndian(QByteArray &out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

inline void appendText(QByteArray &out, const QByteArray &text)
{
    appendLittleEndian(out, std::uint64_t(text.size()), 2);
    out.append(text);
}

inline QByteArray deflated(const QByteArray &bytes)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::runtime_error("deflateInit2");
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

inline QByteArray recordBytes(const KitRecord &record)
{
    QByteArray out("\x03\x00\x00\x00", 4);
    appendText(out, record.name);
    appendText(out, record.sku);
    appendText(out, "Door");
    out.append(record.hand);
    out.append(QByteArray(10, '\x7F'));
    for (const std::uint32_t size : { record.a, record.b, record.c, record.d })
        appendLittleEndian(out, size, 4);
    return out;
}

/// The records with a little noise between them, as a drawing holds them.
inline QByteArray payloadOf(const QList<KitRecord> &records)
{
    QByteArray payload("\x01\x02\x03\x00\x00", 5);
    for (const KitRecord &record : records)
        payload += recordBytes(record) + QByteArray("\x00\x03\x00\x09", 4);
    return payload;
}

/// A whole kit file around `payload`; `storedSize` is what the packed form claims, the true
/// size when negative.
inline QByteArray kitFile(const QByteArray &payload, bool packed, qint64 storedSize = -1)
{
    QByteArray file;
    file.append(char(0xE8));
    file.append(char(3));
    file.append(char(packed ? 1 : 0));
    file.append(QByteArray(3, '\0'));
    file.append(char(64));
    file.append(QByteArray(64, 'h'));
    file.append(char(40));
    file.append(QByteArray(40, 's'));
    if (!packed)
        return file + payload;
    appendLittleEndian(file, std::uint64_t(storedSize < 0 ? payload.size() : storedSize), 4);
    file.append("\x78\xDA", 2);
    return file + deflated(payload);
}

} // namespace kitfixture
