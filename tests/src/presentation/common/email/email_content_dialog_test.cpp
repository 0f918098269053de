/*
 * Checks the dialog that shows one logged email, the reading of attachment names from its
 * metadata, and the choice of how to write to an address. The dialog tests script a server reply
 * first, then open the dialog, wait until it leaves its loading state and look up its parts by
 * object name. The action tests pass in a launcher, composer and chooser that record or decide
 * without a user, while the last test clicks the real sheet. Tests that change the application
 * theme set the light one again when they end.
 */
#include "presentation/common/email/email_action_sheet.h"
#include "presentation/common/email/email_attachments.h"
#include "presentation/common/email/email_content_dialog.h"
#include "presentation/common/html/html_preview_widget.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"

#include "core/theme/app_theme.h"
#include "plugins/url_launcher.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/chip.h"
#include "ui/list_tile.h"
#include "ui/snack_bar.h"
#include "ui/theme_controller.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/theme/app_theme_for_tests.h"
#include "support/hostile_html.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace emailcontenttest {

// Ends in the id that logJson sets; the two must agree, or the dialog's request misses the
// scripted reply.
const QString kDetailPath = u"/api/v1/email-logs/e1"_s;

// Keys in extra are added or replace the defaults. A null counts as a value too, so { "subject",
// nullptr } gives a log with a null subject.
Json logJson(const Json &extra = Json::object())
{
    Json log { { "id", "e1" }, { "recipient_email", "ana@client.example" },
        { "subject", "Your quote" }, { "type", "quote" }, { "status", "sent" },
        { "created_at", "2026-12-01T10:00:00Z" } };
    for (const auto &[key, value] : extra.items())
        log[key] = value;
    return log;
}

// Gives the container an ApiClient built on the fixture's shared client, so that requests made by
// the dialog reach the scripted server.
class EmailContent : public nettest::SharedClientTest {
protected:
    EmailContent()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
    }

    // The list entry is what is known of the email before loading; the detail comes from the
    // server. Call answer first, since the dialog loads on its own once opened.
    EmailContentDialog *open(const Json &listEntry = logJson(), const char *language = "en")
    {
        // Set before the dialog is built, so that its texts are made in this language.
        scope.setLocale(QLocale(QString::fromLatin1(language)));
        window.resize(1000, 800);
        window.show();
        auto *dialog = new EmailContentDialog(EmailLog::fromJson(listEntry), container, &window);
        dialog->show();
        return dialog;
    }
    // Any status but 200 is sent with success false. The message goes out in both cases and is
    // server wording, not text meant for the user.
    void answer(const Json &detail, int status = 200)
    {
        server.script("GET", kDetailPath,
            testsupport::ScriptedReply::json(status,
                Json { { "success", status == 200 }, { "data", detail },
                    { "message", "database exploded" } }));
    }
    // A failed ASSERT returns from this helper alone and not from the test, so callers check
    // shown() again before they go on.
    static void waitLoaded(EmailContentDialog *dialog)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [dialog] { return dialog->shown() != EmailContentDialog::Shown::loading; }, 5s));
    }
    // Joins the label texts with line breaks, so a test can look for a line without knowing which
    // label holds it.
    static QString labelTexts(QWidget *dialog)
    {
        QStringList all;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            all << label->text();
        return all.join(u'\n');
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(EmailContent, AHostileBodyIsShownSafelyWithItsAttachments)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(u"secret.png"_s);
    answer(logJson({ { "body_html", testsupport::hostileHtml(picture).toStdString() },
        { "metadata", { { "attachments", Json::array({ { { "name", "quote.pdf" } } }) } } } }));
    EmailContentDialog *dialog = open();
    // Opening must not block on the server: right after open the dialog is still loading.
    EXPECT_EQ(dialog->shown(), EmailContentDialog::Shown::loading);
    waitLoaded(dialog);
    ASSERT_EQ(dialog->shown(), EmailContentDialog::Shown::content);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"emailSubject"_s)->text(), u"Your quote"_s);
    EXPECT_EQ(
        dialog->findChild<QLabel *>(u"emailRecipient"_s)->text(), u"to: ana@client.example"_s);
    auto *body = dialog->findChild<HtmlPreviewWidget *>(u"emailBody"_s);
    ASSERT_NE(body, nullptr);
    const QString shown = body->browser()->toHtml();
    // The ordinary link must be kept, which also proves that the body was rendered before the
    // checks for what must be absent.
    EXPECT_TRUE(shown.contains(u"https://shop.example/quote/42"_s));
    for (const QString &bad : { u"javascript:"_s, u"vbscript:"_s, u"<script"_s, picture }) {
        EXPECT_FALSE(shown.contains(bad, Qt::CaseInsensitive)) << bad.toStdString();
    }
    // One attachment in the metadata gives one chip with its name.
    const QList<ui::Chip *> chips = dialog->findChildren<ui::Chip *>();
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips.first()->text(), u"quote.pdf"_s);
}

// listExtra changes the entry the dialog is opened with, detailExtra the server's reply, and title
// is the heading expected from the two.
struct NoBodyCase {
    const char *name;
    Json listExtra;
    Json detailExtra;
    QString title;
};

class EmailWithoutBody : public EmailContent, public testing::WithParamInterface<NoBodyCase> { };

TEST_P(EmailWithoutBody, ShowsTheSmallAlertWithNotAvailable)
{
    answer(logJson(GetParam().detailExtra));
    EmailContentDialog *dialog = open(logJson(GetParam().listExtra));
    waitLoaded(dialog);
    ASSERT_EQ(dialog->shown(), EmailContentDialog::Shown::unavailable);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"emailAlertTitle"_s)->text(), GetParam().title);
    const QString texts = labelTexts(dialog);
    for (const QString &line :
        { u"Recipient: ana@client.example"_s, u"Status: Sent"_s, u"Not available"_s }) {
        EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    }
    // No preview widget may exist at all, not even an empty one.
    EXPECT_EQ(dialog->findChild<HtmlPreviewWidget *>(), nullptr);
}

// An empty body and an absent one lead to the same alert. In the last case the reply still has the
// subject "Your quote", but the list entry has none and is of type magic_link; the expected
// "Portal Access" shows that the heading follows the list entry.
INSTANTIATE_TEST_SUITE_P(Cases, EmailWithoutBody,
    testing::Values(
        NoBodyCase { "emptyBody", Json::object(), { { "body_html", "" } }, u"Your quote"_s },
        NoBodyCase { "noBody", Json::object(), Json::object(), u"Your quote"_s },
        NoBodyCase { "magicLinkWithoutSubject",
            { { "subject", nullptr }, { "type", "magic_link" } }, { { "body_html", "" } },
            u"Portal Access"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct FailureCase {
    const char *language;
    QString title;
};

class EmailLoadFailure : public EmailContent, public testing::WithParamInterface<FailureCase> { };

TEST_P(EmailLoadFailure, ShowsTheUserMessageUnderAnErrorTitle)
{
    // The reply has null data and status 500, so the dialog has just the list entry to work with.
    answer(nullptr, 500);
    EmailContentDialog *dialog = open(logJson(), GetParam().language);
    waitLoaded(dialog);
    ASSERT_EQ(dialog->shown(), EmailContentDialog::Shown::error);
    EXPECT_EQ(dialog->findChild<QLabel *>(u"emailAlertTitle"_s)->text(), GetParam().title);
    const QString message = dialog->findChild<QLabel *>(u"emailErrorMessage"_s)->text();
    EXPECT_FALSE(message.isEmpty());
    // The text is for the user, so no exception name may show through.
    EXPECT_FALSE(message.contains(u"Exception"_s));
    EXPECT_EQ(server.requests().size(), 1); // loaded once, never retried
}

// The title is translated: English and Spanish share "Error", while Brazilian Portuguese has
// "Erro".
INSTANTIATE_TEST_SUITE_P(Languages, EmailLoadFailure,
    testing::Values(FailureCase { "en", u"Error"_s }, FailureCase { "es", u"Error"_s },
        FailureCase { "pt_BR", u"Erro"_s }));

TEST_F(EmailContent, AnAnswerAfterTheDialogClosedIsDropped)
{
    // The reply is held back 300 ms and the dialog is deleted at once. The hold below lasts 500
    // ms, so the reply falls due while the test is still running.
    server.script("GET", kDetailPath,
        testsupport::ScriptedReply::json(200, Json { { "success", true }, { "data", logJson() } })
            .withDelay(300));
    EmailContentDialog *dialog = open();
    delete dialog;
    // Past the delayed answer, which finds no dialog to fill.
    testsupport::holdsFor(
        [this] { return window.findChild<EmailContentDialog *>() == nullptr; }, 500ms);
    EXPECT_EQ(window.findChild<EmailContentDialog *>(), nullptr);
}

struct EmailRenderCase {
    const char *name;
    bool dark;
    const char *language;
};

// The theme applies to the whole application, so TearDown sets the light one again; a dark case
// would otherwise colour the tests that follow.
class EmailRender : public EmailContent, public testing::WithParamInterface<EmailRenderCase> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(EmailRender, ContentAndNotAvailableDialogs)
{
    testsupport::applyAppTheme(GetParam().dark);
    QTemporaryDir folder;
    const Json attachments { { "attachments",
        Json::array({ { { "name", "quote-Q-7.pdf" } }, { { "name", "drawing.png" } } }) } };
    // Two rounds per theme and language: a full body gives the content dialog, an empty one the
    // alert. The reply is scripted anew before each opening.
    for (const bool withBody : { true, false }) {
        answer(logJson(
            { { "body_html",
                  withBody ? testsupport::hostileHtml(folder.filePath(u"p.png"_s)).toStdString()
                           : std::string() },
                { "metadata", attachments } }));
        EmailContentDialog *dialog = open(logJson(), GetParam().language);
        waitLoaded(dialog);
        // Lets queued work finish before the picture is taken.
        testsupport::runQueuedWork();
        // The case name keeps the files apart, as in email-not-available-darkPt.png. arg applies
        // to the literal alone, so a percent sign in the folder's path is left untouched.
        const QString file = testsupport::renderFolder()
            + u"/email-%1-%2.png"_s.arg(
                withBody ? u"content"_s : u"not-available"_s, QString::fromLatin1(GetParam().name));
        EXPECT_TRUE(dialog->grab().save(file));
        const QStringList unreadable = testsupport::unreadableTexts(dialog->surface());
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        // Deleted here, so the next round's dialog does not share the window with this one.
        delete dialog;
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, EmailRender,
    testing::Values(EmailRenderCase { "lightEn", false, "en" },
        EmailRenderCase { "darkEn", true, "en" }, EmailRenderCase { "lightPt", false, "pt_BR" },
        EmailRenderCase { "darkPt", true, "pt_BR" }, EmailRenderCase { "lightEs", false, "es" },
        EmailRenderCase { "darkEs", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EmailAttachmentNames, KeepOnlyMapsWithANameAndFallBackToTheListEntry)
{
    // Of these four entries just a.pdf counts; an empty name, a bare string and a map without a
    // name are dropped.
    const Json mixed { { "attachments",
        Json::array(
            { { { "name", "a.pdf" } }, { { "name", "" } }, "plain.txt", { { "size", 3 } } }) } };
    const EmailLog withMeta = EmailLog::fromJson(logJson({ { "metadata", mixed } }));
    const EmailLog without = EmailLog::fromJson(logJson());
    // The list entry is the first argument and the loaded detail the second. Names come from
    // whichever has them, and a detail that is not there is allowed.
    EXPECT_EQ(emailAttachmentNames(without, withMeta), QStringList { u"a.pdf"_s });
    EXPECT_EQ(emailAttachmentNames(withMeta, without), QStringList { u"a.pdf"_s });
    EXPECT_TRUE(emailAttachmentNames(without, std::nullopt).isEmpty());
}

class EmailActions : public testing::Test {
protected:
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    QList<QUrl> opened;
    // The lambda reads openSucceeds when it is called, not when it is made, so a test can change
    // the outcome afterwards. The address is recorded even if opening is set to fail.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened << url;
        return openSucceeds;
    } };
    bool openSucceeds = true;
    QStringList composed;

    // The chooser returns the given choice at once, so no sheet appears; nullopt stands for a
    // sheet closed without a choice.
    void act(std::optional<EmailTarget> choice, const QString &email)
    {
        window.show();
        showEmailActions(&window, email,
            { .openComposer = [this](const QString &to) { composed << to; },
                .launcher = &launcher,
                .choose = [choice](QWidget *, const QString &) { return choice; } });
    }
};

TEST_F(EmailActions, TheMailProgramGetsTheTrimmedAddress)
{
    act(EmailTarget::mailApp, u"  ana@client.example  "_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), u"mailto"_s);
    EXPECT_EQ(opened.first().path(), u"ana@client.example"_s);
    EXPECT_TRUE(composed.isEmpty());
}

TEST_F(EmailActions, AnAddressCannotAddFieldsOfItsOwn)
{
    // In a URL, text after a bare "?" is the query, where mailto takes further fields such as bcc.
    // The address must therefore be encoded as part of the path.
    act(EmailTarget::mailApp, u"ana@client.example?bcc=spy@evil.example"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.first().hasQuery());
}

TEST_F(EmailActions, ComposerOrNothing)
{
    act(EmailTarget::composer, u"ana@client.example"_s);
    EXPECT_EQ(composed, QStringList { u"ana@client.example"_s });
    act(std::nullopt, u"ana@client.example"_s);
    // Still 1 from the first call: closing without a choice adds nothing, and neither call may
    // reach the launcher.
    EXPECT_EQ(composed.size(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(EmailActions, AMailProgramThatDoesNotOpenShowsAnError)
{
    openSucceeds = false;
    act(EmailTarget::mailApp, u"ana@client.example"_s);
    // Runs what is queued before the search, so that a bar added through the event loop is found
    // too.
    testsupport::runQueuedWork();
    const QList<ui::SnackBar *> bars = window.findChildren<ui::SnackBar *>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->message(), u"Could not open email"_s);
}

// The sheet itself, clicked as a user clicks it; drawn in a window of 1280 and of 500.
TEST_F(EmailActions, TheSheetAnswersTheTileClicked)
{
    // The application's look, as the sheet shows in the program.
    testsupport::applyAppTheme(false);
    struct Click {
        int width;
        EmailTarget picked;
        const char *tile;
    };
    for (const Click &c : { Click { 1280, EmailTarget::composer, "emailComposeTile" },
             Click { 500, EmailTarget::mailApp, "emailMailAppTile" } }) {
        const int width = c.width;
        const char *tile = c.tile;
        const EmailTarget picked = c.picked;
        window.resize(width, 760);
        window.show();
        QTimer poll;
        poll.setInterval(20);
        // chooseEmailTarget below returns after the choice is made, so the click has to come from
        // inside its wait. This timer, started beforehand, looks every 20 ms until the sheet is
        // visible.
        QObject::connect(&poll, &QTimer::timeout, [&, width, tile] {
            auto *sheet = window.findChild<ui::BottomSheet *>(u"emailActionSheet"_s);
            if (!sheet || !sheet->isVisible())
                return;
            // Stopped before the queued work runs, so that no further timeout can enter this
            // handler and click a second time.
            poll.stop();
            testsupport::runQueuedWork();
            EXPECT_TRUE(sheet->grab().save(testsupport::renderFolder()
                + u"/email-actions-%1.png"_s.arg(width == 500 ? u"narrow"_s : u"1280"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(sheet);
            EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
            auto *chosen = sheet->findChild<ui::ListTile *>(QString::fromLatin1(tile));
            ASSERT_TRUE(chosen);
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
        poll.start();
        // The returned target must match the clicked tile: the compose tile at width 1280, the
        // mail program's at 500.
        EXPECT_EQ(chooseEmailTarget(&window, u"ana@client.example"_s), std::optional(picked));
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace emailcontenttest
