/*
 * Works the email look page as a user would, with mouse clicks and key strokes, over a backend
 * started for each test. Results are checked from several sides: the notice shown, the widgets,
 * the preview HTML in the provider, the requests in the log and the settings read back from the
 * backend. Most tests begin with openLook, which returns once the first preview is there; those
 * that need something stored beforehand sign in and open the page themselves. The mail server
 * tests add an SMTP server of their own. The last ones render pictures of the page in three
 * languages and two widths.
 */
#include "../settings_screen_fixture.h"

#include "data/datasources/company/company_datasource.h"
#include "data/datasources/company/company_datasource_provider.h"
#include "data/datasources/messaging/settings_datasource_provider.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/settings/email_look/email_settings_notifier.h"
#include "presentation/features/settings/email_look/email_template_settings_screen.h"
#include "presentation/features/settings/email_look/test_email_dialog.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "support/sent_request_log.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace emaillooktest {

// Gives the picture the test wrote, as the file dialog would.
class LogoChooser final : public ImagePickingFacility {
public:
    // Read when pickSingle runs, so a test can set it at any time before the click on the logo
    // box.
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        // Answers at once, whatever source and limits are asked for.
        co_return path;
    }
};

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The look screen of Ana's company, opened through the route table over the backend stand-in.
class EmailLookScreen : public settingstest::SettingsScreenTest {
protected:
    // The order matters. The log is attached after the sign-in and before the page opens, so it
    // holds the page's requests from the first one on. The wait at the end looks for text of the
    // first preview, so tests can count previews from a settled start.
    void openLook(const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 720),
        QStringList backendOptions = {})
    {
        signInToBackend(true, std::move(backendOptions));
        log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
        open(u"/settings/email-template"_s, locale, size);
        ASSERT_TRUE(waitUntil([this] { return previewHtml().contains(u"Oak &amp; Co"_s); }));
    }

    // Nothing while the settings are still loading.
    QString previewHtml()
    {
        const auto settings = container.read(emailSettingsProvider);
        return settings.hasValue() ? settings.value().previewHtml.value_or(QString()) : QString();
    }

    // The path is compared by its end, because its beginning holds the company's id. The log has
    // to be attached before this is called.
    qsizetype previews() const
    {
        return std::count_if(log->sent.begin(), log->sent.end(), [](const auto &sent) {
            return sent.encodedPath.endsWith(u"/settings/email-template/preview"_s);
        });
    }

    // Goes through a real click and real keys, so the field reacts as it does to a user. The first
    // key replaces the selected text; an empty text would press no key and leave the old content
    // in place.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    Json stored()
    {
        return awaitTask(container.read(apiClientProvider)
                             ->get(u"/companies/"_s + container.read(authProvider).user->company->id
                                 + u"/settings/email-template"_s))
            .data["data"];
    }

    // A click on a disabled button does nothing, so this waits until the save can be pressed. It
    // returns right after the click, and callers wait for the outcome themselves.
    void clickSave()
    {
        ui::Button *button = find<SaveButtonBar>("emailLookSaveBar")->button();
        ASSERT_TRUE(waitUntil([button] { return button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Looks at the active modal window until it is a dialog of the wanted type. If none appears in
    // time, the expectation fails and null is returned, so callers assert on the result before
    // using it.
    template <typename Dialog> Dialog *shownDialog()
    {
        Dialog *dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        return dialog;
    }

    // Null until openLook or the test itself attaches it.
    std::shared_ptr<testsupport::SentRequestLog> log;
};

TEST_F(EmailLookScreen, AColourAndACustomReplyToArePreviewedOnceThenSaved)
{
    openLook();
    const qsizetype before = previews();
    // With the clock stopped, the delay before a preview passes only through moveAhead, however
    // long the clicks below really take.
    clock->stop();

    QTest::mouseClick(find<ColorPickerTile>("emailLookHeaderColour"), Qt::LeftButton);
    auto *picker = shownDialog<UnifiedColorPickerDialog>();
    ASSERT_NE(picker, nullptr);
    // The dialog names the colour it picks.
    EXPECT_EQ(picker->findChild<QLabel *>(u"dialogTitle"_s)->text(), u"Header Background Color"_s);
    QTest::mouseClick(picker->presetTiles()[6], Qt::LeftButton);
    // The button is found by its label. The loop ends with the click, so no button is touched
    // after the dialog has been answered.
    for (auto *button : picker->findChildren<QAbstractButton *>()) {
        if (button->text() == u"Confirm"_s) {
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
    }
    ASSERT_EQ(find<EmailTemplateSettingsScreen>("emailTemplateSettingsScreen")
                  ->form()
                  .headerBackgroundColor,
        u"#1976D2"_s);
    // The edits are spaced to keep restarting the delay: the colour at 0 ms, the mode at 200 and
    // the address at 400. At 600 ms more than 500 have passed since the first edit but only 200
    // since the last, so no preview may have gone out. At 900 the 500 are complete, and one
    // preview covers all three edits.
    clock->moveAhead(200);
    auto *mode = find<AppDropdownField>("emailLookReplyToMode");
    mode->showPopup();
    ASSERT_TRUE(waitUntil([mode] { return mode->overlay() != nullptr; }));
    QListWidget *list = mode->overlay()->list();
    // Row i of the list shows item i of this list, so the index found by value leads to the row to
    // click. The value is compared and not the label, which changes with the language.
    const QList<DropdownItem> items = mode->overlay()->filteredItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).value.toString() == u"custom"_s) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(int(i))).center());
        }
    }
    ASSERT_TRUE(waitUntil([mode] { return mode->overlay() == nullptr; }));
    clock->moveAhead(200);
    // The address field is shown only once the mode is "custom", so typing has to wait for it.
    ASSERT_TRUE(
        waitUntil([this] { return find<ui::TextField>("emailLookReplyToEmail")->isVisible(); }));
    type("emailLookReplyToEmail", u"quotes@oak.example"_s);
    clock->moveAhead(200);
    EXPECT_EQ(previews(), before) << "no preview before 500 ms have passed since the last edit";

    clock->moveAhead(300);
    ASSERT_TRUE(waitUntil([this] { return previewHtml().contains(u"#1976D2"_s); }));
    // The count below is taken only when no preview is running any more.
    ASSERT_TRUE(waitUntil(
        [this] { return !container.read(emailSettingsProvider).value().isLoadingPreview; }));
    EXPECT_EQ(previews(), before + 1);
    // The latest request is the preview, and it carries the address although nothing has been
    // saved yet.
    EXPECT_EQ(log->sent.last().json["settings"]["reply_to_email"], "quotes@oak.example");

    clickSave();
    ASSERT_TRUE(waitForNoticeContaining(u"Email template saved successfully"_s))
        << notice().toStdString();
    EXPECT_EQ(stored()["settings"]["header_background_color"], "#1976D2");
    EXPECT_EQ(stored()["settings"]["reply_to_mode"], "custom");
    EXPECT_EQ(stored()["settings"]["reply_to_email"], "quotes@oak.example");
}

TEST_F(EmailLookScreen, TheCompanyRuleNamesTheCompanysAddressOnceItsDetailsHaveLoaded)
{
    openLook();
    auto *mode = find<AppDropdownField>("emailLookReplyToMode");
    EXPECT_EQ(mode->displayText(), u"Company Email"_s);
    // The address is written straight to the backend, past the page. The label has to take it up
    // by itself, without the page being opened again.
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                      Json { { "email", "office@oak.example" } }));
    ASSERT_TRUE(waitUntil([mode] {
        return mode->displayText() == u"Company Email (office@oak.example)"_s;
    })) << mode->displayText().toStdString();
}

TEST_F(EmailLookScreen, AnInvalidWebsiteOrAddressStopsTheSaveAndStaysOutOfThePreview)
{
    openLook();
    // The footer phone is the shared phone field, kept in international form.
    QLineEdit *phone = find<PhoneInputField>("emailLookPhone")->textField()->lineEdit();
    QTest::mouseClick(phone, Qt::LeftButton);
    QTest::keyClicks(phone, u"2025550143"_s);
    // The ten typed digits come out with +1 in front.
    EXPECT_EQ(find<EmailTemplateSettingsScreen>("emailTemplateSettingsScreen")->form().footerPhone,
        u"+12025550143"_s);
    type("emailLookWebsite", u"www.oak.example"_s);
    clickSave();
    EXPECT_TRUE(waitForNoticeContaining(u"Website: Invalid URL"_s)) << notice().toStdString();
    // The website is put right before the email address is spoiled, so the second save can fail
    // only on the address.
    type("emailLookWebsite", u"https://oak.example"_s);
    type("emailLookFooterEmail", u"sales@oak"_s);
    // The field already shows its message from the typing alone, before the save is clicked.
    EXPECT_EQ(
        find<ui::TextField>("emailLookFooterEmail")->errorText(), u"Please enter a valid email"_s);
    clickSave();
    EXPECT_TRUE(waitForNoticeContaining(u"Please enter a valid email"_s));
    // Two stopped saves have stored nothing: the backend still reports no settings of the
    // company's own.
    EXPECT_FALSE(stored()["has_custom_settings"].get<bool>());
}

TEST_F(EmailLookScreen, AMalformedTestAddressIsRefusedAndAGoodOneIsSent)
{
    openLook();
    QTest::mouseClick(find<QAbstractButton>("emailLookSendTest"), Qt::LeftButton);
    auto *dialog = shownDialog<TestEmailDialog>();
    ASSERT_NE(dialog, nullptr);
    QLineEdit *address = dialog->findChild<ui::TextField *>(u"testEmailAddress"_s)->lineEdit();
    EXPECT_EQ(address->text(), u"ana@shop.com"_s);
    address->selectAll();
    QTest::keyClicks(address, u"ana@shop"_s);
    // Counted just before the click, so an unchanged number shows that the refused address caused
    // no request at all.
    const qsizetype sent = log->sent.size();
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"testEmailSend"_s), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible()) << "a malformed address keeps the dialog open";
    EXPECT_EQ(log->sent.size(), sent);

    QTest::keyClicks(address, u".com"_s);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"testEmailSend"_s), Qt::LeftButton);
    // The stand-in logged one test message, to the corrected address; the file its outbox
    // writes is read in the stand-in's own tests.
    const auto tests = [this] {
        Json found = Json::array();
        const Json reply = awaitTask(container.read(apiClientProvider)->get(u"/email-logs"_s)).data;
        for (const Json &entry : reply["data"]) {
            // An entry without a type is read as an empty one and passed over.
            if (entry.value("type", "") == "test")
                found.push_back(entry["recipient_email"]);
        }
        return found;
    };
    // The message is sent after the click has returned, so the log is asked again until the entry
    // is there.
    ASSERT_TRUE(waitUntil([&] { return !tests().empty(); }));
    EXPECT_EQ(tests(), Json::array({ "ana@shop.com" }));
    EXPECT_TRUE(waitForNoticeContaining(u"Test email sent to ana@shop.com"_s))
        << notice().toStdString();
}

// The server is a real one on loopback (STARTTLS and a login) that the stand-in connects to.
class MailServerPage : public EmailLookScreen {
protected:
    // The SMTP server must be running before the sign-in, since what it gives as authorities() is
    // handed to the backend as a starting option.
    void openWithServer(const QLocale &locale)
    {
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        openLook(locale, QSize(1280, 720), { u"--mail-authorities"_s, sink.authorities() });
    }

    void fillServer(const QString &password)
    {
        type("mailServerHost", u" 127.0.0.1 "_s);
        type("mailServerPort", QString::number(sink.port()));
        type("mailServerUsername", u"mailer"_s);
        type("mailServerPassword", password);
        type("mailServerFromEmail", u"office@oak.example"_s);
        type("mailServerFromName", u"Oak & Co"_s);
    }

    // Moves the editor so that the card is at the top of the view for the picture that follows.
    void showCard()
    {
        auto *editor = find<QScrollArea>("emailLookEditor");
        editor->verticalScrollBar()->setValue(find<QWidget>("mailServerCard")->y());
    }

    // Lets in this user with this password. It is a member of the fixture, so it is built before
    // the test body runs and its port is known when the form is filled.
    testsupport::SmtpSink sink { u"mailer"_s, u"Oak Mail 771"_s };
};

TEST_F(MailServerPage, IsSavedWithoutItsPasswordComingBackTestedAndRemoved)
{
    openWithServer(QLocale(QLocale::English));
    // With no server saved there is nothing to test and nothing to remove.
    EXPECT_FALSE(find<QAbstractButton>("mailServerTest")->isEnabled());
    // Asks whether the widget is hidden by itself or by a parent below the window, so the answer
    // does not depend on the window being on the screen.
    EXPECT_FALSE(find<QWidget>("mailServerRemove")->isVisibleTo(window));
    fillServer(u"Oak Mail 771"_s);
    clickWhenEnabled("mailServerSave");
    ASSERT_TRUE(waitForNoticeContaining(u"Outgoing server saved"_s)) << notice().toStdString();
    // After a save the field is emptied, so the page does not go on showing the password either.
    EXPECT_TRUE(find<ui::TextField>("mailServerPassword")->text().isEmpty());
    const Json server = stored()["smtp"];
    EXPECT_EQ(server["host"], "127.0.0.1");
    // The whole answer is turned into text and searched, so the password would be found under any
    // key.
    EXPECT_FALSE(QString::fromStdString(stored().dump()).contains(u"Oak Mail 771"_s));

    // The page tells what the server answered once it let the company in.
    clickWhenEnabled("mailServerTest");
    ASSERT_TRUE(waitForNoticeContaining(u"Connected to your outgoing server. It answered: 250"_s))
        << notice().toStdString();

    // The click is passed in as a function so that confirm can run it and then answer the question
    // it raises, here with yes.
    confirm([this] { clickWhenEnabled("mailServerRemove"); }, true);
    ASSERT_TRUE(
        waitUntil([this] { return find<ui::TextField>("mailServerHost")->text().isEmpty(); }));
    // Removal empties the host but brings the port back to its default.
    EXPECT_EQ(find<ui::TextField>("mailServerPort")->text(), u"587"_s);
    EXPECT_FALSE(stored()["smtp"]["configured"].get<bool>());
    EXPECT_FALSE(find<QWidget>("mailServerRemove")->isVisibleTo(window));
}

TEST_F(MailServerPage, ShowsTheServersOwnWordsInPortuguese)
{
    openWithServer(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A Brazilian shop: what the stand-in writes for it is Portuguese too.
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                      Json { { "locale", "pt-BR" } }));
    // The first preview was made before the company's language changed, so a new one has to be
    // asked for.
    clickWhenEnabled("emailLookRefreshPreview");
    ASSERT_TRUE(waitUntil([this] { return previewHtml().contains(u"Enviado com Torvanel"_s); }));
    // The password is wrong on purpose. Saving succeeds all the same; the refusal comes only when
    // the connection is tested.
    fillServer(u"senha errada"_s);
    clickWhenEnabled("mailServerSave");
    ASSERT_TRUE(waitForNoticeContaining(u"Servidor de saída salvo"_s)) << notice().toStdString();
    clickWhenEnabled("mailServerTest");
    ASSERT_TRUE(waitForNoticeContaining(u"recusou o acesso"_s)) << notice().toStdString();
    showCard();
    render(u"email-look-mail-server-refused-pt-BR-1280"_s);

    // The save emptied the password field but not the others, so this is the only one to type
    // again.
    type("mailServerPassword", u"Oak Mail 771"_s);
    clickWhenEnabled("mailServerSave");
    ASSERT_TRUE(waitForNoticeContaining(u"Servidor de saída salvo"_s)) << notice().toStdString();
    clickWhenEnabled("mailServerTest");
    ASSERT_TRUE(
        waitForNoticeContaining(u"Conectado ao seu servidor de saída. Ele respondeu: 250"_s))
        << notice().toStdString();
    showCard();
    render(u"email-look-mail-server-tested-pt-BR-1280"_s);
}

TEST_F(EmailLookScreen, TheEditorAndThePreviewStandSideBySideFromAWindow900Wide)
{
    // 900 is the narrowest width that still shows both halves. One pixel less brings up the tabs,
    // hides the preview and leaves the editor in view.
    openLook(QLocale(QLocale::English), QSize(900, 720));
    EXPECT_FALSE(find<QWidget>("emailLookTabs")->isVisibleTo(window));
    EXPECT_TRUE(find<QWidget>("emailLookPreviewPanel")->isVisibleTo(window));
    window->resize(899, 720);
    ASSERT_TRUE(waitUntil([this] { return find<QWidget>("emailLookTabs")->isVisibleTo(window); }));
    EXPECT_FALSE(find<QWidget>("emailLookPreviewPanel")->isVisibleTo(window));
    EXPECT_TRUE(find<QWidget>("emailLookEditor")->isVisibleTo(window));
}

TEST_F(EmailLookScreen, APickedLogoIsUploadedShownAndRemoved)
{
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<LogoChooser>();
    chooser->path = folder.filePath(u"oak-logo.png"_s);
    // The size identifies the picture later, when it is fetched back and must again measure 60 by
    // 30.
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(chooser->path, "PNG"));
    // Must come before openLook, so that the page is built with this chooser in place.
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    openLook();
    EXPECT_FALSE(find<QWidget>("emailLogoRemove")->isVisibleTo(window));

    QTest::mouseClick(find<QAbstractButton>("emailLogoBox"), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Logo uploaded successfully"_s)) << notice().toStdString();
    EXPECT_TRUE(find<QWidget>("emailLogoRemove")->isVisibleTo(window));
    EXPECT_FALSE(find<QAbstractButton>("emailLogoBox")->icon().isNull());
    const Json logo = stored()["email_logo_url"];
    ASSERT_TRUE(logo.is_string());
    // The preview, as every mail, shows it by a link of its own that opens without a session.
    const QRegularExpression shown(u"<img src=\"([^\"]+/email-logos/[^\"]+)\""_s);
    ASSERT_TRUE(waitUntil([&] { return shown.match(previewHtml()).hasMatch(); }))
        << previewHtml().toStdString();
    // A network manager made here shares nothing with the app's client, so the request carries no
    // session.
    QNetworkAccessManager network;
    QNetworkReply *reply
        = network.get(QNetworkRequest(QUrl(shown.match(previewHtml()).captured(1))));
    ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // A status of 200 alone could belong to any answer, so the body is read as a picture and
    // measured.
    EXPECT_EQ(QImage::fromData(reply->readAll()).size(), QSize(60, 30));
    reply->deleteLater();

    QTest::mouseClick(find<QAbstractButton>("emailLogoRemove"), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Logo removed successfully"_s)) << notice().toStdString();
    // The removal is checked in the store as well as on the page, where the button disappears
    // again.
    EXPECT_TRUE(stored()["email_logo_url"].is_null());
    EXPECT_FALSE(find<QWidget>("emailLogoRemove")->isVisibleTo(window));
}

// A mail's logo is a picture the company stored: an address of any other kind (a file of this
// machine) is refused where it would be stored, and the box keeps the placeholder; one the
// company uploaded is the logo the screen and the preview show.
TEST_F(EmailLookScreen, AStoredLogoIsOnlyAPictureTheCompanyStored)
{
    // The same picture is prepared twice: as a file, whose address must be refused, and as bytes
    // in memory, whose upload must be accepted.
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    testsupport::TemporaryDataFolder folder;
    ASSERT_TRUE(image.save(folder.filePath(u"oak.png"_s), "PNG"));
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    bool refused = false;
    // The address goes straight to the backend and not through the page. The refusal reaches the
    // test as an exception, and its type does not matter here.
    try {
        awaitTask(container.read(apiClientProvider)
                      ->put(u"/companies/"_s + company + u"/settings/email-template"_s,
                          Json { { "header_logo_url",
                              QUrl::fromLocalFile(folder.filePath(u"oak.png"_s))
                                  .toString()
                                  .toStdString() } }));
    } catch (const std::exception &) {
        refused = true;
    }
    EXPECT_TRUE(refused) << "a file of this machine is no logo of the company";
    open(u"/settings/email-template"_s, QLocale(QLocale::English), QSize(1280, 720));
    auto *box = find<QAbstractButton>("emailLogoBox");
    // While the logo is loading, an empty box would prove nothing, so the placeholder is judged
    // only after the loading mark has gone.
    ASSERT_TRUE(
        waitUntil([this] { return !find<QWidget>("emailLogoLoading")->isVisibleTo(window); }));
    EXPECT_TRUE(box->icon().isNull());
    EXPECT_EQ(box->text(), u"+ Email Logo"_s);

    EXPECT_FALSE(find<QWidget>("emailLogoRemove")->isVisibleTo(window));

    const QString logo = awaitTask(
        container.read(settingsDataSourceProvider)->uploadEmailLogo(company, png, u"oak.png"_s));
    // The upload went through the data source and not through the holder, so the page still shows
    // the old state. Invalidating the provider makes it load again, and the remove button is the
    // sign that it has.
    container.invalidate(emailSettingsProvider);
    ASSERT_TRUE(
        waitUntil([this] { return find<QWidget>("emailLogoRemove")->isVisibleTo(window); }));
    clickWhenEnabled("emailLookRefreshPreview");
    // Shown, as in every mail, by the public link of the picture stored.
    EXPECT_TRUE(waitUntil([&] { return previewHtml().contains(u"/email-logos/"_s); }))
        << logo.toStdString();
}

// The save switched off while it runs leaves the focus on the page, where the window handed it to
// its next control: the banner's Verify Email, the sidebar's collapse.
TEST_F(EmailLookScreen, ASaveLeavesTheFocusOnThePage)
{
    openLook();
    type("emailLookCompany", u"Oak Kitchens"_s);
    clickSave();
    ASSERT_TRUE(waitForNoticeContaining(u"Email template saved successfully"_s))
        << notice().toStdString();
    const QWidget *content = find<QWidget>("shellContent");
    // isAncestorOf does not count the widget itself, so the page's own container is compared
    // separately. No focus at all fails the check and prints "no focus".
    const QWidget *focused = QApplication::focusWidget();
    EXPECT_TRUE(focused && (focused == content || content->isAncestorOf(focused)))
        << (focused ? focused->objectName().toStdString() : std::string("no focus"));
}

// Without a logo of its own a mail carries the company's, as the page says: the preview shows it,
// drawn where the header's band stands, as the mail sent carries it.
TEST_F(EmailLookScreen, ThePreviewShowsTheCompanysLogoTheMailsCarry)
{
    QImage image(90, 45, QImage::Format_RGB32);
    // drawsTheLogo searches for exactly this colour, so the two places have to change together.
    image.fill(QColor(0x12, 0x9e, 0x3a));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    signInToBackend(true);
    const QString company = container.read(authProvider).user->company->id;
    // This sets the company's own logo, not the email one. It happens before the page opens, so
    // the first preview can already include it.
    awaitTask(container.read(companyDataSourceProvider)
                  ->updateCompany(company, Json::object(),
                      { .logo = CompanyUploadFile { png, u"oak.png"_s } }));
    open(u"/settings/email-template"_s, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([this] { return previewHtml().contains(u"/email-logos/"_s); }))
        << previewHtml().toStdString();
    auto *preview = find<HtmlPreviewWidget>("emailLookPreview");
    // Takes a picture of what the browser has painted and looks at every second pixel in both
    // directions. An even area of at least two by two pixels cannot slip through that grid, and a
    // blended edge does not count as a match.
    const auto drawsTheLogo = [preview] {
        const QImage shown = preview->browser()->viewport()->grab().toImage();
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2)
                if (shown.pixelColor(x, y) == QColor(0x12, 0x9e, 0x3a))
                    return true;
        return false;
    };
    // The HTML can be in place before the picture in it has been fetched and drawn, so the drawing
    // is looked at repeatedly.
    EXPECT_TRUE(waitUntil(drawsTheLogo));
    render(u"email-look-preview-company-logo"_s);
}

// The social links show their network's mark; LinkedIn, which has none here, an icon.
TEST_F(EmailLookScreen, EachSocialLinkShowsItsNetworksMark)
{
    openLook();
    // A picture counts as drawn when at least one pixel is not fully transparent. An empty picture
    // has no pixels, so the loops do not run and the answer is false.
    const auto inked = [](const QImage &picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y).alpha() > 0)
                    return true;
            }
        }
        return false;
    };
    for (const char *field : { "emailLookFacebook", "emailLookInstagram", "emailLookTwitter" })
        EXPECT_TRUE(inked(find<ui::TextField>(field)->prefixPicture())) << field;
    EXPECT_TRUE(find<ui::TextField>("emailLookLinkedIn")->prefixPicture().isNull());
}

// Reset from the menu, by the mouse: a cancelled one changes nothing; a confirmed one puts the
// defaults back in the store and in the form.
TEST_F(EmailLookScreen, ResetFromTheMenuPutsTheDefaultsBackInTheForm)
{
    // openLook is not used here, because the changed look must be stored before the page opens.
    // The log is attached after that write and so begins with the page.
    signInToBackend(true);
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/companies/"_s + container.read(authProvider).user->company->id
                          + u"/settings/email-template"_s,
                      Json { { "header_background_color", "#2E7D32" },
                          { "footer_company_name", "Oak & Co Cabinetry" } }));
    log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    open(u"/settings/email-template"_s, QLocale(QLocale::English), QSize(1280, 720));
    auto *company = find<ui::TextField>("emailLookCompany");
    // Waits until the form shows the stored name, so that the reset has something visible to undo.
    ASSERT_TRUE(waitUntil([company] { return company->text() == u"Oak & Co Cabinetry"_s; }));
    const auto resetFromMenu = [this](bool answer) {
        // Registered before the click that opens the menu, so it is ready when the menu appears.
        // The entry is recognised by its data, "reset", and not by its translated text.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == u"reset"_s)
                    QTest::mouseClick(
                        menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        });
        confirm(
            [this] { QTest::mouseClick(find<QAbstractButton>("emailLookMore"), Qt::LeftButton); },
            answer);
    };
    const auto resets = [this] {
        return std::count_if(log->sent.begin(), log->sent.end(), [](const auto &sent) {
            return sent.encodedPath.endsWith(u"/settings/email-template/reset"_s);
        });
    };

    resetFromMenu(false);
    container.settle();
    EXPECT_EQ(resets(), 0);
    EXPECT_EQ(company->text(), u"Oak & Co Cabinetry"_s);

    resetFromMenu(true);
    ASSERT_TRUE(waitForNoticeContaining(u"Email template reset to defaults"_s))
        << notice().toStdString();
    // The count covers both rounds, so one request in all means that the cancelled round sent
    // none.
    EXPECT_EQ(resets(), 1);
    // The default look has no company name, so the field is emptied and the old name does not
    // linger.
    EXPECT_EQ(company->text(), QString());
    const EmailLookForm &form
        = find<EmailTemplateSettingsScreen>("emailTemplateSettingsScreen")->form();
    EXPECT_EQ(form.headerBackgroundColor, u"#586F7D"_s);
    EXPECT_FALSE(stored()["has_custom_settings"].get<bool>());
}

// The name serves twice: in the file names of the pictures and, with its hyphens replaced, in the
// name of the test.
struct ShotCase {
    const char *name;
    QLocale locale;
    int width;
};

// The fixture already descends from testing::Test, and TestWithParam would bring in a second one.
// WithParamInterface adds the parameter alone.
class EmailLookPictures : public EmailLookScreen, public testing::WithParamInterface<ShotCase> { };

// Takes two pictures a case, the page as it opens and then the mail server card. The widths lie on
// both sides of 900, so 1280 shows the halves side by side and 800 shows the tabs.
TEST_P(EmailLookPictures, AreReadableInEachLanguageAndWidth)
{
    openLook(GetParam().locale, QSize(GetParam().width, 720));
    render(u"email-look-"_s + QString::fromLatin1(GetParam().name));
    auto *editor = find<QScrollArea>("emailLookEditor");
    editor->verticalScrollBar()->setValue(find<QWidget>("mailServerCard")->y());
    render(u"email-look-mail-server-"_s + QString::fromLatin1(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Shots, EmailLookPictures,
    testing::Values(ShotCase { "en-1280", QLocale(QLocale::English), 1280 },
        ShotCase { "en-800", QLocale(QLocale::English), 800 },
        ShotCase { "pt-BR-1280", QLocale(QLocale::Portuguese, QLocale::Brazil), 1280 },
        ShotCase { "pt-BR-800", QLocale(QLocale::Portuguese, QLocale::Brazil), 800 },
        ShotCase { "es-1280", QLocale(QLocale::Spanish), 1280 },
        ShotCase { "es-800", QLocale(QLocale::Spanish), 800 }),
    [](const testing::TestParamInfo<ShotCase> &info) {
        // gtest allows only letters, digits and underscores in these names, so pt-BR-800 becomes
        // pt_BR_800.
        return QString::fromLatin1(info.param.name).replace(u'-', u'_').toStdString();
    });

} // namespace emaillooktest
