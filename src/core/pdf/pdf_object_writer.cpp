#include "core/pdf/pdf_object_writer.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>

namespace pdf {

namespace {

// The fastest level, which still finds the repeated operators and glyph runs; and the first level
// that looks for a longer match before taking one, which finds the runs of flat colours row after
// row (a third of the fastest level's bytes for a drawing, at twice its time; zlib's default
// gains a few per cent more at half as much time again).
constexpr int kFastLevel = 1;
constexpr int kTightLevel = 4;

void appendEscaped(QByteArray &out, char c)
{
    if (c == '(' || c == ')' || c == '\\')
        out.append('\\');
    out.append(c);
}

} // namespace

QByteArray deflated(const QByteArray &data, int level)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
            reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), level)
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray textString(const QString &text)
{
    QByteArray out("(");
    bool latin = true;
    for (const QChar c : text)
        latin = latin && c.unicode() < 0x80;
    if (latin) {
        for (const char c : text.toLatin1())
            appendEscaped(out, c);
    } else {
        out.append("\xFE\xFF");
        for (const QChar c : text) {
            appendEscaped(out, char(c.unicode() >> 8));
            appendEscaped(out, char(c.unicode() & 0xFF));
        }
    }
    out.append(')');
    return out;
}

QByteArray number(double value)
{
    QByteArray out;
    appendNumber(out, value);
    return out;
}

void appendNumber(QByteArray &out, double value)
{
    // Whole ten-thousandths, written by hand: the C library's formatting was a visible share of
    // a page's time.
    constexpr double kLargest = 1e14;
    if (!std::isfinite(value) || std::abs(value) >= kLargest) {
        out.append('0');
        return;
    }
    auto scaled = static_cast<qint64>(std::llround(value * 10000));
    if (scaled < 0) {
        out.append('-');
        scaled = -scaled;
    }
    char digits[24];
    int length = 0;
    const qint64 whole = scaled / 10000;
    int fraction = int(scaled % 10000);
    if (fraction != 0) {
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (int i = 0; i < places; ++i) {
            digits[length++] = char('0' + fraction % 10);
            fraction /= 10;
        }
        digits[length++] = '.';
    }
    qint64 rest = whole;
    do {
        digits[length++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (length > 0)
        out.append(digits[--length]);
}

ObjectWriter::ObjectWriter()
    : _bytes("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n")
{ }

int ObjectWriter::reserve()
{
    _offsets.append(-1);
    return int(_offsets.size());
}

void ObjectWriter::write(int id, const QByteArray &value)
{
    _offsets[id - 1] = _bytes.size();
    _bytes.append(QByteArray::number(id)).append(" 0 obj\n").append(value).append("\nendobj\n");
}

void ObjectWriter::writeStream(
    int id, const QByteArray &entries, const QByteArray &data, Packing packing)
{
    const bool compress = packing != Packing::asIs;
    const QByteArray body
        = !compress ? data : deflated(data, packing == Packing::fast ? kFastLevel : kTightLevel);
    _offsets[id - 1] = _bytes.size();
    _bytes.append(QByteArray::number(id)).append(" 0 obj\n<<").append(entries);
    if (compress)
        _bytes.append("/Filter/FlateDecode");
    _bytes.append("/Length ").append(QByteArray::number(body.size())).append(">>\nstream\n");
    _bytes.append(body).append("\nendstream\nendobj\n");
}

QByteArray ObjectWriter::finish(int catalog, int info)
{
    // An object reserved and never written would leave a hole in the table: it becomes null.
    for (qsizetype i = 0; i < _offsets.size(); ++i) {
        if (_offsets.at(i) < 0)
            write(int(i + 1), "null");
    }
    const qsizetype table = _bytes.size();
    _bytes.append("xref\n0 ").append(QByteArray::number(_offsets.size() + 1)).append('\n');
    _bytes.append("0000000000 65535 f \n");
    char entry[21];
    for (const qsizetype offset : _offsets) {
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        _bytes.append(entry, 20);
    }
    _bytes.append("trailer\n<</Size ").append(QByteArray::number(_offsets.size() + 1));
    _bytes.append("/Root ").append(QByteArray::number(catalog)).append(" 0 R");
    if (info > 0)
        _bytes.append("/Info ").append(QByteArray::number(info)).append(" 0 R");
    _bytes.append(">>\nstartxref\n").append(QByteArray::number(table)).append("\n%%EOF\n");
    return std::move(_bytes);
}

} // namespace pdf
