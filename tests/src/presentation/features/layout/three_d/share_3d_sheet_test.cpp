/*
 * Drives Share3dSheet with mouse clicks against a scripted server and checks what it shows and
 * what it posts. Opening the sheet publishes the scene at once, so each test scripts its replies
 * before calling openSheet, which waits until the sheet is idle with something to show. Replies
 * for the share route are used in the order they were scripted, and the tests with several
 * publishes depend on that order. Widgets are looked up by object name and only visible ones
 * count, so a hidden button reads the same as an absent one.
 */
#include "presentation/features/layout/three_d/share_3d_sheet.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"

#include "../../../../core/network/network_fixture.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/dropdown.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace share3dsheettest {

const QString kSharePath = u"/api/v1/projects/P/layout/share"_s;

// Builds the reply of the share route. A null share means a success without a link, and the
// default client has a name but neither email nor phone, so no way to send is offered.
Json stateJson(
    const Json &share, const Json &client = Json { { "name", "Ann" } }, bool smsAvailable = false)
{
    return Json { { "data",
        { { "share", share }, { "client", client }, { "sms_available", smsAvailable } } } };
}

// Lays `changes` over a link that nobody has opened: a given key replaces the default and a new
// one is added. { "view_count", 7 } leaves url and expires_at as they are. A null value stays in
// the object as null, which is how a test gives a link without its address.
Json linkJson(const Json &changes = Json::object())
{
    Json link { { "url", "https://share.example/k/abc" }, { "expires_at", "2027-03-01T12:00:00Z" },
        { "view_count", 0 } };
    link.update(changes);
    return link;
}

class Share3dSheetTest : public nettest::SharedClientTest {
protected:
    void SetUp() override
    {
        // Has to happen before a sheet is built, so that its requests go through the fixture's
        // client to the scripted server.
        container.overrideWithValue(httpClientProvider, client);
        new LocalizationScope(&page, QLocale(QLocale::English)); // the page owns it
        page.resize(700, 600);
        // A child counts as visible only when its parents are shown, so without this text() and
        // button() would find nothing.
        page.show();
    }

    void openSheet()
    {
        sheet = new Share3dSheet(container, u"P"_s, Json { { "v", 1 } }, &page);
        sheet->resize(640, 500);
        sheet->show();
        // ASSERT leaves only this function. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, or
        // the test would go on with a sheet that has not settled.
        ASSERT_TRUE(testsupport::waitUntil([this] { return settled(); }));
    }

    // The publish has ended and what it brought is on screen.
    [[nodiscard]] bool settled() const
    {
        // Not being busy is not enough, as the sheet must also show a link, an error, the making
        // text or the hidden-link text. text() gives an empty string for a label that is not
        // visible, so the joined string is empty only when none of the four has anything to show.
        return !sheet->isBusy()
            && !(text("share3d-url") + text("share3dError") + text("share3dMaking")
                + text("share3dLinkHidden"))
                    .isEmpty();
    }

    [[nodiscard]] QString text(const char *name) const
    {
        // Several labels may carry the same name, so the loop passes over hidden ones, where
        // findChild could return one of them. An absent label and an empty one both give an empty
        // string.
        for (const QLabel *label : sheet->findChildren<QLabel *>(QString::fromLatin1(name))) {
            if (label->isVisible())
                return label->text();
        }
        return {};
    }

    // Returns null when no visible button has the name. A test that is about to click should know,
    // or wait, that the button is there.
    [[nodiscard]] QAbstractButton *button(const char *name) const
    {
        for (QAbstractButton *found :
            sheet->findChildren<QAbstractButton *>(QString::fromLatin1(name))) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Clicks yes or no in the question that an earlier click opened. The search starts at page
    // rather than at the sheet, and it repeats because the question may take a moment to appear.
    void answerConfirmation(bool yes)
    {
        QAbstractButton *answer = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QAbstractButton *found : page.findChildren<QAbstractButton *>(
                     yes ? u"confirmationConfirm"_s : u"confirmationCancel"_s)) {
                if (found->isVisible())
                    answer = found;
            }
            return answer != nullptr;
        }));
        // A widget can count as visible before the window system has put its window on screen, so
        // the click waits for that as well.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(answer->window()));
        QTest::mouseClick(answer, Qt::LeftButton);
    }

    /// Saves the sheet, light and dark, and checks that its texts read in both.
    void render(const QString &name)
    {
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // Each theme is checked on a settled sheet, so the picture does not catch it between
            // two states.
            EXPECT_TRUE(testsupport::waitUntil([this] { return settled(); }));
            // The name "share-sheet-failed" gives share-sheet-failed-light.png and
            // share-sheet-failed-dark.png.
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(page.grab().save(
                QDir(testsupport::renderFolder()).absoluteFilePath(file + u".png"_s)));
            EXPECT_EQ(testsupport::unreadableTexts(&page), QStringList()) << file.toStdString();
        }
        // The loop ends on the dark theme, so light is put back for what runs next. The checks
        // above are EXPECTs, so a failed one does not skip this line.
        ui::applyTheme(ui::Theme::light());
    }

    // Destroyed before the members of the base fixture, so the widgets are gone while the client
    // they use still exists.
    QWidget page;
    // Null until openSheet has run. The sheet gets page as its parent, and the fixture does not
    // delete it itself.
    Share3dSheet *sheet = nullptr;
};

TEST_F(Share3dSheetTest, OpeningPublishesForNinetyDaysAndShowsTheLinkItsViewsAndValidity)
{
    server.script("POST", kSharePath, ScriptedReply::json(200, stateJson(linkJson())));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    // Nothing was clicked, so this one request is the publish that opening makes, with the
    // validity the sheet starts from.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].json()["expires_in_days"], 90);
    EXPECT_EQ(server.requests()[0].json()["scene"], (Json { { "v", 1 } }));
    EXPECT_EQ(text("share3d-url"), u"https://share.example/k/abc"_s);
    EXPECT_EQ(text("share3dOpened"), u"Not opened yet"_s);
    EXPECT_TRUE(text("share3dValidUntil").startsWith(u"Works until "_s));
    EXPECT_TRUE(button("share3dOpenLink"));
    EXPECT_FALSE(button("share3dEmail"));
    EXPECT_FALSE(button("share3dText"));
}

// One reply of the share route and what the sheet should make of it. The texts hold a date in the
// middle, so they are compared by their start and end.
struct LinkCase {
    const char *name;
    Json link;
    Json client;
    bool smsAvailable;
    QString opened; // the start of the views' text
    QString answer; // the start of the answer's text
    QString answerEnd;
    bool email;
    // The SMS flag alone is not enough: "approved" has it set but gives no phone, and expects no
    // button.
    bool sms;
};

class Share3dLinkCases : public Share3dSheetTest, public testing::WithParamInterface<LinkCase> { };

TEST_P(Share3dLinkCases, ShowWhatTheClientDidAndHowToReachThem)
{
    const LinkCase &c = GetParam();
    server.script(
        "POST", kSharePath, ScriptedReply::json(200, stateJson(c.link, c.client, c.smsAvailable)));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_TRUE(text("share3dOpened").startsWith(c.opened)) << text("share3dOpened").toStdString();
    EXPECT_TRUE(text("share3dAnswerText").startsWith(c.answer))
        << text("share3dAnswerText").toStdString();
    EXPECT_TRUE(text("share3dAnswerText").endsWith(c.answerEnd));
    EXPECT_EQ(button("share3dEmail") != nullptr, c.email);
    EXPECT_EQ(button("share3dText") != nullptr, c.sms);
}

// A single view has its own wording, "Opened once", against "Opened 7 times, last on" for more.
const Json kViewed
    = linkJson({ { "view_count", 1 }, { "last_viewed_at", "2027-01-05T10:00:00Z" } });

// The views' text follows view_count and not the answer, so "approved" still reads "Not opened
// yet" at 0 views. In "changesWithoutANote" the reply has no note, so the text stops right after
// the colon that follows the date.
INSTANTIATE_TEST_SUITE_P(Links, Share3dLinkCases,
    testing::Values(
        LinkCase { "openedOnce", kViewed, Json { { "name", "Ann" }, { "email", "ann@home.com" } },
            false, u"Opened once, on "_s, u"Waiting for the client"_s, u"link"_s, true, false },
        LinkCase { "openedSevenTimes",
            linkJson({ { "view_count", 7 }, { "last_viewed_at", "2027-01-05T10:00:00Z" } }),
            Json { { "phone", "555" } }, true, u"Opened 7 times, last on "_s,
            u"Waiting for the client"_s, u"link"_s, false, true },
        LinkCase { "approved",
            linkJson({ { "client_response", "approved" }, { "client_name", "Ann Lee" },
                { "responded_at", "2027-01-06T10:00:00Z" } }),
            Json { { "email", "ann@home.com" } }, true, u"Not opened yet"_s,
            u"Approved by Ann Lee on "_s, u"2027"_s, true, false },
        LinkCase { "changesWithoutANote",
            linkJson({ { "client_response", "changes" }, { "client_name", "Ann" },
                { "responded_at", "2027-01-06T10:00:00Z" } }),
            Json::object(), false, u"Not opened yet"_s, u"Ann asked for changes on "_s, u"2027: "_s,
            false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Share3dSheetTest, AFailureBeforeAnyLinkOffersARetryAndOneWithALinkKeepsIt)
{
    // Three replies for one route, used in this order: the opening is refused, the retry gets a
    // link and the change of validity is refused again.
    server.script("POST", kSharePath,
        ScriptedReply::json(422, Json { { "message", "The scene is too large" } }));
    server.script("POST", kSharePath, ScriptedReply::json(200, stateJson(linkJson())));
    server.script("POST", kSharePath,
        ScriptedReply::json(422, Json { { "message", "The scene is too large" } }));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_EQ(text("share3dError"), u"The scene is too large"_s);
    ASSERT_NO_FATAL_FAILURE(render(u"share-sheet-failed"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return button("share3dRetry"); }));
    QTest::mouseClick(button("share3dRetry"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !text("share3d-url").isEmpty(); }));

    // A later failure leaves the link on screen and says nothing.
    auto *days = sheet->findChild<ui::Dropdown *>(u"share3dDays"_s);
    ASSERT_NE(days, nullptr);
    // Index 0 is the choice of 30 days, as the request below shows. The sheet opened with 90, so
    // this is a change and publishes again.
    days->setCurrentIndex(0);
    // settled() is already true before the new publish starts, because the old link is still on
    // screen. Waiting for the third request as well keeps the checks from running too early.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return server.requests().size() == 3 && settled(); }));
    EXPECT_EQ(server.requests()[2].json()["expires_in_days"], 30);
    EXPECT_EQ(text("share3d-url"), u"https://share.example/k/abc"_s);
    EXPECT_EQ(text("share3dError"), QString());
}

TEST_F(Share3dSheetTest, AReplyWithoutALinkStaysOnMakingWithoutARetry)
{
    // The request succeeds but its share is null, so the sheet has neither a link nor an error and
    // keeps its waiting text.
    server.script("POST", kSharePath, ScriptedReply::json(200, stateJson(nullptr)));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_EQ(text("share3dMaking"), u"Making the link…"_s);
    ASSERT_NO_FATAL_FAILURE(render(u"share-sheet-making"_s));
    EXPECT_FALSE(button("share3dRetry"));
}

TEST_F(Share3dSheetTest, ASendAsksFirstAndNamesTheButtonsAddressWhenTheReplyNamesNone)
{
    server.script("POST", kSharePath,
        ScriptedReply::json(200, stateJson(linkJson(), Json { { "email", "ann@home.com" } })));
    // The send's reply carries no address, so the one in the message can only be the client's
    // email from the share reply.
    server.script("POST", kSharePath + u"/send"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    QTest::mouseClick(button("share3dEmail"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(false));
    // Revoking asks first too, and no reply is scripted for it because the question is declined.
    QTest::mouseClick(button("share3dRevoke"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(false));
    // The one request is the publish made on opening.
    EXPECT_EQ(server.requests().size(), 1) << "a declined question sends nothing";

    QTest::mouseClick(button("share3dEmail"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // There is no snack bar until the send has been answered, so null just means waiting on.
        const ui::SnackBar *bar = ui::SnackBar::current(sheet);
        return bar && bar->message() == u"Sent to ann@home.com"_s;
    }));
    EXPECT_EQ(server.requests().last().json(),
        (Json { { "channel", "email" }, { "url", "https://share.example/k/abc" } }));
}

// A link made before the sheet opened comes without its address: the sheet offers a new one
// instead of copy and send, and keeps the address a new one brought when a later publish (another
// validity) answers none.
TEST_F(Share3dSheetTest, ALinkMadeEarlierOffersANewOneWhoseAddressIsKeptForCopyAndSend)
{
    const Json client { { "email", "ann@home.com" } };
    // Here the share is present and only its url is null: a link exists, but the sheet is not told
    // its address. The second reply brings one, and the third leaves it out again.
    server.script("POST", kSharePath,
        ScriptedReply::json(200, stateJson(linkJson({ { "url", nullptr } }), client)));
    server.script("POST", kSharePath, ScriptedReply::json(200, stateJson(linkJson(), client)));
    server.script("POST", kSharePath,
        ScriptedReply::json(200, stateJson(linkJson({ { "url", nullptr } }), client)));
    server.script("POST", kSharePath + u"/send"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    ASSERT_NO_FATAL_FAILURE(openSheet());
    EXPECT_EQ(text("share3d-url"), QString());
    EXPECT_FALSE(text("share3dLinkHidden").isEmpty());
    EXPECT_FALSE(button("share3dCopy") || button("share3dEmail") || button("share3dOpenLink"));
    ASSERT_NO_FATAL_FAILURE(render(u"share-sheet-made-earlier"_s));
    // The key is left out, not sent as false, unless the user asks for a new link.
    EXPECT_FALSE(server.requests()[0].json().contains("new_link"));

    ASSERT_TRUE(testsupport::waitUntil([this] { return button("share3dNewLink"); }));
    QTest::mouseClick(button("share3dNewLink"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !text("share3d-url").isEmpty(); }));
    EXPECT_EQ(server.requests()[1].json()["new_link"], true);

    auto *days = sheet->findChild<ui::Dropdown *>(u"share3dDays"_s);
    ASSERT_NE(days, nullptr);
    // Another validity starts the third publish, whose reply has a null url.
    days->setCurrentIndex(2);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return server.requests().size() == 3 && settled(); }));
    EXPECT_FALSE(server.requests()[2].json().contains("new_link"));
    // This address came with the second reply, so the third one did not wipe it.
    EXPECT_EQ(text("share3d-url"), u"https://share.example/k/abc"_s);

    QTest::mouseClick(button("share3dEmail"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    ASSERT_TRUE(testsupport::waitUntil([this] { return server.requests().size() == 4; }));
    // Three publishes and one send make four requests. The send posts the kept address although
    // the latest reply had none.
    EXPECT_EQ(server.requests()[3].json()["url"], "https://share.example/k/abc");
}

} // namespace share3dsheettest
