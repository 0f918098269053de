/*
 * Drives the email settings holder directly, with no screen, against a backend started for the
 * tests. Each test signs in, calls the holder's writes and compares two views: current(), the
 * state the holder shows, and stored(), what the backend returns when asked again. Failures come
 * back in two ways, and both are covered: writes to the look answer false or nothing, while the
 * mail server calls throw an AppException with a message. The signing in has to come first,
 * because it waits for the first loaded value that current() reads unchecked.
 */
#include "../settings_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/provider_future.h"
#include "presentation/common/email/email_wrapper_provider.h"
#include "presentation/features/settings/email_look/email_settings_notifier.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace emaillooktest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The look's holder over Ana's company on the backend stand-in.
class EmailSettingsHolder : public settingstest::SettingsScreenTest {
protected:
    void signIn(bool withCompany)
    {
        // A mail server that does not answer is told after a second, not the stand-in's ten.
        signInToBackend(withCompany, { u"--mail-check-seconds"_s, u"1"_s });
        // The subscription is kept in the fixture, so the provider has a listener for the whole
        // test and not only during a read.
        keep = container.listen(emailSettingsProvider, [](const auto &, const auto &) {});
        ASSERT_TRUE(waitUntil([this] { return container.read(emailSettingsProvider).hasValue(); }));
    }

    EmailSettingsEditorState current() { return container.read(emailSettingsProvider).value(); }
    std::shared_ptr<EmailSettingsNotifier> holder()
    {
        return container.notifier(emailSettingsProvider);
    }
    // Takes the id from the signed-in user's company, so it can be used only after signIn(true).
    QString base()
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id
            + u"/settings/email-template"_s;
    }
    // Asks the backend afresh and goes past the holder, which lets a test tell what was stored
    // from what is merely shown.
    Json stored() { return awaitTask(container.read(apiClientProvider)->get(base())).data["data"]; }

    state::Subscription keep;
};

// The message of the `AppException` that `write` throws; empty when it throws none.
QString failureOf(const std::function<void()> &write)
{
    // Another type of exception is not caught and fails the test, so the wrong kind of failure
    // cannot pass for a refusal.
    try {
        write();
    } catch (const AppException &failure) {
        return failure.message();
    }
    return QString();
}

TEST_F(EmailSettingsHolder, WithoutACompanyNothingIsAskedAndEveryWriteRefuses)
{
    signIn(false);
    EXPECT_EQ(current(), EmailSettingsEditorState {});
    awaitTask(holder()->loadPreview());
    awaitTask(holder()->refreshPreview());
    // The writes to the look refuse by their result, while the three mail server calls further
    // down refuse by throwing "No company".
    EXPECT_FALSE(awaitTask(holder()->saveSettings(EmailSettings {})));
    EXPECT_FALSE(awaitTask(holder()->resetSettings()));
    EXPECT_FALSE(awaitTask(holder()->removeLogo()));
    EXPECT_FALSE(awaitTask(holder()->sendTestEmail(u"ana@shop.com"_s)));
    EXPECT_EQ(awaitTask(holder()->uploadLogo("png", u"logo.png"_s)), std::nullopt);
    EXPECT_EQ(failureOf([&] { awaitTask(holder()->testSmtp()); }), u"No company"_s);
    EXPECT_EQ(failureOf([&] { awaitTask(holder()->removeSmtp()); }), u"No company"_s);
    EXPECT_EQ(failureOf([&] { awaitTask(holder()->saveSmtp(Json::object())); }), u"No company"_s);
    // The refused calls may leave no trace either, neither an error nor a busy flag.
    EXPECT_EQ(current(), EmailSettingsEditorState {});
    EXPECT_EQ(awaitTask(readProviderFuture(container, emailWrapperProvider)), QString());
}

TEST_F(EmailSettingsHolder, ALookIsPreviewedSavedAndResetThroughTheStandIn)
{
    signIn(true);
    ASSERT_TRUE(current().settings.has_value());
    EXPECT_EQ(current().settings->headerBackgroundColor, u"#586F7D"_s);
    EXPECT_FALSE(current().hasCustomSettings);
    EXPECT_FALSE(current().previewHtml.has_value());

    const EmailSettings red = current().settings->copyWith([](EmailSettings &s) {
        s.headerBackgroundColor = u"#A63A2B"_s;
        s.footerText = u"Prices exclude install & tax"_s;
        s.replyToMode = u"custom"_s;
        s.replyToEmail = u"quotes@oak.example"_s;
    });
    // This changes only the look held in the state. The preview is then drawn from that unsaved
    // look, and stored() shows that the backend still has none of its own.
    holder()->updateLocalSettings(red);
    awaitTask(holder()->refreshPreview());
    ASSERT_TRUE(current().previewHtml.has_value());
    EXPECT_TRUE(current().previewHtml->contains(u"#A63A2B"_s));
    // Typed text is escaped before it enters the HTML: the & of "install & tax" arrives as &amp;.
    EXPECT_TRUE(current().previewHtml->contains(u"install &amp; tax"_s));
    EXPECT_FALSE(current().isLoadingPreview);
    EXPECT_FALSE(stored()["has_custom_settings"].get<bool>()) << "a preview stores nothing";

    ASSERT_TRUE(awaitTask(holder()->saveSettings(red)));
    EXPECT_TRUE(current().hasCustomSettings);
    EXPECT_FALSE(current().isSaving);
    EXPECT_EQ(current().settings->replyToEmail, u"quotes@oak.example"_s);
    EXPECT_EQ(stored()["settings"]["header_background_color"], "#A63A2B");
    EXPECT_TRUE(current().previewHtml.has_value()) << "a save keeps the preview on screen";

    ASSERT_TRUE(awaitTask(holder()->resetSettings()));
    EXPECT_FALSE(current().hasCustomSettings);
    EXPECT_EQ(current().settings->headerBackgroundColor, u"#586F7D"_s);
    ASSERT_TRUE(current().previewHtml.has_value());
    // Nothing is waited for between the reset's answer and this line, so the new preview must be
    // in the state by the time the reset reports success.
    EXPECT_FALSE(current().previewHtml->contains(u"#A63A2B"_s)) << "the reset's preview came first";
}

TEST_F(EmailSettingsHolder, ARefusedSaveKeepsTheLookAndTheErrorUntilTheNextSave)
{
    signIn(true);
    const EmailSettings before = *current().settings;
    // The form's own check is not in play here, so a website without a scheme gets as far as the
    // holder's save.
    const EmailSettings broken
        = before.copyWith([](EmailSettings &s) { s.footerWebsite = u"www.oak.example"_s; });
    EXPECT_FALSE(awaitTask(holder()->saveSettings(broken)));
    // The refused look is not taken over: the state still holds the one from before.
    EXPECT_EQ(*current().settings, before);
    EXPECT_TRUE(current().error.has_value());
    EXPECT_FALSE(current().isSaving);
    EXPECT_FALSE(awaitTask(holder()->sendTestEmail(u"not an address"_s)));

    // A save that goes through also clears the error of the one before.
    EXPECT_TRUE(awaitTask(holder()->saveSettings(
        before.copyWith([](EmailSettings &s) { s.footerWebsite = u"https://oak.example"_s; }))));
    EXPECT_FALSE(current().error.has_value());
}

TEST_F(EmailSettingsHolder, TheMailServerIsKeptWithoutItsPasswordAndRemovedToTheDefaults)
{
    signIn(true);
    ASSERT_TRUE(current().smtp.has_value());
    // Having no server is told by the configured flag, not by an empty optional, so smtp holds a
    // value from the start.
    EXPECT_FALSE(current().smtp->configured);
    EXPECT_FALSE(failureOf([&] { awaitTask(holder()->testSmtp()); }).isEmpty())
        << "no server saved yet";

    // Nothing listens on that port: the test connects and says, in words the user can act on,
    // that the server did not answer, never what was or was not at the address.
    awaitTask(holder()->saveSmtp(Json { { "host", "127.0.0.1" }, { "port", 1 },
        { "encryption", "ssl" }, { "username", "mailer" }, { "password", " Oak Mail 771 " },
        { "from_email", "office@oak.example" }, { "from_name", "Oak Cabinetry" } }));
    EXPECT_TRUE(current().smtp->configured);
    EXPECT_EQ(current().smtp->port, 1);
    // The whole state is printed and searched, so the password would be found in whichever field
    // it had slipped into.
    EXPECT_FALSE(current().toText().contains(u"Oak Mail 771"_s));
    const QString failure = failureOf([&] { awaitTask(holder()->testSmtp()); });
    EXPECT_TRUE(failure.contains(u"did not answer"_s)) << failure.toStdString();
    EXPECT_FALSE(failure.contains(u"127.0.0.1"_s)) << failure.toStdString();

    awaitTask(holder()->removeSmtp());
    // Removal puts default settings in place. An empty optional would not equal them, so this also
    // checks that a value is held.
    EXPECT_EQ(current().smtp, SmtpSettings {});
    EXPECT_FALSE(stored()["smtp"]["configured"].get<bool>());
}

} // namespace emaillooktest
