/*
 * Checks the presentation button against one scripted server that answers both the API and the
 * picture requests. A test scripts the reply, hosts the button and clicks it; the button then
 * fetches the project's data and the pictures, and hands the PDF to a delivery callback that
 * stores it in the fixture. Failures are seen from the outside: nothing is delivered, a notice
 * appears and the button is no longer busy.
 */
#include "presentation/features/layout/shop/presentation_pdf_button.h"

#include "../../../../core/network/network_fixture.h"
#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "../../../../features/layout/shop/pdf_reading.h"
#include "core/providers/http_client_provider.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "l10n/localization_scope.h"
#include "ui/snack_bar.h"

#include "support/png_bytes.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

using Json = nlohmann::ordered_json;

// The button over a fixture kitchen; the backend and the picture host are one scripted server,
// which serves the company's logo and the project's photos to the signed-in session only, as the
// backend serves its stored files.
class PresentationPdfButtonTest : public nettest::SharedClientTest {
protected:
    PresentationPdfButtonTest()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        container.overrideWithValue(httpClientProvider, client);
        // The token is stored before a request is made. The scripted pictures answer only to
        // "Bearer tok-3", so a picture fetched without the session's token would not arrive.
        testsupport::awaitTask(
            container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"tok-3"_s));
    }

    PresentationPdfButton *host()
    {
        auto *layout = new QVBoxLayout(&window);
        const Kitchen kitchen = lKitchen();
        // The lambda holds its own copy of the kitchen, because it is called for the drawing after
        // host() has returned and the local one is gone.
        auto *button = new PresentationPdfButton(
            container, u"a1b2c3d4-9f00-11ee"_s, [kitchen]() -> std::optional<PresentationDrawing> {
                return PresentationDrawing { kitchen.doc, kitchen.specs,
                    KitchenScene::fromDoc(kitchen.doc).isoView() };
            });
        button->setDelivery([this](QWidget *, QByteArray bytes, QString name) -> QCoro::Task<> {
            delivered = std::pair(bytes, name);
            co_return;
        });
        layout->addWidget(button);
        window.resize(400, 300);
        window.show();
        return button;
    }

    QString picture(const QString &name) const
    {
        return server.url(u"/pictures/"_s + name).toString();
    }

    // Looks through the requests the server recorded, so a test can also prove that a picture was
    // not asked for.
    [[nodiscard]] bool requested(const QString &name) const
    {
        return std::any_of(server.requests().begin(), server.requests().end(),
            [&](const testsupport::RecordedRequest &r) {
                return r.path == u"/pictures/"_s + name;
            });
    }

    // Only the photos differ between tests. The colon in the title is there for the file name:
    // "Lee: kitchen" has to become "Kitchen design - Lee kitchen.pdf".
    void scriptPresentation(const Json &photos)
    {
        server.script("GET", u"/api/v1/projects/a1b2c3d4-9f00-11ee/layout/presentation"_s,
            testsupport::ScriptedReply::json(200,
                Json { { "data",
                    { { "company",
                          { { "name", "Oak Kitchens" },
                              { "logo_url", picture(u"logo.png"_s).toStdString() } } },
                        { "project", { { "title", "Lee: kitchen" }, { "client", "Ann Lee" } } },
                        { "selections",
                            { { "line",
                                { { "name", "Shaker" },
                                    { "swatch_image_url", "file:///etc/passwd" } } } } },
                        { "photos", photos } } } }));
        for (const QString &name : { u"logo.png"_s, u"1.png"_s, u"3.png"_s })
            server.script("GET", u"/pictures/"_s + name,
                testsupport::ScriptedReply::bytes(
                    200, testsupport::filledPng(Qt::darkCyan, QSize(40, 30)), "image/png")
                    .onlyWithAuthorization("Bearer tok-3"));
        // This picture is missing on purpose. It matters only to a test that lists it among its
        // photos.
        server.script(
            "GET", u"/pictures/2.png"_s, testsupport::ScriptedReply::json(404, Json::object()));
    }

    // Empty until a document is delivered. It is declared before the window, so it outlives the
    // button whose callback writes to it.
    std::optional<std::pair<QByteArray, QString>> delivered;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(PresentationPdfButtonTest, PhotosInOrderThenTheDocument)
{
    scriptPresentation(Json::array({ { { "url", picture(u"1.png"_s).toStdString() } },
        { { "url", picture(u"3.png"_s).toStdString() } } }));
    PresentationPdfButton *button = host();
    QTest::mouseClick(button, Qt::LeftButton);
    // Checked straight after the click with no wait: the button must lock itself before the first
    // reply, so a second click cannot start another document.
    EXPECT_TRUE(button->busy());
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(testsupport::waitUntil([&] { return delivered.has_value(); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !button->busy() && button->isEnabled(); }));
    EXPECT_EQ(delivered->second, u"Kitchen design - Lee kitchen.pdf"_s);
    EXPECT_TRUE(requested(u"logo.png"_s));
    const PdfReading reading = readPdf(delivered->first);
    EXPECT_EQ(reading.checkExit, 0);
    // Cover, plan, two walls, selections, two photos.
    EXPECT_EQ(reading.pages, 7);
    // Photos are numbered by their place in the list, not by their file name: 3.png is the second
    // one and becomes "Photo 2".
    EXPECT_TRUE(reading.text.contains(u"Photo 2"_s));
    // The sample door's address is no web address: fetched from nowhere, left out.
    EXPECT_FALSE(reading.text.contains(u"Sample door"_s));
}

TEST_F(PresentationPdfButtonTest, AMissingPhotoStopsTheDocument)
{
    scriptPresentation(Json::array({ { { "url", picture(u"1.png"_s).toStdString() } },
        { { "url", picture(u"2.png"_s).toStdString() } },
        { { "url", picture(u"3.png"_s).toStdString() } } }));
    PresentationPdfButton *button = host();
    QTest::mouseClick(button, Qt::LeftButton);
    // The button is busy from the click on, so this wait ends only when the attempt is over,
    // whatever its result.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !button->busy(); }));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(delivered);
    ui::SnackBar *notice = ui::SnackBar::current(&window);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(),
        u"A photoreal picture could not be downloaded. Check the connection and try again."_s);
    // The pictures are fetched one at a time and in order. The second one answers 404, which ends
    // the work, so the third is never asked for.
    EXPECT_TRUE(requested(u"2.png"_s));
    EXPECT_FALSE(requested(u"3.png"_s));
}

TEST_F(PresentationPdfButtonTest, AReplyOfTheWrongShapeIsAnError)
{
    // Here "line" is plain text, while a proper reply has an object with a name and a swatch. The
    // mismatch must end in a notice and a released button, with no document delivered.
    server.script("GET", u"/api/v1/projects/a1b2c3d4-9f00-11ee/layout/presentation"_s,
        testsupport::ScriptedReply::json(
            200, Json { { "data", { { "selections", { { "line", "Shaker" } } } } } }));
    PresentationPdfButton *button = host();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !button->busy(); }));
    EXPECT_FALSE(delivered);
    EXPECT_NE(ui::SnackBar::current(&window), nullptr);
}

} // namespace
} // namespace layout::testing_support
