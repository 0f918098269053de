// How a check's photo is named and typed when it is stored, and which methods take one.

#include "presentation/common/payments/check_photo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `contentType` is worked out from the extension of `fileName`, not from the stored name.
struct PhotoNameCase {
    const char *name;
    QString fileName;
    QString storedName;
    QByteArray contentType;
};

class CheckPhotoUpload : public testing::TestWithParam<PhotoNameCase> { };

TEST_P(CheckPhotoUpload, IsNamedByTheMomentAndTypedByTheExtension)
{
    const PhotoNameCase &c = GetParam();
    // The moment is passed in, so the stored name can be compared in full. Nothing of the original
    // name survives but its extension.
    EXPECT_EQ(checkPhotoUploadName(c.fileName, 1767225600123), c.storedName);
    EXPECT_EQ(checkPhotoContentType(checkPhotoExtension(c.fileName)), c.contentType);
}

// A name without a dot falls back to jpg, and the extension is stored in lower case. In
// "check.2026.03.png" only the part after the last dot counts. A heic photo keeps its extension
// although its type is given as image/jpeg.
INSTANTIATE_TEST_SUITE_P(Cases, CheckPhotoUpload,
    testing::Values(
        PhotoNameCase { "jpeg", u"front.jpeg"_s, u"check_1767225600123.jpeg"_s, "image/jpeg" },
        PhotoNameCase { "noDot", u"scan"_s, u"check_1767225600123.jpg"_s, "image/jpeg" },
        PhotoNameCase { "upperCasePng", u"Check.PNG"_s, u"check_1767225600123.png"_s, "image/png" },
        PhotoNameCase {
            "heicKeepsItsName", u"IMG_0042.HEIC"_s, u"check_1767225600123.heic"_s, "image/jpeg" },
        PhotoNameCase {
            "lastDotCounts", u"check.2026.03.png"_s, u"check_1767225600123.png"_s, "image/png" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CheckPhotoUpload, IsOfferedForMethodsNamedAfterChecksInAnyCase)
{
    // The word may stand anywhere in the name, as in "Paper check (mail)".
    for (const QString &method : { u"Check"_s, u"CHEQUE"_s, u"Paper check (mail)"_s })
        EXPECT_TRUE(isCheckMethodName(method)) << method.toStdString();
    // A null name matches nothing.
    for (const QString &method : { u"Cash"_s, u"Wire transfer"_s, QString() })
        EXPECT_FALSE(isCheckMethodName(method)) << method.toStdString();
}

} // namespace
