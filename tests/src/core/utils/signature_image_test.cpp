/*
 * Checks that signatureImageBytes gets the image bytes back from base64 text in the various forms
 * it may be stored in, and that the data URL made by signatureDataUrl reads back to the same
 * bytes.
 */
#include "core/utils/signature_image.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace signatureimagetest {

TEST(SignatureImage, ReadsStoredSignaturesStrictlyOrLeniently)
{
    // Eighteen bytes encode to 24 characters without padding, so the padding case needs a row of
    // its own.
    const QByteArray png("\x89PNG\r\n\x1a\n-signature", 18);
    const QString clean = QString::fromLatin1(png.toBase64());
    struct Case {
        const char *name;
        QString stored;
        QByteArray bytes;
    };
    // Characters outside the alphabet are skipped: "YW*Jj!" reads as "YWJj", which is "abc". In
    // "YWJjZ" the last character carries 6 bits, too few for a byte, and adds nothing.
    const Case cases[] = {
        { "dataUrl", u"data:image/png;base64,"_s + clean, png },
        { "bare", clean, png },
        { "otherPrefix", u"data:application/octet-stream;base64,"_s + clean, png },
        { "lineBreaks", clean.left(8) + u"\r\n"_s + clean.mid(8, 8) + u"\n "_s + clean.mid(16),
            png },
        { "noPadding", QString::fromLatin1(QByteArray("ab").toBase64()).remove(u'='), "ab" },
        { "strayCharacters", u"YW*Jj!"_s, "abc" },
        { "lastLoneCharacterGivesNothing", u"YWJjZ"_s, "abc" },
        { "empty", QString(), QByteArray() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(signatureImageBytes(c.stored), c.bytes) << c.name;
}

TEST(SignatureImage, TravelsAsAPngDataUrlThatReadsBack)
{
    // The last two bytes are not valid UTF-8, so they survive only if the image is handled as
    // bytes and not as text.
    const QByteArray png("\x89PNG\r\n\x1a\n\xff\xfe", 10);
    const QString url = signatureDataUrl(png);
    EXPECT_TRUE(url.startsWith(u"data:image/png;base64,"_s));
    EXPECT_FALSE(url.contains(u'\n'));
    EXPECT_EQ(signatureImageBytes(url), png);
}

} // namespace signatureimagetest
