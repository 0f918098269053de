#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pdf {

/// How a stream's data goes into the file: as it is, or Flate-compressed at the fastest level
/// (page content, fonts) or at a level that searches harder (pixels, whose flat colours it
/// shrinks several times more for the added effort).
enum class Packing { asIs, fast, tight };

/// The body of a PDF file written object by object, then closed with its cross-reference table
/// and trailer. Objects are numbered from 1 as they are reserved and may be written in any order.
class ObjectWriter {
public:
    ObjectWriter();

    /// A number for an object to be written later.
    int reserve();
    /// Writes `id` as a dictionary or other direct value.
    void write(int id, const QByteArray &value);
    /// Writes `id` as a stream with `entries` in its dictionary (without /Length), its data
    /// packed as `packing` says.
    void writeStream(int id, const QByteArray &entries, const QByteArray &data, Packing packing);
    /// The finished file, its trailer naming the catalogue and the document info.
    [[nodiscard]] QByteArray finish(int catalog, int info);

private:
    QByteArray _bytes;
    QList<qsizetype> _offsets; // by object number - 1; -1 while reserved only
};

/// Flate (zlib) data of `data` at a zlib level (1 fastest, 9 smallest).
QByteArray deflated(const QByteArray &data, int level);
/// A PDF literal string; text beyond Latin-1 goes as UTF-16 with its byte order mark.
QByteArray textString(const QString &text);
/// A number as PDF writes it: no exponent, at most four decimals, no trailing zeros.
QByteArray number(double value);
/// Appends the number as `number` writes it.
void appendNumber(QByteArray &out, double value);

} // namespace pdf
