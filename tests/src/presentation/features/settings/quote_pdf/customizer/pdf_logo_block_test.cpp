/*
 * Tests the logo block of the PDF settings customizer, from picking a picture to fetching a stored
 * one for the sample page. Picking runs through a replaced image picker and a scripted upload
 * answer. The tests then compare the multipart request the server received with the form's working
 * settings and the two logo buttons. Fetching starts from a stored address in the scripted company
 * settings and ends at the bytes in the form's sample data. In each test the server's answers are
 * scripted before the customizer opens, and results that arrive later are awaited with waitUntil.
 */
#include "customizer_fixture.h"

#include "presentation/features/settings/quote_pdf/customizer/pdf_logo_upload.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"

#include "ui/buttons/button.h"

#include <QBuffer>
#include <QImage>

using namespace Qt::StringLiterals;

namespace customizertest {

using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Encodes a small picture in memory, so the cases need no image files beside the tests. The format
// is the name Qt's image writers know, such as PNG or JPEG.
QByteArray pictureBytes(const char *format)
{
    QImage image(40, 24, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before it is encoded.
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // QBuffer writes straight into the array it was given, so nothing has to be flushed before the
    // return.
    return bytes;
}

// The start of a WebP file: its container and the lossless chunk's name.
const QByteArray kWebpBytes = QByteArray("RIFF\x1a\x00\x00\x00WEBPVP8L\x0d\x00\x00\x00", 20);

// One picked file and what the upload should carry for it. The expected name follows the picked
// file's extension and the expected type follows its bytes, so the two may disagree.
struct LogoCase {
    const char *name;
    QString file;
    QByteArray bytes;
    QString storedName;
    QByteArray type;
};

class PdfLogoUpload : public CustomizerTest, public testing::WithParamInterface<LogoCase> { };

// The file is stored under the company with its extension in lower case, as the type its bytes
// are; the settings take its address only in the working copy.
TEST_P(PdfLogoUpload, IsStoredAsTheTypeOfItsBytesAndShownAsThePdfLogo)
{
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<LogoChooser>();
    chooser->path = folder.write(GetParam().file, GetParam().bytes);
    // The picker is replaced before the customizer opens, so that the click further down takes the
    // file at the chooser's path.
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    signInScripted();
    server.script("POST", u"/api/v1/storage/upload"_s,
        ScriptedReply::json(
            200, Json { { "data", { { "url", "https://files.test/pdf-logo" } } } }));
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    auto *upload = find<ui::Button>("pdfLogoUpload");
    EXPECT_EQ(upload->text(), u"PDF Logo"_s);
    EXPECT_FALSE(find<QWidget>("pdfLogoRemove")->isVisible());

    click(u"pdfLogoUpload"_s);
    // The upload runs after the click returns. Once the address is in the settings the request has
    // been received and answered, so the server's list can be searched for it.
    ASSERT_TRUE(waitUntil([form] { return form->settings().pdfLogoUrl.has_value(); }));
    const auto sent = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.path == u"/api/v1/storage/upload"_s; });
    // Stops the test before the iterator is read, since reading the end of the list is undefined.
    ASSERT_NE(sent, server.requests().end());
    const testsupport::MultipartPart *file = sent->part(u"file"_s);
    ASSERT_NE(file, nullptr);
    // The 3 at the front of the expected names is the company's id: LOGO.PNG goes out as
    // 3-pdf-logo.png.
    EXPECT_EQ(file->fileName, GetParam().storedName);
    EXPECT_EQ(file->contentType, GetParam().type);
    EXPECT_EQ(sent->part(u"folder"_s)->data, "company_pdf_logos");
    // The address is taken from the server's answer as it stands, not put together from the file
    // name.
    EXPECT_EQ(form->settings().pdfLogoUrl, u"https://files.test/pdf-logo"_s);
    EXPECT_TRUE(form->hasChanges());
    EXPECT_EQ(upload->text(), u"Change PDF Logo"_s);
    EXPECT_TRUE(find<QWidget>("pdfLogoRemove")->isVisible());

    // Removing brings back the state before the upload: no address, the first label on the button
    // and no remove button.
    click(u"pdfLogoRemove"_s);
    EXPECT_FALSE(form->settings().pdfLogoUrl.has_value());
    EXPECT_EQ(upload->text(), u"PDF Logo"_s);
    EXPECT_FALSE(find<QWidget>("pdfLogoRemove")->isVisible());
}

// The last case has WebP bytes under a .png name: the stored name keeps .png while the type sent
// is image/webp. The lambda turns the case name into the test's suffix, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, PdfLogoUpload,
    testing::Values(LogoCase { "PngInCapitals", u"LOGO.PNG"_s, pictureBytes("PNG"),
                        u"3-pdf-logo.png"_s, "image/png" },
        LogoCase {
            "Jpeg", u"shop.jpeg"_s, pictureBytes("JPEG"), u"3-pdf-logo.jpeg"_s, "image/jpeg" },
        LogoCase { "WebP", u"shop.WebP"_s, kWebpBytes, u"3-pdf-logo.webp"_s, "image/webp" },
        LogoCase {
            "WebPNamedAsPng", u"logo.png"_s, kWebpBytes, u"3-pdf-logo.png"_s, "image/webp" }),
    [](const auto &info) { return std::string(info.param.name); });

// The extension is what follows the last dot, in lower case: Brand.Logo.GIF gives gif, and LOGO,
// without a dot, gives logo. Bytes of no known picture type are called image/jpeg.
TEST(PdfLogoNames, NameTheCompanyOrUnknownAndKeepTheWholeNameWithoutADot)
{
    EXPECT_EQ(pdfLogoFileName(u"12"_s, u"Brand.Logo.GIF"_s), u"12-pdf-logo.gif"_s);
    EXPECT_EQ(pdfLogoFileName(std::nullopt, u"logo.png"_s), u"unknown-pdf-logo.png"_s);
    EXPECT_EQ(pdfLogoFileName(u"12"_s, u"LOGO"_s), u"12-pdf-logo.logo"_s);
    EXPECT_EQ(pictureContentType(QByteArray("GIF89a\x28\x00")), "image/gif");
    EXPECT_EQ(pictureContentType(QByteArray("not a picture")), "image/jpeg");
}

// A failed upload says so and leaves the PDF logo as it was.
TEST_F(CustomizerTest, AFailedLogoUploadKeepsTheSetting)
{
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<LogoChooser>();
    chooser->path = folder.write(u"logo.png"_s, pictureBytes("PNG"));
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    signInScripted();
    server.script("POST", u"/api/v1/storage/upload"_s,
        ScriptedReply::json(500, Json { { "message", "Disk full" } }));
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    click(u"pdfLogoUpload"_s);
    // Just the start of the notice is compared, which leaves the wording of the reason free.
    ASSERT_TRUE(waitUntil([this] { return notice().startsWith(u"Error uploading logo: "_s); }));
    EXPECT_FALSE(form->settings().pdfLogoUrl.has_value());
    EXPECT_FALSE(form->hasChanges());
    // The button works again after the failure, so the user can make another try.
    EXPECT_TRUE(find<QWidget>("pdfLogoUpload")->isEnabled());
}

// A stored address and whether a picture should come from it. The mark {server} stands for the
// scripted server's own address, which is put in when the test runs.
struct LogoAddressCase {
    const char *name;
    const char *stored;
    const char *fetched; // the path the scripted server is asked; nullptr: no picture comes
};

class PdfLogoFetch : public CustomizerTest, public testing::WithParamInterface<LogoAddressCase> { };

// A stored path is fetched from the backend's host and an http(s) address as it is, the
// backend's own with the session; an address of another kind never reaches a file.
TEST_P(PdfLogoFetch, TheSamplePageFetchesTheLogoOverHttpOnly)
{
    signInScripted();
    QString stored = QString::fromLatin1(GetParam().stored);
    stored.replace(u"{server}"_s, server.url(QString()).toString());
    server.script("GET", u"/api/v1/companies/3/settings/quote-pdf"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json { { "pdf_logo_url", stored.toStdString() } })));
    const QByteArray png = pictureBytes("PNG");
    // The backend serves its files to the signed-in session only.
    server.script("GET", u"/files/3-pdf-logo.png"_s,
        ScriptedReply::bytes(200, png, "image/png").onlyWithAuthorization("Bearer tok"));
    QuotePdfCustomizerForm *form = openCustomizer();
    ASSERT_NE(form, nullptr);
    // The address has to arrive first. Before that there is no picture and perhaps no loading
    // either, and the cases that expect no picture would pass without having tried anything.
    ASSERT_TRUE(waitUntil([form] { return form->settings().pdfLogoUrl.has_value(); }));
    if (GetParam().fetched) {
        ASSERT_TRUE(waitUntil([form] { return form->sampleData().logoBytes.has_value(); }));
        // The picture is scripted for requests with the session's token, so equal bytes also show
        // that the token was sent.
        EXPECT_EQ(*form->sampleData().logoBytes, png);
        EXPECT_TRUE(std::any_of(server.requests().begin(), server.requests().end(),
            [](const auto &request) { return request.path == u"/files/3-pdf-logo.png"_s; }));
    } else {
        // An address that is not fetched must still end the loading state, or the sample page
        // would go on waiting for a picture.
        ASSERT_TRUE(waitUntil([form] { return !form->sampleData().isLoadingLogo; }));
        EXPECT_FALSE(form->sampleData().logoBytes.has_value());
    }
    EXPECT_FALSE(form->sampleData().isLoadingLogo);
}

// The scheme httpx starts with the letters http, so this case fails if the address is judged by
// its first four letters instead of by its whole scheme.
INSTANTIATE_TEST_SUITE_P(Addresses, PdfLogoFetch,
    testing::Values(LogoAddressCase { "PathOnTheBackendsHost", "/files/3-pdf-logo.png",
                        "/files/3-pdf-logo.png" },
        LogoAddressCase { "HttpAddress", "{server}/files/3-pdf-logo.png", "/files/3-pdf-logo.png" },
        LogoAddressCase { "FileAddress", "file:///etc/hostname", nullptr },
        LogoAddressCase { "OtherScheme", "httpx://files.test/3-pdf-logo.png", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace customizertest
