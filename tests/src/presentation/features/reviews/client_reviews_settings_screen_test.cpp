/*
 * Tests the page of review settings: linking a Google business, editing and saving the form,
 * copying the widget's code, sending a test invitation and recovering from failed reads. The
 * fixture opens the page and wraps the form's fields, while the requests recorded by the scripted
 * server show exactly what a save sent. Tests against the backend follow a whole round trip;
 * scripted ones fix the stored settings first, so that the form starts from known values. Replies
 * have to be scripted before the page opens or the button that asks for them is clicked.
 */
#include "review_pages_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace clientreviewssettingsscreentest {

using reviewpagestest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Adds the settings form to the inherited helpers. Those that return a value dereference what
// shown() finds, so the widget they name must be visible when they are called.
class ReviewSettingsPage : public reviewpagestest::ReviewPagesTest {
protected:
    // Expects the form to load; a test whose first read fails opens the route itself instead.
    ClientReviewsSettingsScreen *openSettings(QSize size = QSize(1280, 900))
    {
        open(locationOf(routeids::clientReviewSettings), QLocale(QLocale::English), size);
        return shownSettings();
    }

    // Waits for the screen and also for its scrolling form, because the screen alone is there with
    // an error too. EXPECT is used since ASSERT cannot leave a function that returns a value.
    ClientReviewsSettingsScreen *shownSettings()
    {
        auto *screen = shown<ClientReviewsSettingsScreen>(u"clientReviewsSettingsScreen"_s);
        EXPECT_NE(shown<QWidget>(u"reviewSettingsScroll"_s), nullptr);
        return screen;
    }

    QString text(const char *name) { return shown<QLabel>(QString::fromLatin1(name))->text(); }

    bool saveEnabled()
    {
        return shown<SaveButtonBar>(u"reviewSettingsSaveBar"_s)->button()->isEnabled();
    }

    // Clears and fills the field with key events, as a user would; QLineEdit::setText would not
    // emit textEdited. An empty `typed` leaves the field emptied, which the check of the delay
    // relies on.
    void retype(const char *field, const QString &typed)
    {
        auto *edit = shown<ui::TextField>(QString::fromLatin1(field))->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!typed.isEmpty())
            type(edit, typed);
    }

    // Bodies of the saves in the order they were sent, so last() is the latest and an empty list
    // means nothing was sent.
    QList<Json> putBodies() const
    {
        QList<Json> bodies;
        for (const auto &request : server.requests())
            if (request.method == "PUT" && request.path == u"/api/v1/client-reviews/settings"_s)
                bodies.append(request.json());
        return bodies;
    }
};

// Searching Google's businesses by a name with accents, picking the shop, the code copied with
// the unsaved options, the settings stored and read back, and the test invitation sent.
TEST_F(ReviewSettingsPage, APlaceIsLinkedTheCodeCopiedAndTheSettingsStoredAndReadBack)
{
    signInToBackend(true);
    ClientReviewsSettingsScreen *screen = openSettings();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(saveEnabled()) << "nothing edited yet";
    EXPECT_EQ(text("googlePlaceTitle"), u"Company not linked"_s);
    // The search starts out with the company's own name.
    EXPECT_EQ(shown<ui::TextField>(u"googlePlaceSearchField"_s)->text(), u"Oak & Co"_s);
    // The card for the test invitation exists but stays hidden until a business is linked, so it
    // is looked up without waiting for it to be visible.
    EXPECT_EQ(window->findChild<QWidget *>(u"reviewTestCard"_s)->isVisible(), false);

    retype("googlePlaceSearchField", u"marcenaria são josé"_s);
    click(shown<ui::Button>(u"googlePlaceSearchButton"_s));
    // The candidate's object name ends in its place id, so this also proves which business was
    // returned.
    auto *candidate = shown<ui::Card>(u"googlePlaceCandidate_ChIJ-marcenaria-sao-jose"_s);
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->findChild<QLabel *>(u"googlePlaceCandidateRating"_s)->text(),
        u"4.6 \u2B50 (57)"_s);
    click(candidate);
    EXPECT_EQ(text("googlePlaceTitle"), u"Company linked to Google"_s);
    EXPECT_EQ(text("googlePlaceName"), u"Marcenaria São José"_s);
    EXPECT_NE(shown<QWidget>(u"reviewTestCard"_s), nullptr) << "shown before saving";
    EXPECT_TRUE(saveEnabled());

    click(shown<ui::IconButton>(u"reviewMinimumStar3"_s));
    EXPECT_EQ(text("reviewMinimumText"), u"3+ stars"_s);
    // This is the default subject with blanks around it. The check below finds null stored, so the
    // blanks are dropped before the comparison and the default is not saved as a custom text.
    retype("reviewSubjectField", u"  How was your experience? "_s);
    click(shown<ui::Switch>(u"reviewWidgetSwitch"_s));
    choose(u"reviewWidgetTheme"_s, u"dark"_s);
    // The code and the preview follow the chosen theme at once, before any save.
    EXPECT_TRUE(text("reviewSnippet").contains(u"data-theme=\"dark\""_s));
    EXPECT_EQ(text("previewThemeTag"), u"DARK"_s);
    // Emptied first, so that the text awaited below can only have come from this click.
    QGuiApplication::clipboard()->clear();
    click(shown<ui::IconButton>(u"reviewCopyCode"_s));
    ASSERT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), screen->snippet());
    EXPECT_TRUE(screen->snippet().contains(u"data-company-id=\""_s + ownCompanyId() + u'"'));
    EXPECT_EQ(notice(), u"Code copied to clipboard"_s);

    save("reviewSettingsSaveBar");
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    // A successful save leaves nothing to save, so the button goes back to disabled.
    EXPECT_TRUE(waitUntil([&] { return !saveEnabled(); }));
    // Read from the server and not from the form, which would show the edits even if they had not
    // been stored.
    const Json reply = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/client-reviews/settings"_s))
                           .data["data"];
    // Accepts the settings either wrapped in a "settings" key or directly as the data.
    const Json stored = reply.contains("settings") ? reply["settings"] : reply;
    EXPECT_EQ(stored["google_place_id"], "ChIJ-marcenaria-sao-jose");
    EXPECT_EQ(stored["review_minimum_rating"], 3);
    EXPECT_EQ(stored["review_widget_enabled"], true);
    EXPECT_EQ(stored["review_widget_theme"], "dark");
    EXPECT_EQ(stored["review_email_subject"], nullptr) << "the default subject is not stored";
    EXPECT_EQ(text("googlePlaceTitle"), u"Company linked to Google"_s) << "the form stays";

    click(shown<ui::Button>(u"reviewSendTest"_s));
    ASSERT_TRUE(waitForNoticeContaining(u"ana@shop.com"_s)) << notice().toStdString();
    EXPECT_EQ(notice(), u"Test email sent to ana@shop.com"_s);

    // Unlinking takes effect on the form at once: the title changes back and the test card is
    // hidden again, with no save in between.
    click(shown<ui::IconButton>(u"googlePlaceRemove"_s));
    EXPECT_EQ(text("googlePlaceTitle"), u"Company not linked"_s);
    EXPECT_EQ(shown<ui::TextField>(u"googlePlaceSearchField"_s)->text(), u"marcenaria são josé"_s)
        << "the search text stays as it was";
    EXPECT_FALSE(window->findChild<QWidget *>(u"reviewTestCard"_s)->isVisible());
}

// Settings with all thirteen keys, including an explicit null for the unlinked business. The
// widget is off, its theme dark, the rating hidden and the date shown; the tests below start from
// these values and toggle them.
const Json kStored { { "google_place_id", nullptr }, { "review_request_enabled", true },
    { "review_request_delay_hours", 48 }, { "review_minimum_rating", 4 },
    { "review_auto_ticket_enabled", true }, { "review_widget_enabled", false },
    { "review_custom_message", "Obrigado!" }, { "review_widget_theme", "dark" },
    { "review_widget_layout", "grid" }, { "review_widget_max_reviews", 10 },
    { "review_widget_show_rating", false }, { "review_widget_show_date", true },
    { "review_email_subject", "Sua cozinha" } };

Json settingsReply(const Json &settings)
{
    return Json { { "success", true }, { "data", { { "settings", settings } } } };
}

// The delay is checked before anything is sent; with the section switched off an emptied delay
// keeps the stored one, and the panel's options stored before are sent back as they were; a
// refused save says why and keeps the edits.
TEST_F(ReviewSettingsPage, SavesThirteenKeysAndARefusedSaveKeepsTheEdits)
{
    signInScripted();
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, settingsReply(kStored)));
    ASSERT_NE(openSettings(), nullptr);
    EXPECT_EQ(shown<ui::TextField>(u"reviewDelayField"_s)->text(), u"48"_s);
    // One past the upper limit: 720 would be accepted. The message names both ends of the range.
    retype("reviewDelayField", u"721"_s);
    save("reviewSettingsSaveBar");
    EXPECT_EQ(shown<ui::TextField>(u"reviewDelayField"_s)->errorText(),
        u"Please enter a value between 0 and 720"_s);
    // An empty field has a message of its own, apart from the one for a number out of range.
    retype("reviewDelayField", QString());
    save("reviewSettingsSaveBar");
    EXPECT_EQ(shown<ui::TextField>(u"reviewDelayField"_s)->errorText(), u"Please enter a delay"_s);
    // Neither attempt got past the form, so no PUT was recorded.
    EXPECT_TRUE(putBodies().isEmpty());

    // Switching the requests off hides the delay field, still empty, and with it the check that
    // blocked the save.
    click(shown<ui::Switch>(u"reviewRequestsSwitch"_s));
    EXPECT_FALSE(window->findChild<ui::TextField *>(u"reviewDelayField"_s)->isVisible());
    server.script("PUT", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(500, Json { { "message", "Database is locked" } }));
    save("reviewSettingsSaveBar");
    ASSERT_TRUE(waitForNoticeContaining(u"Failed to save: "_s)) << notice().toStdString();
    // The button becomes usable again after the refusal, so the same edits can be sent without
    // typing them again.
    EXPECT_TRUE(waitUntil([&] { return saveEnabled(); })) << "the edits stay to send again";

    server.script("PUT", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, settingsReply(kStored)));
    save("reviewSettingsSaveBar");
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    // The refused save and the repeated one; those stopped by the form left no request.
    ASSERT_EQ(putBodies().size(), 2);
    // Only the switch differs from what was stored. The delay is still 48 although its field was
    // emptied, and comparing the whole object also catches a key that is missing or added.
    Json expected = kStored;
    expected["review_request_enabled"] = false;
    EXPECT_EQ(putBodies().last(), expected) << putBodies().last().dump();
}

// A reply that says the test invitation went nowhere is a failure with the server's reason,
// not a sent invitation.
TEST_F(ReviewSettingsPage, ATestInvitationTheServerCouldNotSendSaysWhy)
{
    signInScripted();
    // A linked business is needed for the button that sends the test to be visible.
    Json linked = kStored;
    linked["google_place_id"] = "ChIJ-oak-cabinets";
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, settingsReply(linked)));
    // The status is 200, so the failure can be seen just in the body; a check of the HTTP status
    // alone would report the invitation as sent.
    server.script("POST", u"/api/v1/client-reviews/send-test-invitation"_s,
        ScriptedReply::json(200,
            Json { { "success", false }, { "message", "Nothing was delivered." },
                { "delivered", false } }));
    ASSERT_NE(openSettings(), nullptr);
    click(shown<ui::Button>(u"reviewSendTest"_s));
    ASSERT_TRUE(waitForNoticeContaining(u"Failed to send"_s)) << notice().toStdString();
    EXPECT_EQ(notice(), u"Failed to send: Nothing was delivered."_s);
}

// A failed search says why and leaves the search to try again; a business without a name is
// offered as such and linked without one. The preview follows the rating and date options.
TEST_F(ReviewSettingsPage, AFailedSearchSaysWhyAndThePreviewFollowsItsOptions)
{
    signInScripted();
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, settingsReply(kStored)));
    // The first search gets the 503 and the second gets a candidate that has a place id and
    // nothing else.
    server.script("GET", u"/api/v1/geocoding/business-search"_s,
        ScriptedReply::json(503, Json { { "message", "Google is unreachable" } }));
    server.script("GET", u"/api/v1/geocoding/business-search"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "candidates",
                        Json::array({ { { "place_id", "ChIJ-sem-nome" } } }) } } } }));
    ASSERT_NE(openSettings(), nullptr);
    click(shown<ui::Button>(u"googlePlaceSearchButton"_s));
    ASSERT_TRUE(waitForNoticeContaining(u"Error searching: "_s)) << notice().toStdString();
    // The button has to be enabled again before the second click, or that click would do nothing.
    EXPECT_TRUE(
        waitUntil([&] { return shown<ui::Button>(u"googlePlaceSearchButton"_s)->isEnabled(); }));
    click(shown<ui::Button>(u"googlePlaceSearchButton"_s));
    auto *candidate = shown<ui::Card>(u"googlePlaceCandidate_ChIJ-sem-nome"_s);
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->findChild<QLabel *>(u"googlePlaceCandidateName"_s)->text(), u"No name"_s);
    // Without a rating there is no label at all, not one with a zero.
    EXPECT_EQ(candidate->findChild<QLabel *>(u"googlePlaceCandidateRating"_s), nullptr);
    click(candidate);
    EXPECT_EQ(text("googlePlaceTitle"), u"Company linked to Google"_s);
    // Looked up without regard to visibility: a business without a name has no name label, not
    // even a hidden one.
    EXPECT_EQ(window->findChild<QLabel *>(u"googlePlaceName"_s), nullptr);

    // The stored settings have the widget off, and the preview is looked for once it is on.
    click(shown<ui::Switch>(u"reviewWidgetSwitch"_s));
    auto *preview = shown<QWidget>(u"reviewWidgetPreview"_s);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(text("previewThemeTag"), u"DARK"_s) << "the stored theme, unsaved";
    ASSERT_TRUE(waitUntil([&] {
        return window->findChild<QWidget *>(u"previewSampleBadge"_s) != nullptr;
    })) << "no featured reviews read: the samples";
    EXPECT_TRUE(window->findChildren<QWidget *>(u"previewStars"_s).isEmpty())
        << "the stored options hide the rating";
    // One click on each reverses the stored values: the rating goes from hidden to shown and the
    // date from shown to hidden.
    click(shown<QWidget>(u"reviewWidgetShowRating"_s));
    click(shown<QWidget>(u"reviewWidgetShowDate"_s));
    // Three sample reviews, each with its stars and none with a date.
    ASSERT_TRUE(waitUntil([&] {
        return window->findChildren<QWidget *>(u"previewStars"_s).size() == 3
            && window->findChildren<QWidget *>(u"previewReviewDate"_s).isEmpty();
    }));
    EXPECT_TRUE(text("reviewSnippet").contains(u"data-show-rating=\"true\""_s));
    EXPECT_TRUE(text("reviewSnippet").contains(u"data-show-date=\"false\""_s));
}

TEST_F(ReviewSettingsPage, AFailedReadShowsItsErrorAndTheRetryShowsTheForm)
{
    signInScripted();
    // The first read fails and the second, made by the retry, succeeds.
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, settingsReply(kStored)));
    // Opened directly because openSettings() expects the form, which must not be there yet.
    open(locationOf(routeids::clientReviewSettings), QLocale(QLocale::English), QSize(1280, 900));
    auto *error = shown<QWidget>(u"reviewSettingsError"_s);
    ASSERT_NE(error, nullptr);
    bool titled = false;
    // The error holds more than one text, so it is enough that one label has the title.
    for (QLabel *label : error->findChildren<QLabel *>())
        titled = titled || label->text() == u"Failed to load settings"_s;
    EXPECT_TRUE(titled);
    // With no settings read there is nothing to save, so the bar exists but is hidden.
    EXPECT_FALSE(window->findChild<SaveButtonBar *>(u"reviewSettingsSaveBar"_s)->isVisible());
    click(error->findChild<ui::Button *>());
    EXPECT_NE(shownSettings(), nullptr);
    // A stored value in the field proves that the form was filled from the second reply and is not
    // showing defaults.
    EXPECT_EQ(shown<ui::TextField>(u"reviewSubjectField"_s)->text(), u"Sua cozinha"_s);
}

// Checks the way in from another screen: the tile leads to the same route that the other tests
// open directly, and the form must load there as well.
TEST_F(ReviewSettingsPage, TheCompanyEditScreensGoogleReviewsSectionOpensThePage)
{
    signInToBackend(true);
    open(locationOf(routeids::companyEdit), QLocale(QLocale::English), QSize(1280, 900));
    QWidget *tile = shown<QWidget>(u"reviewSettingsTile"_s);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::clientReviewSettings); }))
        << location().toStdString();
    EXPECT_NE(shownSettings(), nullptr);
}

} // namespace clientreviewssettingsscreentest
