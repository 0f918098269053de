#include "company_edit_fixture.h"

#include "core/services/image_picker_service.h"
#include "l10n/localization_scope.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/company/providers/company_image_picker_provider.h"
#include "presentation/features/company/widgets/edit/company_danger_zone.h"
#include "presentation/features/company/widgets/edit/company_info_card.h"
#include "presentation/features/company/widgets/edit/company_location_card.h"
#include "presentation/features/company/widgets/edit/company_logo_avatar.h"
#include "presentation/features/company/widgets/edit/dashboard_logo_card.h"

#include "ui/buttons/button.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace companyedittest {

// The company as the scripted server answers it, with the id 3 that the scripted session belongs
// to. Every call returns a new object, so a test can add or change fields before scripting it.
Json storedCompanyJson()
{
    return Json { { "id", "3" }, { "name", "Oak & Co" }, { "description", "Kitchens" },
        { "tax_id", "12.345" }, { "email", "hi@oak.test" }, { "city", "Boston" }, { "state", "MA" },
        { "country", "US" }, { "phone", "+15550102030" }, { "latitude", 42.36 },
        { "longitude", -71.06 } };
}

// Counts the recorded requests other than GET to exactly this path. A POST to
// "/companies/3/request-deletion" is not counted for "/companies/3", which lets a test tell a save
// from a deletion request.
qsizetype writesTo(const testsupport::ScriptedServer &server, const QString &path)
{
    return std::count_if(server.requests().begin(), server.requests().end(),
        [&](const testsupport::RecordedRequest &r) {
            return r.method != "GET" && r.path == u"/api/v1"_s + path;
        });
}

// Answers the confirmation dialog that `open` shows: confirm, cancel, or close it otherwise.
void answerConfirmation(const std::function<void()> &open, std::optional<bool> answer)
{
    // The answer has to be waiting before `open` runs: if the dialog runs its own event loop,
    // `open` does not return until someone has answered it.
    testsupport::whenShown<ConfirmationDialogView>([answer](ConfirmationDialogView *dialog) {
        // No answer stands for dismissing the dialog without either button, which the page has to
        // treat like a refusal.
        if (!answer)
            dialog->reject();
        else
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(
                                  *answer ? u"confirmationConfirm"_s : u"confirmationCancel"_s),
                Qt::LeftButton);
    });
    open();
}

// Goes through the failure and the recovery on one page, so it also shows that a retry brings back
// the hidden fields and the save button without reopening the editor.
TEST_F(CompanyEditTest, AFailedLoadShowsTheFailureWithARetryAndNothingCanBeSaved)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Boom" } }));
    openScreen();
    QAbstractButton *retry = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        retry = window->findChild<QAbstractButton *>(u"errorStateRetry"_s);
        return retry && retry->isVisible();
    }));
    EXPECT_FALSE(saveButton()->isEnabled());
    EXPECT_FALSE(find<QWidget>("companyEmailField")->isVisible());
    clickSave();
    // Gives a save that was wrongly sent 300 ms to reach the server. The result is not used here;
    // the count on the next line decides.
    testsupport::holdsFor([this] { return writesTo(server, u"/companies/3"_s) == 0; }, 300ms);
    EXPECT_EQ(writesTo(server, u"/companies/3"_s), 0);

    // Scripted before the retry is pressed, so the same read that failed with 500 now succeeds.
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    clock->moveAhead(6000); // past the client's memory of the failed read
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitForLoaded());
    EXPECT_TRUE(find<QWidget>("companyEmailField")->isVisible());
    EXPECT_EQ(find<ui::TextField>("companyEmailField")->text(), u"hi@oak.test"_s);
    // The button is looked up again on every turn, because the save bar may be replaced after the
    // load and an older pointer would then be the hidden one.
    EXPECT_TRUE(testsupport::waitUntil([this] { return saveButton()->isEnabled(); }));
}

TEST_F(CompanyEditTest, NothingIsSavedWhileTheCompanyIsStillLoading)
{
    signInScripted();
    // The delay of 1500 ms keeps the load open long enough to type and press save in the middle of
    // it.
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())).withDelay(1500));
    openScreen();
    EXPECT_FALSE(saveButton()->isEnabled());
    screen->findChild<QLineEdit *>(u"companyNameInput"_s)->setText(u"Typed early"_s);
    clickSave();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(writesTo(server, u"/companies/3"_s), 0);
    // The untouched description is filled from the answer, which proves that the load did reach
    // the form around the name typed early.
    EXPECT_EQ(screen->formValues().description, u"Kitchens"_s);
    EXPECT_EQ(screen->formValues().name, u"Typed early"_s); // typed before the load, kept
}

struct InvalidFormCase {
    const char *name;
    const char *companyName;
    const char *email;
    // Object name of the field that must carry the message.
    const char *failingField;
    const char *message;
};

class InvalidForm : public CompanyEditTest, public testing::WithParamInterface<InvalidFormCase> { };

TEST_P(InvalidForm, IsNotSentAndTheFieldSaysWhy)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    find<ui::TextField>("companyNameField")->setText(QString::fromUtf8(GetParam().companyName));
    find<ui::TextField>("companyEmailField")->setText(QString::fromUtf8(GetParam().email));
    clickSave();
    // The form is loaded and the button was pressed, so a missing request can be put down to the
    // validation; 400 ms are allowed for one to show up.
    testsupport::holdsFor([this] { return writesTo(server, u"/companies/3"_s) == 0; }, 400ms);
    EXPECT_EQ(writesTo(server, u"/companies/3"_s), 0);
    EXPECT_EQ(find<ui::TextField>(GetParam().failingField)->errorText(),
        QString::fromUtf8(GetParam().message));
}

// In the first row the email is empty too, but only the name is reported: an empty email is
// allowed and clears the stored one. In the second, "oak@shop" fails because its domain has no
// dot.
INSTANTIATE_TEST_SUITE_P(Cases, InvalidForm,
    testing::Values(
        InvalidFormCase { "emptyName", "", "", "companyNameField", "Please enter company name" },
        InvalidFormCase { "malformedEmail", "Oak", "oak@shop", "companyEmailField",
            "Please enter a valid email" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanyEditTest, ASaveStoresTheFormWithoutClearingCityOrStateAndUpdatesTheSession)
{
    signInToBackend(Json { { "name", "Oak Cabinets" }, { "city", "Boston" }, { "state", "MA" },
        { "email", "old@oak.test" }, { "description", "Kitchens" } });
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(find<ui::TextField>("companyCityField")->text(), u"Boston"_s);
    find<ui::TextField>("companyNameField")->setText(u"Oak & Sons"_s);
    find<ui::TextField>("companyCityField")->setText(QString());
    find<ui::TextField>("companyStateField")->setText(QString());
    find<ui::TextField>("companyEmailField")->setText(QString());
    find<QPlainTextEdit>("descriptionField")->setPlainText(u"Kitchens and baths"_s);
    clickSave();
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Changes saved successfully!"_s;
    })) << notice().toStdString();

    // City and state were emptied on the form yet keep "Boston" and "MA", because blank ones are
    // left out of the payload. The emptied email is sent as "" and so does clear the stored one.
    const Json stored = storedCompany();
    EXPECT_EQ(stored["name"], "Oak & Sons");
    EXPECT_EQ(stored["city"], "Boston");
    EXPECT_EQ(stored["state"], "MA");
    EXPECT_EQ(stored["email"], "");
    EXPECT_EQ(stored["description"], "Kitchens and baths");
    // The session keeps its own copy of the company, and a save has to renew that as well as the
    // stored record.
    EXPECT_EQ(container.read(authProvider).user->company->name, u"Oak & Sons"_s);
    EXPECT_FALSE(screen->isSaving());
}

// The company's page shows the currency and zone the company keeps and changes them with the
// mouse; a save that changes neither sends neither, so that someone without the right to the
// pricing settings still saves the rest.
TEST_F(CompanyEditTest, ShowsAndChangesTheCurrencyAndZoneTheCompanyKeeps)
{
    signInToBackend(Json { { "name", "Sol Marcenaria" }, { "country", "BR" }, { "city", "Recife" },
        { "state", "PE" }, { "currency", "BRL" }, { "timezone", "America/Recife" } });
    openScreen(QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitForLoaded());
    auto *currency = find<ui::Dropdown>("companyCurrencyField");
    auto *zone = find<ui::Dropdown>("companyTimezoneField");
    EXPECT_EQ(currency->currentValue(), u"BRL"_s);
    EXPECT_EQ(zone->currentValue(), u"America/Recife"_s);
    // Only the country's zones are offered.
    EXPECT_GE(zone->comboBox()->findData(u"America/Sao_Paulo"_s), 0);
    // findData gives -1 for a value that is not in the list, so below zero means that Lisbon is
    // not offered to a Brazilian company.
    EXPECT_LT(zone->comboBox()->findData(u"Europe/Lisbon"_s), 0);

    // The first save touches only the description, so the currency read back afterwards must still
    // be the one set at the start.
    find<QPlainTextEdit>("descriptionField")->setPlainText(u"Cozinhas planejadas"_s);
    clickSave();
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Changes saved successfully!"_s;
    })) << notice().toStdString();
    EXPECT_EQ(storedCompany()["currency"], "BRL");

    // Opening the page again makes the dropdowns read the stored company anew. The old field
    // pointers die with the window, which is why both are looked up again below.
    delete window;
    openScreen(QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitForLoaded());
    currency = find<ui::Dropdown>("companyCurrencyField");
    zone = find<ui::Dropdown>("companyTimezoneField");
    // Picked by the stored value behind the entry and not by its label, so the wording of the list
    // does not matter.
    currency->setCurrentIndex(currency->comboBox()->findData(u"USD"_s));
    zone->setCurrentIndex(zone->comboBox()->findData(u"America/Sao_Paulo"_s));
    clickSave();
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Changes saved successfully!"_s;
    })) << notice().toStdString();
    const Json stored = storedCompany();
    EXPECT_EQ(stored["currency"], "USD");
    EXPECT_EQ(stored["timezone"], "America/Sao_Paulo");
    // Set by the first save and untouched in the second, so it shows that changing currency and
    // zone leaves the rest alone.
    EXPECT_EQ(stored["description"], "Cozinhas planejadas");
}

// A company set up before its zone was kept shows none, and a save leaves it so: the page shows
// and sends only what is stored or picked, never the country's zone unasked.
TEST_F(CompanyEditTest, AZoneNeverStoredIsShownAsNoneAndNotSent)
{
    // Neither currency nor zone is given, which sets up the two different outcomes below: the
    // currency is shown from the country, the zone stays empty.
    signInToBackend(Json { { "name", "Oak Cabinets" }, { "country", "US" } });
    openScreen(QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitForLoaded());
    EXPECT_EQ(find<ui::Dropdown>("companyCurrencyField")->currentValue(), u"USD"_s);
    EXPECT_EQ(find<ui::Dropdown>("companyTimezoneField")->currentIndex(), -1);
    // Typing another country must not select a zone either; index -1 means that nothing is
    // selected.
    find<ui::TextField>("companyCountryField")->setText(u"Canada"_s);
    EXPECT_EQ(find<ui::Dropdown>("companyTimezoneField")->currentIndex(), -1);
    clickSave();
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Changes saved successfully!"_s;
    })) << notice().toStdString();
    const Json stored = storedCompany();
    // The null default makes a missing zone and one stored as null count alike, as both mean that
    // none was kept.
    EXPECT_EQ(stored.value("timezone", Json()), Json()) << stored.dump();
    // The company priced in its country's dollars without keeping them: it goes on in them.
    EXPECT_EQ(stored["currency"], "USD");
}

struct RightsCase {
    const char *name;
    // Merged into the session's company together with the role "member", so these entries and not
    // ownership decide what is allowed.
    Json permissions;
    bool editable;
    bool deletable;
};

class MemberRights : public CompanyEditTest, public testing::WithParamInterface<RightsCase> { };

// Without the edit right the company is never fetched; the danger zone needs the delete right.
TEST_P(MemberRights, DecideTheWallTheSaveAndTheDangerZone)
{
    signInScripted(
        Json { { "user_role", "member" }, { "user_permissions", GetParam().permissions } });
    // Scripted for every case, so in the case without rights a missing request is the page's own
    // decision and not the lack of an answer.
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    openScreen(QLocale(QLocale::English), QSize(1200, 900));
    auto *guard = find<PermissionGuard>("companyEditGuard");
    if (GetParam().editable) {
        ASSERT_TRUE(waitForLoaded());
        EXPECT_TRUE(testsupport::waitUntil([this] { return saveButton()->isEnabled(); }));
    } else {
        EXPECT_TRUE(testsupport::waitUntil(
            [guard] { return qobject_cast<AccessDeniedWall *>(guard->shown()) != nullptr; }));
        // Watches both conditions for 300 ms, since the wall may appear before a late request
        // would; the two expectations after it then give the verdict.
        testsupport::holdsFor(
            [this] { return !saveButton()->isEnabled() && requestsFor(u"/companies/3"_s) == 0; },
            300ms);
        EXPECT_FALSE(saveButton()->isEnabled());
        EXPECT_EQ(requestsFor(u"/companies/3"_s), 0);
    }
    // isVisibleTo leaves out whether the screen itself is showing and asks only about the widgets
    // between it and the zone.
    EXPECT_EQ(find<QWidget>("companyDangerZone")->isVisibleTo(screen), GetParam().deletable);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemberRights,
    testing::Values(RightsCase { "noRights", Json { { "company.edit", false } }, false, false },
        RightsCase { "editOnly", Json { { "company.edit", true } }, true, false },
        RightsCase { "editAndDelete", Json { { "company.edit", true }, { "company.delete", true } },
            true, true }),
    [](const auto &info) { return std::string(info.param.name); });

struct LocateCase {
    const char *name;
    UserLocation answer;
    const char *notice;
    // Latitude in the form after the press: the device's when it was accepted, the stored 10.5
    // when it was not.
    std::optional<double> latitudeAfter;
};

class LocateButton : public CompanyEditTest, public testing::WithParamInterface<LocateCase> { };

// Only a position read from the device counts as found; the stored one coming back is a failure.
TEST_P(LocateButton, TakesOnlyADevicePositionAndSaysSo)
{
    signInScripted();
    Json company = storedCompanyJson();
    // Differs from the usual test position, so that the "storedPointCameBack" row can answer with
    // exactly these coordinates.
    company["latitude"] = 10.5;
    company["longitude"] = -20.25;
    server.script(
        "GET", u"/api/v1/companies/3"_s, ScriptedReply::json(200, authtest::envelope(company)));
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    // The overridden location provider reads this member when it runs, so the answer can be set
    // after the page has loaded, as long as it is before the press.
    deviceAnswer = GetParam().answer;
    auto *locate = find<QAbstractButton>("useCurrentLocation");
    // Pressed from the keyboard: the card lies below the fold of the narrow page.
    locate->setFocus();
    QTest::keyClick(locate, Qt::Key_Space);
    // Waits for any notice and compares afterwards, so a wrong text fails with both texts shown
    // instead of running into the time limit.
    ASSERT_TRUE(waitForNotice([](const QString &text) { return !text.isEmpty(); }));
    EXPECT_EQ(notice(), QString::fromUtf8(GetParam().notice));
    EXPECT_EQ(screen->formValues().latitude, GetParam().latitudeAfter);
    EXPECT_FALSE(screen->isLocating());
    EXPECT_TRUE(find<QAbstractButton>("useCurrentLocation")->isEnabled());
}

// Only the first row, whose last flag is true, moves the form to -22.9. The second returns the
// stored point and the third a default one; both keep 10.5, each with a message of its own.
INSTANTIATE_TEST_SUITE_P(Cases, LocateButton,
    testing::Values(
        LocateCase { "deviceFix", UserLocation { -22.9, -43.2, 35, false, std::nullopt, true },
            "Location updated successfully!", -22.9 },
        LocateCase { "storedPointCameBack",
            UserLocation { 10.5, -20.25, 0, false, std::nullopt, false },
            "Could not read your location. The position was not changed.", 10.5 },
        LocateCase { "defaultPoint", UserLocation { 19.43, -99.13, 0, true, u"MX"_s, false },
            "Could not get your location. Please check permissions.", 10.5 }),
    [](const auto &info) { return std::string(info.param.name); });

// The file chooser answers the path the test wrote.
class FakeImageChooser final : public ImagePickingFacility {
public:
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        // Reads `path` when the pick happens; the size limits are ignored, so the service gets the
        // picture exactly as the test wrote it.
        co_return path;
    }
};

// The company's pictures are picked from a picture of `size` the test writes at `path`.
void pickAPicture(state::Container &container, QSize size, const QString &path)
{
    // Only the file chooser is replaced: the ImagePickerService around it is the real one, so the
    // picked file takes the usual way through it.
    auto chooser = std::make_shared<FakeImageChooser>();
    chooser->path = path;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // A fatal failure leaves just this function, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    ASSERT_TRUE(image.save(chooser->path));
    container.overrideWithValue(
        companyImagePickerProvider, std::make_shared<ImagePickerService>(chooser));
}

// Picking a new dashboard logo after removing the stored one withdraws the removal.
TEST_F(CompanyEditTest, APickAfterARemovalSendsTheNewDashboardLogoAndNoRemoval)
{
    // Declared first so that the folder, and the picture in it, lasts until the test ends.
    testsupport::TemporaryDataFolder folder;
    ASSERT_NO_FATAL_FAILURE(
        pickAPicture(container, QSize(40, 20), folder.filePath(u"wide-logo.png"_s)));
    signInScripted();
    Json company = storedCompanyJson();
    // The card needs a stored logo to begin with, otherwise there would be nothing to remove.
    company["dashboard_logo_url"] = "http://127.0.0.1:1/logo.png";
    server.script(
        "GET", u"/api/v1/companies/3"_s, ScriptedReply::json(200, authtest::envelope(company)));
    server.script(
        "POST", u"/api/v1/companies/3"_s, ScriptedReply::json(200, authtest::envelope(company)));
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    auto *card = find<DashboardLogoCard>("dashboardLogoCard");
    ASSERT_TRUE(card->hasLogo());

    QTest::mouseClick(card->removeButton(), Qt::LeftButton);
    EXPECT_FALSE(card->hasLogo());
    EXPECT_FALSE(card->removeButton()->isVisibleTo(card));
    EXPECT_NE(card->findChild<QWidget *>(u"dashboardLogoPlaceholder"_s), nullptr);

    // Clicking the preview starts a new pick. The remove button was hidden by the removal, so its
    // return shows that the new picture has arrived.
    QTest::mouseClick(card->previewButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([card] { return card->removeButton()->isVisibleTo(card); }));
    clickSave();
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return writesTo(server, u"/companies/3"_s) == 1; }));
    // Searches from the newest request backwards, so the save is found and not an earlier POST.
    // The request is copied, and the part pointers below refer to that copy.
    const auto sent = *std::find_if(server.requests().rbegin(), server.requests().rend(),
        [](const testsupport::RecordedRequest &r) { return r.method == "POST"; });
    const testsupport::MultipartPart *logo = sent.part(u"dashboard_logo"_s);
    ASSERT_NE(logo, nullptr);
    // The part has a name of its own and does not take over the picked file's "wide-logo.png".
    EXPECT_EQ(logo->fileName, u"dashboard_logo.jpg"_s);
    // A new logo and a removal in one request would contradict each other, so the earlier removal
    // must leave no trace.
    EXPECT_EQ(sent.part(u"remove_dashboard_logo"_s), nullptr);
    // A save with files travels as a multipart POST that names PUT in this part, hence the answer
    // scripted for POST above.
    EXPECT_EQ(sent.part(u"_method"_s)->data, "PUT");
}

// A wide logo is sent whole: no crop screen cuts it to the square of a profile picture.
TEST_F(CompanyEditTest, AWideLogoIsSentWholeWithoutACrop)
{
    testsupport::TemporaryDataFolder folder;
    // Four times as wide as high, so any cut to a square would show in the size measured at the
    // end.
    ASSERT_NO_FATAL_FAILURE(
        pickAPicture(container, QSize(400, 100), folder.filePath(u"wide-logo.png"_s)));
    signInScripted();
    const Json company = storedCompanyJson();
    server.script(
        "GET", u"/api/v1/companies/3"_s, ScriptedReply::json(200, authtest::envelope(company)));
    server.script(
        "POST", u"/api/v1/companies/3"_s, ScriptedReply::json(200, authtest::envelope(company)));
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    QTest::mouseClick(find<CompanyInfoCard>("companyInfoCard")->logo(), Qt::LeftButton);
    // Lets the pick run on, so that a crop screen would have had its chance to open before the
    // test looks for one.
    testsupport::runQueuedWork();
    EXPECT_EQ(window->findChild<QWidget *>(u"imageCropScreen"_s), nullptr);
    clickSave();
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return writesTo(server, u"/companies/3"_s) == 1; }));
    const auto sent = *std::find_if(server.requests().rbegin(), server.requests().rend(),
        [](const testsupport::RecordedRequest &r) { return r.method == "POST"; });
    const testsupport::MultipartPart *logo = sent.part(u"logo"_s);
    ASSERT_NE(logo, nullptr);
    // The size is taken from the bytes sent and not from the preview, so it covers everything
    // between the pick and the request.
    EXPECT_EQ(QImage::fromData(logo->data).size(), QSize(400, 100));
}

// Goes through three rounds on one page: a dismissed dialog that changes nothing, a confirmed
// request, and its withdrawal. The stored date is null again at the end, so the request leaves
// nothing behind.
TEST_F(CompanyEditTest, ADeletionIsRequestedAndWithdrawnAfterConfirmation)
{
    signInToBackend(Json { { "name", "Oak Cabinets" } });
    openScreen(QLocale(QLocale::English), QSize(1200, 900));
    ASSERT_TRUE(waitForLoaded());
    auto *zone = find<CompanyDangerZone>("companyDangerZone");

    answerConfirmation(
        [zone] { QTest::mouseClick(zone->requestButton(), Qt::LeftButton); }, std::nullopt);
    // Asks the backend again and again for 300 ms, so a request sent in spite of the dismissed
    // dialog would have time to be stored.
    testsupport::holdsFor(
        [this] { return storedCompany()["deletion_requested_at"].is_null(); }, 300ms);
    EXPECT_TRUE(storedCompany()["deletion_requested_at"].is_null());

    answerConfirmation([zone] { QTest::mouseClick(zone->requestButton(), Qt::LeftButton); }, true);
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Company deletion scheduled. Check your email for the cancel link."_s;
    })) << notice().toStdString();
    // Looked up afresh after the notice, in case the page replaced the card when the session
    // changed.
    zone = find<CompanyDangerZone>("companyDangerZone");
    ASSERT_TRUE(testsupport::waitUntil([zone] { return zone->cancelButton()->isVisibleTo(zone); }));
    // The backend sets the time of the request, so the expected date is worked out from the
    // session's value and cannot be written down in advance.
    const QString expectedDate
        = companyDeletionDate(*container.read(authProvider).user->company->deletionRequestedAt);
    EXPECT_TRUE(zone->pendingText()->text().contains(expectedDate));
    // The two buttons take turns: while a deletion is pending only the withdrawal is offered, and
    // once it is cancelled the request comes back.
    EXPECT_FALSE(zone->requestButton()->isVisibleTo(zone));

    answerConfirmation([zone] { QTest::mouseClick(zone->cancelButton(), Qt::LeftButton); }, true);
    ASSERT_TRUE(waitForNotice([](const QString &text) {
        return text == u"Company deletion cancelled successfully"_s;
    })) << notice().toStdString();
    EXPECT_TRUE(
        testsupport::waitUntil([zone] { return zone->requestButton()->isVisibleTo(zone); }));
    EXPECT_TRUE(storedCompany()["deletion_requested_at"].is_null());
}

} // namespace companyedittest

namespace companyedittest {

class EditRoute : public CompanyEditTest, public testing::WithParamInterface<const char *> { };

// The page is reached at its own path and through the short one that redirects to it.
TEST_P(EditRoute, OpensTheEditScreen)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    open(QString::fromLatin1(GetParam()));
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return window->findChild<CompanyEditScreen *>() != nullptr; }));
    // Checked for both paths, so "/company" must end at the full path and not show the editor
    // under its own.
    EXPECT_EQ(location(), u"/company/edit"_s);
}

INSTANTIATE_TEST_SUITE_P(Paths, EditRoute, testing::Values("/company/edit", "/company"));

} // namespace companyedittest

namespace companyedittest {

// The deletion request marks the page busy: the save bar waits and a save is ignored meanwhile.
TEST_F(CompanyEditTest, WhileADeletionRequestRunsNothingIsSaved)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    // The answer is held back for 1500 ms, which leaves time to find the page busy and to try a
    // save meanwhile.
    server.script("POST", u"/api/v1/companies/3/request-deletion"_s,
        ScriptedReply::json(200, authtest::envelope(Json::object())).withDelay(1500));
    openScreen(QLocale(QLocale::English), QSize(1200, 1500));
    ASSERT_TRUE(waitForLoaded());
    auto *zone = find<CompanyDangerZone>("companyDangerZone");
    answerConfirmation([zone] { QTest::mouseClick(zone->requestButton(), Qt::LeftButton); }, true);
    // The click below proves something only once the request is running, so the test waits for the
    // busy state first.
    ASSERT_TRUE(testsupport::waitUntil([this] { return screen->isSaving(); }));
    EXPECT_FALSE(saveButton()->isEnabled());
    clickSave();
    // The counts are taken after the page is free again, so a save that had merely been put off
    // until then could show up in them.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !screen->isSaving(); }));
    EXPECT_EQ(writesTo(server, u"/companies/3"_s), 0);
    EXPECT_EQ(writesTo(server, u"/companies/3/request-deletion"_s), 1);
}

struct LanguageCase {
    const char *name;
    QLocale locale;
    const char *title;
    const char *back;
    const char *nameLabel;
    const char *nameRequired;
    const char *dangerZone;
};

class LanguageChange : public CompanyEditTest, public testing::WithParamInterface<LanguageCase> { };

// The page stays open over a change of language: every text on it follows, the form keeps what
// was typed.
TEST_P(LanguageChange, RereadsTheTextsAndKeepsTheForm)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    openScreen();
    ASSERT_TRUE(waitForLoaded());
    // Typed but not saved: if the change of language filled the form from the company again, this
    // would go back to "Boston".
    find<ui::TextField>("companyCityField")->setText(u"Salem"_s);

    LocalizationScope::find(screen)->setLocale(GetParam().locale);
    // Runs the events posted by the change of locale before the texts are read.
    QCoreApplication::processEvents();

    EXPECT_EQ(find<QLabel>("companyEditTitle")->text(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(find<QWidget>("companyEditBack")->toolTip(), QString::fromUtf8(GetParam().back));
    EXPECT_EQ(
        find<ui::TextField>("companyNameField")->label(), QString::fromUtf8(GetParam().nameLabel));
    EXPECT_EQ(find<QLabel>("dangerZoneTitle")->text(), QString::fromUtf8(GetParam().dangerZone));
    EXPECT_EQ(find<ui::TextField>("companyCityField")->text(), u"Salem"_s);
    // No error was on the page when the language changed, so this checks that a message made later
    // is in the new language too.
    find<ui::TextField>("companyNameField")->setText(QString());
    clickSave();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return find<ui::TextField>("companyNameField")->errorText()
            == QString::fromUtf8(GetParam().nameRequired);
    }));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageChange,
    testing::Values(LanguageCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
                        "Editar Empresa", "Voltar", "Nome da empresa", "Digite o nome da empresa",
                        "Zona de perigo" },
        LanguageCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain), "Editar Empresa",
            "Atrás", "Nombre de la empresa", "Ingresa el nombre de la empresa",
            "Zona de peligro" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanyEditTest, BackLeadsToTheSettingsWhenTheEditorWasOpenedOnItsOwn)
{
    signInScripted();
    server.script("GET", u"/api/v1/companies/3"_s,
        ScriptedReply::json(200, authtest::envelope(storedCompanyJson())));
    // The editor is the first page opened, so there is no earlier one to return to and back needs
    // a fixed target.
    open(u"/company/edit"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return window->findChild<QAbstractButton *>(u"companyEditBack"_s) != nullptr; }));
    QTest::mouseClick(find<QAbstractButton>("companyEditBack"), Qt::LeftButton);
    // Polled because the new location may be set only after the click has returned; on failure the
    // page actually reached is printed.
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/settings"_s; }))
        << location().toStdString();
}

} // namespace companyedittest
