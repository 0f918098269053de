// The delivery check against a scripted server: what a save sends and how a photo still
// uploading holds the save back.

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/services/image_picker_service.h"
#include "core/theme/fixed_colors.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/signature_pad.h"
#include "presentation/features/orders/fulfillment/delivery_check_photo_picker_provider.h"
#include "presentation/features/orders/fulfillment/delivery_check_screen.h"

#include "../../../../core/network/network_fixture.h"

#include "support/wait.h"

#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

namespace {

// The file chooser: one small picture from disk.
class BoxPicture final : public ImagePickingFacility {
public:
    explicit BoxPicture(QString path)
        : _path(std::move(path))
    { }
    // With no camera, a file from disk is the only source this picker stands for.
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    // A copy each time: the chooser is asked more than once.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return QString(_path);
    }

private:
    QString _path;
};

// Sets up the screen with a scripted server behind its API client and a picker that hands over a
// picture from a temporary folder. The constructor puts the overrides and the order's answers in
// place; a test then scripts its uploads, calls openCheck, and reads back what the server
// recorded.
class DeliveryCheckScreenTest : public nettest::SharedClientTest {
protected:
    DeliveryCheckScreenTest()
    {
        // The overrides must be in the container before openCheck builds the screen from it.
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        // A real JPEG is written, since the photo is read from disk before it is uploaded.
        picture.save(folder.filePath(u"crushed.jpg"_s), "JPEG", 80);
        container.overrideWithValue(deliveryPhotoPickerProvider,
            std::shared_ptr<ImagePickingFacility>(
                new BoxPicture(folder.filePath(u"crushed.jpg"_s))));
        // Two lines and no deliveries, so both boxes are due and the check starts with two left.
        answer("GET", u"/orders/5/fulfillment"_s,
            Json { { "order", Json { { "id", "5" }, { "order_status", "ordered" } } },
                { "boxes",
                    Json::array({ Json { { "box", 1 }, { "sku", "B24" }, { "qty", 2 } },
                        Json { { "box", 2 }, { "sku", "W3030" }, { "qty", 1 } } }) },
                { "deliveries", Json::array() }, { "claims", Json::array() } });
        answer("POST", u"/orders/5/deliveries"_s, Json { { "id", "41" } }, 201);
        window.resize(520, 1400);
        // The scope is a child of the window, which deletes it; a test can find it there to change
        // the language.
        new LocalizationScope(&window, QLocale(QLocale::English));
    }

    // Wraps the data in the API's envelope, with success true for a status below 400, and puts the
    // version prefix before the path.
    void answer(const QByteArray &method, const QString &path, const Json &data, int status = 200)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::json(status, Json { { "success", status < 400 }, { "data", data } }));
    }

    // Scripted uploads are answered in the order they were added, so a test with a photo and a
    // signature adds the photo's first. The url stands at the top of this reply, without the
    // envelope that answer() adds.
    void uploadAnswers(const QString &url, int delayMs = 0)
    {
        ScriptedReply reply = ScriptedReply::json(201, Json { { "url", url.toStdString() } });
        reply.delayMs = delayMs;
        server.script("POST", u"/api/v1/storage/upload"_s, reply);
    }

    DeliveryCheckScreen *openCheck()
    {
        auto *screen = new DeliveryCheckScreen(container, u"5"_s, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(screen);
        window.show();
        // The rows appear only once the fulfillment has been fetched, and box 2 is the last of
        // them. EXPECT is used because a method that returns a value cannot contain ASSERT.
        EXPECT_TRUE(waitUntil(
            [this] { return window.findChild<QWidget *>(u"deliveryCheckBox_2"_s) != nullptr; }));
        return screen;
    }

    // Looks inside one box's row, because the same button names occur in each row. Gives null when
    // the row or the button is absent.
    QAbstractButton *button(const char *row, const char *name) const
    {
        QWidget *box = window.findChild<QWidget *>(QString::fromLatin1(row));
        return box ? box->findChild<QAbstractButton *>(QString::fromLatin1(name)) : nullptr;
    }

    QAbstractButton *named(const char *name) const
    {
        return window.findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    // Nobody is signed in here: the receiver's name is typed, then the signature drawn.
    void sign()
    {
        auto *name = window.findChild<ui::TextField *>(u"deliveryCheckReceivedBy"_s);
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name->lineEdit(), u"Rita Sousa"_s);
        auto *pad = window.findChild<SignaturePad *>(u"deliveryCheckSignature"_s);
        ASSERT_NE(pad, nullptr);
        // The stroke needs the press, moves and release in this order. Its height varies between
        // 40 and 60, as x % 30 runs through 0, 10 and 20.
        QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, 40));
        for (int x = 30; x <= 200; x += 10)
            QTest::mouseMove(pad, QPoint(x, 40 + (x % 30)));
        QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(200, 60));
        ASSERT_FALSE(pad->isEmpty());
    }

    // Keeps the order in which the server received the requests, so index 0 is the earliest. An
    // empty list means that nothing was sent there.
    QList<testsupport::RecordedRequest> requestsTo(const QByteArray &method, const QString &path)
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == u"/api/v1"_s + path)
                found << request;
        }
        return found;
    }

    // Declared before the window, so it is destroyed after it and the picture's file outlasts the
    // screen.
    QTemporaryDir folder;
    QWidget window;
};

// The save records the delivery and nothing else: the order's status is the backend's to derive
// from what the deliveries leave due.
TEST_F(DeliveryCheckScreenTest, ASaveRecordsTheDeliveryAndLeavesTheStatusToTheBackend)
{
    uploadAnswers(u"http://files.test/signature.png"_s);
    openCheck();
    auto *save = named("deliveryCheckSave");
    // Saving is blocked until both boxes have a status.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->text(), u"2 left to check"_s);
    QTest::mouseClick(named("deliveryCheckAllOk"), Qt::LeftButton);
    EXPECT_TRUE(save->isEnabled());
    sign();
    // The receiver signs in the delivery's ink: its darkest pixels are that colour, not black.
    const QImage drawn
        = QImage::fromData(window.findChild<SignaturePad *>(u"deliveryCheckSignature"_s)->toPng());
    // Starts from white and keeps the darkest pixel found, because the edges of a smoothed stroke
    // are blends of ink and background and would not equal the ink colour.
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (qGray(pixel) < qGray(darkest))
                darkest = pixel;
        }
    }
    // The mask drops the alpha channel, so only red, green and blue are compared.
    EXPECT_EQ(darkest & RGB_MASK, fixedcolors::kDeliverySignatureInk & RGB_MASK);

    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return requestsTo("POST", u"/orders/5/deliveries"_s).size() == 1; }));
    // The snack bar is looked up on each try, and there may be none yet, hence the test for null
    // before its message is read.
    ASSERT_TRUE(waitUntil([&] {
        return ui::SnackBar::current(&window)
            && ui::SnackBar::current(&window)->message() == u"Saved successfully"_s;
    }));
    const Json sent
        = Json::parse(requestsTo("POST", u"/orders/5/deliveries"_s)[0].body.toStdString());
    EXPECT_EQ(sent["signature_url"], "http://files.test/signature.png");
    EXPECT_EQ(sent["items"],
        Json::array({ Json { { "box", 1 }, { "status", "ok" } },
            Json { { "box", 2 }, { "status", "ok" } } }));
    // A PATCH here would mean that the screen set the order's status itself.
    EXPECT_TRUE(requestsTo("PATCH", u"/orders/5/fulfillment"_s).isEmpty());
}

TEST_F(DeliveryCheckScreenTest, ASaveWaitsForAPhotoStillUploading)
{
    // The 400 ms delay keeps the photo's upload unfinished while the save is clicked; without it
    // the upload could be over by then and the wait would go untested.
    uploadAnswers(u"http://files.test/crushed.jpg"_s, 400);
    uploadAnswers(u"http://files.test/signature.png"_s);
    answer("PATCH", u"/orders/5/fulfillment"_s, Json::object());
    openCheck();
    QTest::mouseClick(button("deliveryCheckBox_1", "deliveryCheckSegment_damaged"), Qt::LeftButton);
    QTest::mouseClick(button("deliveryCheckBox_2", "deliveryCheckSegment_ok"), Qt::LeftButton);
    auto *minus = button("deliveryCheckBox_1", "deliveryCheckMinus");
    ASSERT_NE(minus, nullptr);
    // The damaged line starts at its whole count, 2; one click brings it to 1, the lowest allowed,
    // and the button is disabled.
    QTest::mouseClick(minus, Qt::LeftButton);
    EXPECT_FALSE(minus->isEnabled());
    sign();
    QTest::mouseClick(button("deliveryCheckBox_1", "deliveryCheckPhoto"), Qt::LeftButton);
    // Waits until the server has the upload request, so the save below is clicked during the delay
    // and not before the upload starts.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", u"/storage/upload"_s).size() == 1; }));
    QTest::mouseClick(named("deliveryCheckSave"), Qt::LeftButton);

    ASSERT_TRUE(
        waitUntil([&] { return requestsTo("POST", u"/orders/5/deliveries"_s).size() == 1; }));
    const auto uploads = requestsTo("POST", u"/storage/upload"_s);
    // The photo and the signature, one upload each.
    ASSERT_EQ(uploads.size(), 2);
    const Json sent
        = Json::parse(requestsTo("POST", u"/orders/5/deliveries"_s)[0].body.toStdString());
    // The photo's address is known only from the delayed reply, so finding it in the body shows
    // that the save waited for it.
    EXPECT_EQ(sent["items"][0],
        (Json { { "box", 1 }, { "status", "damaged" }, { "qty", 1 },
            { "photo_url", "http://files.test/crushed.jpg" } }));
    EXPECT_EQ(sent["signature_url"], "http://files.test/signature.png");
}

// The system's reason for a photo it cannot read is English whatever the user reads: the user
// is told in their own language, and nothing is uploaded.
TEST_F(DeliveryCheckScreenTest, APhotoThatCannotBeReadIsToldInTheUsersLanguage)
{
    // Replaces the picker set in the constructor with one whose file was never written. This has
    // to happen before the screen is opened.
    container.overrideWithValue(deliveryPhotoPickerProvider,
        std::shared_ptr<ImagePickingFacility>(new BoxPicture(folder.filePath(u"gone.jpg"_s))));
    LocalizationScope::find(&window)->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    openCheck();
    QTest::mouseClick(button("deliveryCheckBox_1", "deliveryCheckSegment_damaged"), Qt::LeftButton);
    QTest::mouseClick(button("deliveryCheckBox_1", "deliveryCheckPhoto"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !window.findChildren<ui::SnackBar *>().isEmpty(); }));
    EXPECT_EQ(window.findChildren<ui::SnackBar *>().first()->message(),
        u"Não foi possível ler essa foto. Escolha outra e tente novamente."_s);
    // Reading fails before any request is made, so the server sees no upload.
    EXPECT_TRUE(requestsTo("POST", u"/storage/upload"_s).isEmpty());
}

} // namespace
