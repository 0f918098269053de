/*
 * Turns a drawn signature's PNG bytes into a data URL and stored text back into bytes. Reading
 * tries Qt's strict Base64 decoder first and falls back to a tolerant one working on the same
 * payload.
 */
#include "core/utils/signature_image.h"

using namespace Qt::StringLiterals;

namespace {

int sextetOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return -1;
}

QByteArray lenientBase64(const QString &text)
{
    QList<int> values;
    for (const QChar c : text) {
        if (const int value = sextetOf(c); value >= 0)
            values.append(value);
    }
    QByteArray bytes;
    // Four sextets give three bytes: "TWFu" is 19, 22, 5, 46 and yields 77, 97, 110, or "Man". A
    // last group of two gives one byte, one of three gives two, and a single leftover sextet holds
    // too few bits and is dropped.
    for (qsizetype at = 0; at + 1 < values.size(); at += 4) {
        const qsizetype left = std::min<qsizetype>(4, values.size() - at);
        bytes.append(char((values[at] << 2) | (values[at + 1] >> 4)));
        if (left > 2)
            bytes.append(char(((values[at + 1] & 0xF) << 4) | (values[at + 2] >> 2)));
        if (left > 3)
            bytes.append(char(((values[at + 2] & 0x3) << 6) | values[at + 3]));
    }
    return bytes;
}

} // namespace

QString signatureDataUrl(const QByteArray &png)
{
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

QByteArray signatureImageBytes(const QString &stored)
{
    // Base64 has no comma, so whatever follows the last one is the payload.
    const QString payload = stored.contains(u',') ? stored.section(u',', -1) : stored;
    const auto strict = QByteArray::fromBase64Encoding(
        payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (strict && !strict.decoded.isEmpty())
        return strict.decoded;
    return lenientBase64(payload);
}
