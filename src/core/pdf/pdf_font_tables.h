#pragma once

#include <QByteArray>
#include <QtEndian>

// Where the fields the PDF output reads and rewrites lie in a TrueType font's tables.
namespace pdf::fonttable {

constexpr int kHeadChecksumAdjustment = 8;
constexpr int kHeadUnitsPerEm = 18;
constexpr int kHeadBox = 36;
constexpr int kHeadIndexToLocFormat = 50;
constexpr int kHeadSize = 54;
constexpr int kHheaAscender = 4;
constexpr int kHheaDescender = 6;
constexpr int kHheaNumberOfHMetrics = 34;
constexpr int kHheaSize = 36;
constexpr int kMaxpNumGlyphs = 4;
constexpr int kPostItalicAngle = 4;
constexpr int kOs2CapHeight = 88;

/// The big-endian field at `at`, 0 past the table's end.
inline quint16 unsigned16(const QByteArray &table, qsizetype at)
{
    return table.size() >= at + 2 ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

inline qint16 signed16(const QByteArray &table, qsizetype at)
{
    return qint16(unsigned16(table, at));
}

inline quint32 unsigned32(const QByteArray &table, qsizetype at)
{
    return table.size() >= at + 4 ? qFromBigEndian<quint32>(table.constData() + at) : 0;
}

} // namespace pdf::fonttable
