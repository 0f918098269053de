/*
 * Drives the client portal settings page from load to autosave and checks what reaches the server.
 * A test signs in, scripts its answers if it uses the scripted server, opens the page and waits
 * for the load before touching a control. Edits are saved after a pause or when the page closes,
 * so the tests wait for a write to arrive, or watch long enough to show that none does. Scripted
 * cases read the recorded PUT bodies through companyWrites; backend cases read the company again
 * through storedCompany. Replies and overrides must be set before the page opens.
 */
#include "../settings_screen_fixture.h"

#include "core/services/image_picker_service.h"
#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"
#include "presentation/features/settings/company/portal/portal_preview_pane.h"
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "support/png_bytes.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace clientportaltest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The company most scripted loads answer with. Its portal is off, so the first click on the portal
// switch sends true and a second one false.
const Json kScriptedCompany { { "id", "3" }, { "name", "Oak & Co" }, { "subdomain", "oak" },
    { "portal_enabled", false } };

// The chooser answers the file the test wrote.
class PortalLogoChooser final : public ImagePickingFacility {
public:
    // Must be set before the page asks for a picture: an unset path would be answered as an empty
    // string, not as no choice.
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    // Ignores the source and the limits, so the page receives the file exactly as the test wrote
    // it.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return path;
    }
};

class ClientPortalTest : public settingstest::SettingsScreenTest {
protected:
    ClientPortalSettingsScreen *openPortal(QSize size = QSize(1280, 800))
    {
        open(u"/settings/client-portal"_s, QLocale(QLocale::English), size);
        auto *screen = find<ClientPortalSettingsScreen>("clientPortalSettingsScreen");
        return screen;
    }

    // The controls are filled by the load, so tests call this before they edit anything.
    bool waitForLoaded(ClientPortalSettingsScreen *screen)
    {
        return waitUntil([screen] { return screen->isLoaded(); });
    }

    // Waits until the button can be pressed, since some switches are disabled while a save runs. A
    // failed ASSERT leaves this helper alone; the calling test goes on.
    void click(const char *name)
    {
        auto *button = find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(waitUntil([button] { return button->isVisible() && button->isEnabled(); }))
            << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Selects the old text first, so the typed keys replace it instead of adding to it.
    void typeSubdomain(const QString &text)
    {
        auto *field = find<ui::TextField>("portalSubdomainField");
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Asks the backend for the company on each call, which lets waitUntil poll it. Needs a
    // signed-in user with a company, and accepts the company either inside "data" or bare.
    Json storedCompany()
    {
        const QString id = container.read(authProvider).user->company->id;
        const Json reply
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/companies/"_s + id))
                  .data;
        return reply.contains("data") ? reply["data"] : reply;
    }

    // The bodies of the saves sent for company 3, in the order the server lists its requests, so
    // at(0) is the first save. It counts refused and unanswered saves too.
    [[nodiscard]] QList<Json> companyWrites() const
    {
        QList<Json> bodies;
        for (const auto &request : server.requests()) {
            if (request.method == "PUT" && request.path == u"/api/v1/companies/3"_s)
                bodies.append(request.json());
        }
        return bodies;
    }

    // Lets the caller choose how the load is answered. The save's answer is fixed and does not
    // echo the change, so tests judge a save by the body it sent.
    void scriptCompany(const ScriptedReply &read)
    {
        server.script("GET", u"/api/v1/companies/3"_s, read);
        server.script("PUT", u"/api/v1/companies/3"_s,
            ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    }
};

TEST_F(ClientPortalTest, ChangesAreStoredAfterAPauseAndTheLastOneWhenThePageCloses)
{
    signInToBackend(true);
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));

    click("portalEnabledSwitch");
    click("portalFeature_quotes");
    typeSubdomain(u"oak-shop"_s);
    // The subdomain is edited last, so once it is stored the two clicks before it must be stored
    // as well.
    ASSERT_TRUE(waitUntil([this] { return storedCompany()["subdomain"] == "oak-shop"; }));
    const Json stored = storedCompany();
    EXPECT_EQ(stored["portal_enabled"], true);
    EXPECT_EQ(stored["portal_settings"]["features"]["quotes"], false);
    EXPECT_EQ(stored["portal_settings"]["features"]["chat"], true);
    // The saves must leave the company name held by the session as it was.
    EXPECT_EQ(container.read(authProvider).user->company->name, u"Oak & Co"_s);

    // Leaving at once still sends the change.
    click("portalFeature_chat");
    // Confirms that the change is still waiting, so the store seen below comes from leaving the
    // page and not from a save that had already finished.
    EXPECT_TRUE(screen->hasPendingChanges());
    appRouter->go(u"/settings"_s);
    ASSERT_TRUE(waitUntil(
        [this] { return storedCompany()["portal_settings"]["features"]["chat"] == false; }));
}

TEST_F(ClientPortalTest, AnInvalidSubdomainHoldsTheSaveUntilAValidEditAndHidesTheAddress)
{
    signInScripted();
    scriptCompany(ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));
    EXPECT_TRUE(find<QWidget>("portalAddressLink")->isVisible());

    // "Oak" differs from the loaded "oak" only in its capital letter, and that is enough to make
    // it invalid.
    typeSubdomain(u"Oak"_s);
    // A valid change made beside the invalid subdomain has to wait with it.
    click("portalFeature_files");
    EXPECT_FALSE(find<QWidget>("portalAddressLink")->isVisible());
    EXPECT_EQ(screen->previewPane()->shownAddress(), QString());
    // Watches for 300 ms beyond the autosave pause, so a save that had been scheduled would show
    // up by now.
    testsupport::holdsFor([this] { return companyWrites().isEmpty(); },
        std::chrono::milliseconds(ClientPortalSettingsScreen::kAutoSaveDelayMs + 300));
    ASSERT_TRUE(companyWrites().isEmpty());

    typeSubdomain(u"oak-two"_s);
    // One save carries both the corrected subdomain and the feature change that was held back.
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 1; }));
    EXPECT_EQ(companyWrites().at(0)["subdomain"], "oak-two");
    EXPECT_EQ(companyWrites().at(0)["portal_settings"]["features"]["files"], false);
    EXPECT_TRUE(screen->previewPane()->shownAddress().endsWith(u"/login"_s));
}

TEST_F(ClientPortalTest, AFailedLoadShowsTheFailureAndStoresNothing)
{
    signInScripted();
    scriptCompany(ScriptedReply::json(500, Json { { "message", "Down" } }));
    auto *screen = openPortal();
    ASSERT_TRUE(waitUntil([this] {
        auto *error = window->findChild<QWidget *>(u"clientPortalLoadError"_s);
        return error && error->isVisible();
    }));
    EXPECT_FALSE(screen->isLoaded());
    EXPECT_FALSE(find<QWidget>("portalEnabledSwitch")->isVisible());
    // Closing the page normally sends pending edits. After a failed load it must send nothing, or
    // blank settings could replace the stored ones.
    appRouter->go(u"/settings"_s);
    testsupport::holdsFor(
        [this] { return companyWrites().isEmpty(); }, std::chrono::milliseconds(300));
    EXPECT_TRUE(companyWrites().isEmpty());
}

TEST_F(ClientPortalTest, AChangeMadeWhileASaveRunsIsStoredByTheNextSave)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    // The first save is answered after 800 ms, which leaves time to edit while it runs; the next
    // reply answers the second save at once.
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)).withDelay(800));
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));

    click("portalEnabledSwitch");
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 1; }));
    ASSERT_TRUE(screen->isSaving());
    // The feature switches wait for the save; the portal switch does not.
    EXPECT_FALSE(find<QWidget>("portalFeature_chat")->isEnabled());
    // Turns the portal off again during the save, so the first body holds true and the second
    // false.
    click("portalEnabledSwitch");
    // Eight seconds leave room for the delayed first answer before the second save is counted.
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 2; }, std::chrono::seconds(8)));
    EXPECT_EQ(companyWrites().at(0)["portal_enabled"], true);
    EXPECT_EQ(companyWrites().at(1)["portal_enabled"], false);
    // The second body is recorded when the request arrives, before the page has handled its
    // answer, so the pending state is checked only after saving ends.
    ASSERT_TRUE(waitUntil([screen] { return !screen->isSaving(); }));
    EXPECT_FALSE(screen->hasPendingChanges());
}

// The page closes while a save runs: the change made meanwhile follows that save, and a
// refused save is sent again with it.
struct ClosingCase {
    const char *name;
    // The answer to the save that is running when the page closes; any value but 200 is scripted
    // as a failure.
    int firstStatus;
    bool changeMeanwhile;
    // The number of saves expected in all, including the one already running.
    int writes;
};

// Adds the parameter through WithParamInterface because ClientPortalTest already brings the test
// base class.
class ClosingDuringASave : public ClientPortalTest,
                           public testing::WithParamInterface<ClosingCase> { };

TEST_P(ClosingDuringASave, SendsWhatTheRunningSaveDidNotStore)
{
    const ClosingCase &c = GetParam();
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    // The delay of 600 ms keeps the first save unanswered while the test makes its change and
    // leaves the page.
    server.script("PUT", u"/api/v1/companies/3"_s,
        (c.firstStatus == 200 ? ScriptedReply::json(200, authtest::envelope(kScriptedCompany))
                              : ScriptedReply::json(c.firstStatus, Json { { "message", "Busy" } }))
            .withDelay(600));
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));
    click("portalEnabledSwitch");
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 1; }));
    ASSERT_TRUE(screen->isSaving());
    if (c.changeMeanwhile)
        click("portalEnabledSwitch");
    appRouter->go(u"/settings"_s);
    if (c.writes == 2) {
        ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 2; }));
        // The switch starts off. With a change meanwhile it was pressed twice, so the second save
        // sends false; after a refusal it was pressed once, so true is sent again.
        EXPECT_EQ(companyWrites().at(1)["portal_enabled"], !c.changeMeanwhile);
    }
    // Watches for 900 ms, longer than the delayed answer takes, so an extra save sent after that
    // answer would be noticed.
    testsupport::holdsFor([this, &c] { return companyWrites().size() == qsizetype(c.writes); },
        std::chrono::milliseconds(900));
    EXPECT_EQ(companyWrites().size(), qsizetype(c.writes));
}

// A stored save with nothing new ends at one write. A change made meanwhile or a refusal each
// leads to a second.
INSTANTIATE_TEST_SUITE_P(Cases, ClosingDuringASave,
    testing::Values(ClosingCase { "changedMeanwhile", 200, true, 2 },
        ClosingCase { "nothingNew", 200, false, 1 }, ClosingCase { "refused", 500, false, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientPortalTest, ARefusedSaveKeepsTheChangePending)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    server.script("PUT", u"/api/v1/companies/3"_s,
        ScriptedReply::json(422,
            Json { { "message", "This subdomain is already taken." },
                { "errors", Json { { "subdomain", { "This subdomain is already taken." } } } } }));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));
    typeSubdomain(u"taken"_s);
    // The refusal reaches the user in the one failure text, the backend's own words.
    ASSERT_TRUE(waitForNoticeContaining(u"This subdomain is already taken."_s))
        << notice().toStdString();
    // The refused value stays pending but is not sent again by itself, so the count is still one.
    // The five typed letters also went out as a single save.
    EXPECT_TRUE(screen->hasPendingChanges());
    EXPECT_EQ(companyWrites().size(), 1);
}

TEST_F(ClientPortalTest, ThePreviewPaneStandsBesideTheSettingsFrom900PixelsOnly)
{
    signInScripted();
    scriptCompany(ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    // One pixel short of the limit, so there must be no pane. Resizing the same window then has to
    // create it without opening the page again.
    auto *screen = openPortal(QSize(899, 800));
    ASSERT_TRUE(waitForLoaded(screen));
    EXPECT_EQ(screen->previewPane(), nullptr);
    window->resize(1100, 800);
    ASSERT_TRUE(waitUntil([screen] { return screen->previewPane() != nullptr; }));
    EXPECT_EQ(screen->previewPane()->shownAddress(), u"https://oak.torvanel.com/login"_s);
}

// Runs against the backend, where the company has no clients until the test adds one halfway
// through.
TEST_F(ClientPortalTest, ThePortalIsPreviewedAsAClientOnlyWhenTheCompanyHasOne)
{
    signInToBackend(true);
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));
    typeSubdomain(u"oak-preview"_s);
    PortalPreviewPane *pane = screen->previewPane();
    ASSERT_NE(pane, nullptr);
    // Taken after the subdomain was typed, so it is the address the pane must still show when the
    // preview is refused.
    const QString signIn = pane->signInAddress();

    click("portalPreviewAsClient");
    ASSERT_TRUE(waitForNoticeContaining(u"No clients found for preview"_s));
    EXPECT_EQ(pane->shownAddress(), signIn);

    // Adds the client behind the page's back; the next press must find it without a reload.
    testsupport::awaitTask(
        container.read(apiClientProvider)->post(u"/clients"_s, Json { { "name", "Rita Alves" } }));
    click("portalPreviewAsClient");
    ASSERT_TRUE(waitUntil([pane] { return pane->shownAddress().contains(u"/portal/preview/"_s); }))
        << notice().toStdString();
    EXPECT_TRUE(pane->shownAddress().startsWith(u"http"_s));
    // A later subdomain edit leaves the client's view until a reload.
    typeSubdomain(u"oak-other"_s);
    // The edit changes signInAddress but not the address shown. Pressing reload brings the two
    // together under the new subdomain.
    EXPECT_TRUE(pane->shownAddress().contains(u"/portal/preview/"_s));
    click("portalPreviewReload");
    EXPECT_EQ(pane->shownAddress(), pane->signInAddress());
    EXPECT_TRUE(pane->signInAddress().contains(u"oak-other"_s));
}

struct LogoCase {
    const char *name;
    // The name of the chosen file. The stored name is built from the company id and this extension
    // in lower case: Logo.PNG becomes 3-portal-logo.png.
    QString file;
    QString storedName;
    // The content type the upload must declare.
    QByteArray type;
};

class PortalLogoUpload : public ClientPortalTest, public testing::WithParamInterface<LogoCase> { };

TEST_P(PortalLogoUpload, TheLogoIsStoredUnderTheCompanyAndItsTypeThenSaved)
{
    // Declared first so that the folder outlives the page, which reads the chosen file from it.
    testsupport::TemporaryDataFolder folder;
    auto chooser = std::make_shared<PortalLogoChooser>();
    chooser->path = folder.filePath(GetParam().file);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // Naming the format keeps Qt from deriving it from the extension, so the file called
    // photo.webp also holds PNG data.
    ASSERT_TRUE(image.save(chooser->path, "PNG"));
    // The override has to be in place before the page opens and can ask for the picker.
    container.overrideWithValue(
        profileImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
    signInScripted();
    scriptCompany(ScriptedReply::json(200, authtest::envelope(kScriptedCompany)));
    server.script("POST", u"/api/v1/storage/upload"_s,
        ScriptedReply::json(200, Json { { "url", "https://files.test/portal.png" } }));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));

    click("portalLogoUpload");
    // The upload comes before the save, because the save carries the address that the upload
    // answered with.
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 1; }));
    const auto upload = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.path == u"/api/v1/storage/upload"_s; });
    ASSERT_NE(upload, server.requests().end());
    const testsupport::MultipartPart *file = upload->part(u"file"_s);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, GetParam().storedName);
    EXPECT_EQ(file->contentType, GetParam().type);
    EXPECT_EQ(upload->part(u"folder"_s)->data, "company_portal_logos");
    EXPECT_EQ(companyWrites().at(0)["portal_settings"]["portal_logo_url"],
        "https://files.test/portal.png");
    EXPECT_TRUE(find<QWidget>("portalLogoRemove")->isVisible());

    // Removing the logo hides the company-name switch and stores no logo.
    click("portalLogoRemove");
    EXPECT_FALSE(find<QWidget>("portalHideNameSwitch")->isVisible());
    ASSERT_TRUE(waitUntil([this] { return companyWrites().size() == 2; }));
    // Removal sends an explicit null for the logo address.
    EXPECT_TRUE(companyWrites().at(1)["portal_settings"]["portal_logo_url"].is_null());
}

// Both files hold PNG data, yet photo.webp must be sent as image/jpeg: the declared type follows
// the file name, not the content.
INSTANTIATE_TEST_SUITE_P(Portal, PortalLogoUpload,
    testing::Values(LogoCase { "png", u"Logo.PNG"_s, u"3-portal-logo.png"_s, "image/png" },
        LogoCase { "webp", u"photo.webp"_s, u"3-portal-logo.webp"_s, "image/jpeg" }),
    [](const auto &info) { return std::string(info.param.name); });

// The stored logo is one of the company's files, which the backend serves to its signed-in
// members only: the page fetches it with the session and shows it.
TEST_F(ClientPortalTest, TheStoredLogoIsFetchedWithTheSessionAndShown)
{
    signInScripted();
    // The picture is served only to a request carrying the session's authorization, so a fetch
    // without it could not make the logo appear.
    server.script("GET", u"/api/v1/storage/files/3-portal-logo.png"_s,
        ScriptedReply::bytes(200, testsupport::filledPng(Qt::darkBlue, QSize(30, 20)), "image/png")
            .onlyWithAuthorization("Bearer tok"));
    // Works on a copy, because the other tests share the constant.
    Json company = kScriptedCompany;
    company["portal_settings"] = Json { { "portal_logo_url",
        server.url(u"/api/v1/storage/files/3-portal-logo.png"_s).toString().toStdString() } };
    scriptCompany(ScriptedReply::json(200, authtest::envelope(company)));
    auto *screen = openPortal();
    ASSERT_TRUE(waitForLoaded(screen));
    auto *logo = find<QLabel>("portalLogoBox");
    ASSERT_NE(logo, nullptr);
    // Looks for the served colour at the centre, so an empty label or some other picture does not
    // pass.
    ASSERT_TRUE(waitUntil([logo] {
        const QImage shown = logo->pixmap().toImage();
        return !shown.isNull()
            && shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::darkBlue);
    }));
}

TEST_F(ClientPortalTest, AMemberWithoutTheRightSeesTheWallAndNothingLoads)
{
    signInScriptedWithoutCompanyEdit();
    openPortal();
    ASSERT_TRUE(waitUntil([this] {
        auto *wall = window->findChild<QWidget *>(u"clientPortalAccessWall"_s);
        return wall && wall->isVisible();
    }));
    // Counted once the wall is visible, when a load begun on opening would already have been
    // recorded.
    EXPECT_EQ(requestsFor(u"/companies/3"_s), 0);
}

// Tall windows: the whole list is on screen, so no text is cut at an edge.
TEST_F(ClientPortalTest, RendersLightAndDarkInThreeLanguages)
{
    signInScripted();
    Json company = kScriptedCompany;
    company["portal_enabled"] = true;
    scriptCompany(ScriptedReply::json(200, authtest::envelope(company)));
    // The Portuguese window is 700 wide, below the 900 needed for the preview pane, so the
    // pictures cover the page both with and without it.
    for (const auto &[language, size] : { std::pair { QLocale::English, QSize(1280, 2200) },
             std::pair { QLocale::Portuguese, QSize(700, 2200) },
             std::pair { QLocale::Spanish, QSize(1280, 2200) } }) {
        delete window;
        open(u"/settings/client-portal"_s,
            QLocale(language,
                language == QLocale::Portuguese ? QLocale::Brazil : QLocale::AnyTerritory),
            size);
        auto *screen = find<ClientPortalSettingsScreen>("clientPortalSettingsScreen");
        ASSERT_TRUE(waitForLoaded(screen));
        testsupport::finishAnimations(*window);
        // Language and width name the picture, as in "client-portal-pt-700".
        render(u"client-portal-"_s + QLocale(language).name().left(2) + u"-"_s
            + QString::number(size.width()));
    }
}

} // namespace clientportaltest
