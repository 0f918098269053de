/*
 * Drives the AI render sheet by its buttons and fields against a server that answers from a
 * script. A test scripts its replies, opens the sheet, presses a button and waits until the phase
 * is no longer busy. It then compares the phase, the widgets on show and the last request sent.
 * Replies must be scripted before the press that uses them.
 */
#include "presentation/features/layout/three_d/ai_render_sheet.h"

#include "core/providers/http_client_provider.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "l10n/localization_scope.h"

#include "../../../../core/network/network_fixture.h"
#include "../../../../features/layout/drawing/drawing_fixtures.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace airendersheettest {

const QString kRenderPath = u"/api/v1/projects/P/layout/ai-render"_s;

// The file_id F1 returns in the address of the share request, /projects/P/files/F1, so the two
// must be changed together.
Json rendering()
{
    return Json { { "data",
        { { "file_id", "F1" }, { "name", "Kitchen design – photoreal 1.png" },
            { "url", "https://files.example/F1.png" } } } };
}

class AiRenderSheetTest : public nettest::SharedClientTest {
protected:
    // The override has to stand before openSheet hands the container to the sheet, so that its
    // requests reach the scripted server.
    void SetUp() override { container.overrideWithValue(httpClientProvider, client); }

    // The camera comes from the same document as the request, so the view fits the kitchen being
    // sent. The sheet is shown because the visibility checks and mouse clicks need it on screen.
    void openSheet(AiRenderStyle style)
    {
        const layout::LayoutDocument doc = layout::testing_support::straightKitchen();
        const layout::KitchenScene scene = layout::KitchenScene::fromDoc(doc);
        sheet = std::make_unique<AiRenderSheet>(container,
            AiRenderRequest { .projectId = u"P"_s,
                .doc = doc,
                .camera = scene.isoView(),
                .style = style,
                .specs = {} });
        sheet->resize(720, 700);
        sheet->show();
    }

    void type(const char *field, const QString &text)
    {
        sheet->findChild<ui::TextField *>(QString::fromLatin1(field))->lineEdit()->setText(text);
    }

    // A missing, hidden or disabled button fails here by name instead of the click having no
    // effect. The assertion leaves only this helper; the calling test runs on.
    void press(const char *button)
    {
        auto *found = sheet->findChild<ui::Button *>(QString::fromLatin1(button));
        ASSERT_TRUE(found && found->isVisible() && found->isEnabled()) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    [[nodiscard]] bool visible(const char *name) const
    {
        const auto *found = sheet->findChild<QWidget *>(QString::fromLatin1(name));
        return found && found->isVisible();
    }

    // Any phase but busy counts as settled, failed included, so a test calls this after its press
    // and then checks which phase it got.
    bool settled()
    {
        return testsupport::waitUntil(
            [this] { return sheet->phase() != AiRenderSheet::Phase::busy; });
    }

    // The form's parts, in name order.
    [[nodiscard]] QStringList fieldsSent() const
    {
        QStringList fields;
        for (const testsupport::MultipartPart &part : server.requests().last().parts)
            fields.append(part.name + u'='
                + (part.fileName.isEmpty() ? QString::fromUtf8(part.data) : part.fileName));
        fields.sort();
        return fields;
    }

    // Being a member of the derived class, the sheet is destroyed before the inherited container
    // and client that it works with.
    std::unique_ptr<AiRenderSheet> sheet;
};

TEST_F(AiRenderSheetTest, APhotoFromEmptyWishesSendsOnlyTheSnapshotAndCanBeShared)
{
    server.script("POST", kRenderPath, ScriptedReply::json(200, rendering()));
    // The reply to sharing carries client_visible as true, the same flag that the request is
    // expected to set.
    server.script("PUT", u"/api/v1/projects/P/files/F1"_s,
        ScriptedReply::json(200,
            Json { { "data",
                { { "id", "F1" }, { "name", "r.png" }, { "original_name", "r.png" },
                    { "url", "https://files.example/F1.png" }, { "client_visible", true } } } }));
    openSheet(AiRenderStyle::photo);
    EXPECT_FALSE(visible("aiRenderShare"));
    press("aiRenderCreate");
    ASSERT_TRUE(settled());
    EXPECT_EQ(sheet->phase(), AiRenderSheet::Phase::done);
    EXPECT_EQ(fieldsSent(), QStringList({ u"image=3d-view.png"_s }));
    EXPECT_EQ(server.requests().last().parts.last().contentType, "image/png");
    // These are the first four bytes of the PNG signature. The hex escape ends before the P, which
    // is no hex digit.
    EXPECT_TRUE(sheet->snapshot().startsWith("\x89PNG"));
    EXPECT_TRUE(visible("aiRenderRetry"));
    EXPECT_FALSE(visible("aiRenderCreate"));

    press("aiRenderShare");
    ASSERT_TRUE(testsupport::waitUntil([this] { return sheet->isShared(); }));
    // The share went out after the render, so the last request is now the PUT, and its body holds
    // the one changed field and nothing else.
    EXPECT_EQ(server.requests().last().json(), (Json { { "client_visible", true } }));
    EXPECT_EQ(sheet->findChild<QLabel *>(u"aiRenderDone"_s)->text(), u"In the client portal"_s);
    EXPECT_FALSE(sheet->findChild<ui::Button *>(u"aiRenderShare"_s)->isEnabled());
}

TEST_F(AiRenderSheetTest, ARefusedShareIsToldAndCanBeTriedAgain)
{
    server.script("POST", kRenderPath, ScriptedReply::json(200, rendering()));
    server.script("PUT", u"/api/v1/projects/P/files/F1"_s,
        ScriptedReply::json(422, Json { { "message", "The portal is closed" } }));
    openSheet(AiRenderStyle::photo);
    // As a local, this scope ends with the test body, before the fixture lets go of the sheet it
    // is attached to.
    LocalizationScope scope { sheet.get(), QLocale(QLocale::English) };
    press("aiRenderCreate");
    ASSERT_TRUE(settled());
    press("aiRenderShare");
    // The server's own message must reach the user, so the wait is for that exact text and not
    // just for some snack bar.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        ui::SnackBar *bar = ui::SnackBar::current(sheet.get());
        return bar && bar->message() == u"The portal is closed"_s;
    }));
    EXPECT_FALSE(sheet->isShared());
    // The button may come back a little after the message, hence a second wait instead of a plain
    // check.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return sheet->findChild<ui::Button *>(u"aiRenderShare"_s)->isEnabled(); }));
}

TEST_F(AiRenderSheetTest, ALifestyleRenderSendsItsStyleAndTheWishesWithoutBlanks)
{
    server.script("POST", kRenderPath, ScriptedReply::json(200, rendering()));
    openSheet(AiRenderStyle::lifestyle);
    // A wish of blanks alone counts as not filled in, so no countertop part is expected, while "
    // light oak " is expected without its outer blanks.
    type("aiRenderCountertop", u"   "_s);
    type("aiRenderFloor", u"  light oak "_s);
    press("aiRenderCreate");
    ASSERT_TRUE(settled());
    EXPECT_EQ(fieldsSent(),
        QStringList({ u"floor=light oak"_s, u"image=3d-view.png"_s, u"style=lifestyle"_s }));
}

TEST_F(AiRenderSheetTest, AReplyWithoutItsAddressFailsAndAFailedRetryHidesTheEarlierPicturesShare)
{
    Json incomplete = rendering();
    // The reply still has status 200, so this covers a success whose body lacks the picture's
    // address: the sheet must end up failed, not done.
    incomplete["data"].erase("url");
    server.script("POST", kRenderPath, ScriptedReply::json(200, incomplete));
    openSheet(AiRenderStyle::photo);
    press("aiRenderCreate");
    ASSERT_TRUE(settled());
    EXPECT_EQ(sheet->phase(), AiRenderSheet::Phase::failed);
    EXPECT_TRUE(visible("aiRenderError"));
    EXPECT_TRUE(visible("aiRenderRetry"));
    EXPECT_FALSE(visible("aiRenderShare"));

    // Two replies are lined up for one path and used in order: the first retry gets the picture,
    // the second the 503.
    server.script("POST", kRenderPath, ScriptedReply::json(200, rendering()));
    server.script("POST", kRenderPath,
        ScriptedReply::json(503, Json { { "message", "The render service is busy" } }));
    press("aiRenderRetry");
    ASSERT_TRUE(settled());
    ASSERT_EQ(sheet->phase(), AiRenderSheet::Phase::done);
    EXPECT_FALSE(visible("aiRenderError"));
    press("aiRenderRetry");
    ASSERT_TRUE(settled());
    EXPECT_EQ(sheet->phase(), AiRenderSheet::Phase::failed);
    // Sharing now would offer the earlier picture beside an error about the newer attempt, so the
    // button is hidden although the result is kept.
    EXPECT_FALSE(visible("aiRenderShare"));
    EXPECT_TRUE(sheet->result()) << "the earlier picture stays until a new one arrives";
}

} // namespace airendersheettest
