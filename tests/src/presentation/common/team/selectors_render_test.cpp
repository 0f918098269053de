// Renders the client, project, team-member, bill-to and participants selectors, closed and with
// each picker open, in both themes and the three languages: build/ui-renders/selectors-*.png.

#include "../widgets/fields/selector_field_fixture.h"

#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/team/participants_selector_field.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"

#include "core/theme/app_theme.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using testsupport::renderFolder;

namespace selectorsrendertest {

using selectorfieldtest::Json;

Json person(const char *id, const char *name, const char *role, const char *department,
    const char *facility)
{
    // A null argument becomes a JSON null under a key that is still present, so a person without a
    // department or facility has the same shape as one with both.
    const auto textOrNull = [](const char *text) { return text != nullptr ? Json(text) : Json(); };
    // Membership and user share one id, so "3" means Sara whichever of the two is compared. Each
    // non-null department id gets the same department name, so a second department in the data
    // would need its own name here. The mail name is the first three letters, "Olg" for Olga
    // Ferreira; name must not be null, because a std::string is built from it.
    return Json { { "id", id }, { "user_id", id }, { "company_id", "5" }, { "role", role },
        { "is_active", true }, { "department_id", textOrNull(department) },
        { "facility_name", textOrNull(facility) },
        { "department_name", department != nullptr ? Json("Install crew") : Json() },
        { "user",
            Json { { "id", id }, { "name", name },
                { "email", std::string(name).substr(0, 3) + "@oakcabinets.com" } } } };
}

// Scripts the lists behind the pickers. The row counts that the test waits for depend on these
// records, so adding or dropping one here means changing the count there.
void scriptData(testsupport::ScriptedServer &server)
{
    // Puts the data into the success envelope and adds the API prefix, so the calls below give
    // only the path after it.
    const auto reply = [&server](const QString &path, const Json &data) {
        server.script("GET", u"/api/v1"_s + path,
            testsupport::ScriptedReply::json(200, Json { { "success", true }, { "data", data } }));
    };
    // The second client's name holds markup and an entity, so the picture shows whether names are
    // drawn as typed or parsed as rich text. It also lacks the type, account and phone that the
    // first one has, which puts a full and a sparse row side by side.
    reply(u"/clients"_s,
        Json::array(
            { Json { { "id", "7" }, { "company_id", "5" }, { "name", "Ana Souza" },
                  { "type", "dealer" }, { "dealer_type", "designer" },
                  { "account_name", "Oak Builders" }, { "email", "ana@souza.com" },
                  { "phone", "+55 81 99876-5432" }, { "city", "Recife" }, { "projects_count", 3 } },
                Json { { "id", "8" }, { "company_id", "5" }, { "name", "Bruno Lima <b>&amp;</b>" },
                    { "email", "bruno@lima.com" }, { "city", "Austin" } } }));
    reply(u"/accounts"_s,
        Json::array({ Json { { "id", "1" }, { "name", "Oak Builders" }, { "clients_count", 3 } },
            Json { { "id", "2" }, { "name", "Birch Designs" } } }));
    // Project 1 has a code, a city and a client and project 2 has none of them, so both row forms
    // are drawn.
    reply(u"/projects"_s,
        Json::array(
            { Json { { "id", "1" }, { "company_id", "5" }, { "name", "Oak kitchen" },
                  { "title", "Oak kitchen" }, { "code", "P-0012" }, { "stage", "design" },
                  { "stage_label", "Design" }, { "city", "Recife" },
                  { "client",
                      Json { { "id", "7" }, { "company_id", "5" }, { "name", "Ana Souza" } } } },
                Json { { "id", "2" }, { "company_id", "5" }, { "name", "Walnut bar" },
                    { "title", "Walnut bar" }, { "stage", "installation" },
                    { "stage_label", "Installation" } } }));
    // Ids 1 and 2 are the ones preselected in the participants field, and 3 is selected in the
    // team field. Only Ivo carries a department.
    reply(u"/companies/5/team"_s,
        Json::array({ person("1", "Olga Ferreira", "owner", nullptr, nullptr),
            person("2", "Ivo Santos", "fabricator", "10", "North Shop"),
            person("3", "Sara Mendes", "sales", nullptr, nullptr),
            person("4", "Tom Reyes", "admin", nullptr, "South Shop") }));
    // The activity type here equals the one given to the participants field, and the id equals
    // Ivo's department. The test later waits for this department's name in the first group
    // heading.
    reply(u"/departments"_s,
        Json::array({ Json { { "id", "10" }, { "name", "Install crew" }, { "color", "#00796B" },
            { "is_active", true }, { "activity_types", Json::array({ "install" }) } } }));
}

// One set of pictures: theme, locale and window width. The name becomes part of both the file
// names and the test name, so it must be unique and hold only letters, digits and underscores.
struct GalleryCase {
    const char *name;
    ui::Brightness brightness;
    const char *language;
    const char *country;
    int width = 1280;
};

class SelectorsRender : public selectorfieldtest::SelectorFieldTest,
                        public testing::WithParamInterface<GalleryCase> {
protected:
    // The theme outlives a single test, so a dark case would otherwise leave its colours to
    // whichever test runs next.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // A picker sheet is a window of its own over the page: it is grabbed by itself.
    void save(const QString &suffix, QWidget *target = nullptr)
    {
        // Lets pending layout and paint events run first, so the grab shows the current state.
        QApplication::processEvents();
        // Case dark_pt with suffix "-client" gives selectors-dark_pt-client.png; an empty suffix
        // names the page with its pickers closed.
        const QString stem = renderFolder() + u"/selectors-"_s
            + QString::fromLatin1(GetParam().name) + suffix + u".png"_s;
        // A failed assertion here leaves only this helper, so the test goes on to its remaining
        // pictures and is still reported as failed.
        ASSERT_TRUE((target != nullptr ? target : &window)->grab().toImage().save(stem));
    }
};

// Each case writes six pictures: the closed page, four pickers and the participants sheet after a
// drag. The pickers are opened one after another, and each is told to close before the next one
// opens.
TEST_P(SelectorsRender, SelectorsAndTheirPickersIntoPngFiles)
{
    const GalleryCase &c = GetParam();
    // Theme and replies are set before a field is built, so the first paint and the first requests
    // already find them.
    testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
    scriptData(server);
    window.resize(c.width, 760);
    const AppLocalizations l10n(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
    // Ids and names given to the fields repeat the scripted records, so a closed field and its
    // open picker show the same client or project.
    auto *clientField = new ClientSelectorField(container, l10n,
        { .clientId = u"7"_s,
            .clientName = u"Ana Souza"_s,
            .onChanged = [](const std::optional<Client> &) {},
            .onCreateNew = [] {},
            .isRequired = true,
            .includeAccounts = true });
    auto *projectField = new ProjectSelectorField(container, l10n,
        { .projectId = u"1"_s,
            .projectName = u"[P-0012] Oak kitchen — Ana Souza"_s,
            .onChanged = [](const std::optional<Project> &) {} });
    auto *teamField = new TeamMemberSelectorField(container, l10n,
        { .companyId = u"5"_s,
            .selectedUserId = u"3"_s,
            .onChanged = [](const std::optional<QString> &) {},
            .allowUnassigned = true,
            .showRole = true });
    auto *billTo = new BillToSelectorField(l10n,
        { .billToType = u"account"_s,
            .onChanged = [](const QString &) {},
            .clientName = u"Ana Souza"_s,
            .accountName = u"Oak Builders"_s,
            .inCard = true });
    auto *participants = new ParticipantsSelectorField(container, l10n,
        { .selectedIds = { 1, 2 },
            .onChanged = [](const QList<int> &) {},
            .activityType = u"install"_s });
    column->addWidget(clientField);
    column->addWidget(projectField);
    column->addWidget(teamField);
    column->addWidget(billTo);
    place(participants);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // These parts may appear only after the window is exposed. Without both waits the first
    // picture could show unfinished fields, and the later showPopup() call needs a dropdown that
    // is not null.
    ASSERT_TRUE(testsupport::waitUntil([&] { return teamField->dropdown() != nullptr; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return participants->findChild<QWidget *>(u"addParticipantsButton"_s) != nullptr; }));
    save(QString());
    // Checks the closed page only. A failure lists the texts one per line and does not stop the
    // pickers from being drawn.
    const QStringList unreadable = testsupport::unreadableTexts(&window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();

    SearchableBottomSheet *sheet = openSheet(clientField->field());
    // Two clients and two accounts are scripted, so four of the six awaited rows come from the
    // data.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return selectorfieldtest::sheetRows(sheet).size() == 6; }));
    save(u"-client"_s, sheet);
    sheet->reject();
    // The field may drop its sheet some time after reject(), so the test waits for null before it
    // opens the next picker.
    ASSERT_TRUE(testsupport::waitUntil([&] { return clientField->field()->sheet() == nullptr; }));

    sheet = openSheet(projectField->field());
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return selectorfieldtest::sheetRows(sheet).size() == 2; }));
    save(u"-project"_s, sheet);
    sheet->reject();
    ASSERT_TRUE(testsupport::waitUntil([&] { return projectField->field()->sheet() == nullptr; }));

    teamField->dropdown()->showPopup();
    // Saved without a target, since the popup is expected inside the page's own picture, unlike
    // the sheets.
    save(u"-team"_s);
    teamField->dropdown()->removeOverlay();

    participants->openPicker();
    auto *picker = window.findChild<ParticipantPickerSheet *>();
    ASSERT_NE(picker, nullptr);
    // Four rows are not enough: the first heading must also carry the department's name, or the
    // picture could be taken too early. The null check has to stay ahead of toolTip().
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return picker->findChildren<QWidget *>(u"participantRow"_s).size() == 4
            && picker->findChild<QLabel *>(u"participantGroupHeading"_s) != nullptr
            && picker->findChild<QLabel *>(u"participantGroupHeading"_s)->toolTip()
            == u"Install crew"_s;
    }));
    save(u"-participants"_s, picker);
    auto *handle = picker->findChild<QWidget *>(u"bottomSheetHandle"_s);
    // The drag is fixed in screen coordinates because the handle may move along with the sheet.
    // Mapping back before each event puts both the move and the release 400 pixels above the
    // press, wherever the handle is by then.
    const QPoint start = handle->mapToGlobal(handle->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start));
    QTest::mouseMove(handle, handle->mapFromGlobal(start - QPoint(0, 400)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start - QPoint(0, 400)));
    save(u"-participants-dragged-up"_s, picker);
    picker->reject();
}

// Two themes times three languages give six cases at the default width; the last two repeat light
// English and dark Portuguese in a 500 pixel window.
INSTANTIATE_TEST_SUITE_P(Themes, SelectorsRender,
    testing::Values(GalleryCase { "light_en", ui::Brightness::Light, "en", "US" },
        GalleryCase { "dark_en", ui::Brightness::Dark, "en", "US" },
        GalleryCase { "light_pt", ui::Brightness::Light, "pt", "BR" },
        GalleryCase { "dark_pt", ui::Brightness::Dark, "pt", "BR" },
        GalleryCase { "light_es", ui::Brightness::Light, "es", "ES" },
        GalleryCase { "dark_es", ui::Brightness::Dark, "es", "ES" },
        GalleryCase { "light_en_500", ui::Brightness::Light, "en", "US", 500 },
        GalleryCase { "dark_pt_500", ui::Brightness::Dark, "pt", "BR", 500 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace selectorsrendertest
