/*
 * Drives the project form through its widgets with synthetic clicks, keys and drops, then checks
 * the outcome in the form's state or by reading the records back over HTTP. The fixture signs in
 * and stores a client and two project types first. A test then reaches the form through a route of
 * the app or builds it in a bare window, with the same container behind both. Loading, saving and
 * easing finish on the event loop, so steps that depend on them wait for a visible result before
 * going on. Chips are found by the ids the backend gave out.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/features/projects/project_form/local_files_card.h"
#include "presentation/features/projects/project_form/project_form_screen.h"
#include "presentation/features/projects/project_form/project_type_chip.h"

#include "../../../common/widgets/fields/selector_field_fixture.h"
#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/modal_overlay.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace projectformendtoendtest {

using authtest::Json;

/// The project form against the backend stand-in, signed in as the owner of a company with a
/// client and two project types.
class ProjectFormScreens : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // A fatal assertion inside a helper ends just that helper. The wrapper carries it over to
        // SetUp, and googletest then skips the test body instead of clicking through an app that
        // is not signed in.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        clientId = idText(post(u"/clients"_s, Json { { "name", "Ann Lee" } }));
        kitchen = idText(post(u"/project-types"_s, Json { { "name", "Galley" } }));
        bath = idText(post(u"/project-types"_s, Json { { "name", "Powder room" } }));
    }

    // Blocks until the request is done and unwraps the "data" member that the backend puts around
    // its records, so callers index straight into the record.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Ids may arrive as a JSON number or a JSON string. Dumping gives 7 or "7", and removing the
    // quotes turns both into the text 7, which fits paths, widget names and comparisons. The
    // record must have an "id" member.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // Looked up anew on each call, because the form may not be built yet and openAlone() replaces
    // the whole window. The result is null until a form exists, so waits test it before using it.
    ProjectFormScreen *form() const { return window->findChild<ProjectFormScreen *>(); }

    // Replaces what the field holds: the click gives it the focus and the selection makes the
    // first key overwrite the old text. An empty text sends no key and so leaves the field as it
    // was. The assertion returns from this helper, not from the test that called it.
    void type(const QString &field, const QString &text)
    {
        auto *input = window->findChild<ui::TextField *>(field);
        ASSERT_NE(input, nullptr) << field.toStdString();
        QTest::mouseClick(input->lineEdit(), Qt::LeftButton);
        input->lineEdit()->selectAll();
        QTest::keyClicks(input->lineEdit(), text);
    }

    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // Sheets and dialogs can be windows of their own, so the search covers the top-level
        // widgets instead of just the main window. Waiting for a visible and enabled button lets a
        // test click right after a step that still has to open or unlock something. If several
        // match, the last one found is taken.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (auto *candidate : top->findChildren<QAbstractButton *>(name))
                    if (candidate->isVisible() && candidate->isEnabled())
                        button = candidate;
            return button != nullptr;
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// Drops the files on the files card as a drag from the desktop would.
    void dropFiles(const QStringList &paths)
    {
        auto *zone = window->findChild<QWidget *>(u"projectFilesDropZone"_s);
        ASSERT_NE(zone, nullptr);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint at = zone->rect().center();
        // The enter event comes first, as in a real drag, so the zone can accept the files before
        // the drop arrives. Both events are delivered synchronously, which is why the mime data
        // may live on the stack: nothing may hold on to it after this method returns.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &drop);
    }

    /// Saves a window of its own (a sheet or a dialog), light and dark, and checks its texts.
    void renderTop(const QString &name, const QString &file)
    {
        QWidget *top = nullptr;
        for (QWidget *candidate : QApplication::topLevelWidgets())
            if (candidate->objectName() == name && candidate->isVisible())
                top = candidate;
        // Checked before the theme is touched, so this early return can't leave the dark theme
        // behind.
        ASSERT_NE(top, nullptr) << name.toStdString();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The new theme can change sizes, so the layouts have to come to rest before the
            // picture and the text check.
            testsupport::settleLayouts();
            // An overlay is wider than what it presents, so its surface is pictured instead. Other
            // windows are grabbed whole.
            auto *overlay = qobject_cast<ui::ModalOverlay *>(top);
            QWidget *shown = overlay ? overlay->surface() : top;
            // The file name "project-form-next-steps" becomes "project-form-next-steps-light" on
            // the first pass and "project-form-next-steps-dark" on the second.
            const QString named = file + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(shown->grab().save(
                QDir(testsupport::renderFolder()).absoluteFilePath(named + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(shown);
            EXPECT_TRUE(unreadable.isEmpty()) << named.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The theme is shared by the whole application, so it goes back to light for the renders
        // that follow.
        ui::applyTheme(ui::Theme::light());
    }

    /// The form alone in a window of the given size and language, as the route builds it.
    ProjectFormScreen *openAlone(const QLocale &locale, QSize size)
    {
        // Pointers into the former window are invalid from here on, so callers look their widgets
        // up again. The container stays, and with it the state its providers hold.
        delete window;
        window = new QWidget;
        window->resize(size);
        // The window owns the scope, so the pointer isn't kept. It is in place before the form is
        // built as a child of the same window.
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        auto *screen = new ProjectFormScreen(container, { .clientId = clientId }, window);
        layout->addWidget(screen);
        window->show();
        // A fatal assertion can't be used in a function that returns a value, hence the
        // expectation.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return screen;
    }

    // Backend ids as text, filled in by SetUp. openAlone() reads clientId at each call, so a test
    // that assigns another client opens its later forms for that one.
    QString clientId;
    // The id of the type stored as "Galley", not its name. The chip of the type is called
    // "projectTypeChip_" followed by this id.
    QString kitchen;
    QString bath;
};

// Walks the whole way from the board to the stored project. The picks are made in an order that
// differs from the order of creation, so the checks can tell "as picked" from "as listed".
TEST_F(ProjectFormScreens, ANewProjectFromTheBoardIsStoredWithItsContactsTypesFolderAndFiles)
{
    open(u"/projects/kanban"_s);
    window->resize(1280, 900);
    click(u"newProjectButton"_s);
    // The form can exist before the workflow settings have been read, and the wait covers both so
    // that the title bar is examined in its loaded state.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return form() != nullptr && container.read(crmWorkflowSettingsProvider).hasValue();
    }));
    testsupport::runQueuedWork();
    auto *related = form()->findChild<RelatedSettingsMenuButton *>();
    ASSERT_NE(related, nullptr) << "the title bar leads to the projects' settings";
    ASSERT_FALSE(related->offered().isEmpty());
    EXPECT_EQ(related->offered().first().route, u"/settings/kanban-workflow-designer"_s);

    auto *selector = window->findChild<ClientSelectorField *>(u"projectFormClient"_s);
    ASSERT_NE(selector, nullptr);
    QTest::mouseClick(selector->field(), Qt::LeftButton, {}, QPoint(60, 28));
    SearchableBottomSheet *sheet = selector->field()->sheet();
    ASSERT_NE(sheet, nullptr);
    // The rows are awaited, since the sheet can open before its clients have been read.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return selectorfieldtest::sheetRows(sheet).contains(u"Ann Lee"_s); }));
    ASSERT_TRUE(selectorfieldtest::clickSheetRow(sheet, u"Ann Lee"_s));
    // Picking a row reaches the form's state later than the click, so the next step waits until
    // the state names the client.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form()->formState().clientId == clientId; }));

    type(u"projectFormContactName0"_s, u"Joe Site"_s);
    // Bath is picked first although kitchen was created first. The stored project must list bath
    // at index 0, which is checked after the save.
    click(u"projectTypeChip_"_s + bath);
    click(u"projectTypeChip_"_s + kitchen);

    click(u"projectFilesCreateFolder"_s);
    type(u"projectFilesFolderName"_s, u"Plans"_s);
    click(u"projectFilesFolderCreate"_s);
    // Selecting the folder before the drop decides where the files go: they must end up inside
    // "Plans" and not beside it.
    click(u"projectFilesNode_Plans"_s);
    // Lives until the end of the test, so the files are still on disk while the form reads and
    // uploads them.
    QTemporaryDir folder;
    QStringList paths;
    for (const char *name : { "wall.txt", "sink.txt" }) {
        // The file object dies at the end of each pass, which closes it and flushes its text
        // before the drop.
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("measure twice");
        paths.append(file.fileName());
    }
    dropFiles(paths);
    // Dropped files are read off the window's thread before they join the tree.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return form()->filesCard()->tree().totalFiles() == 2; }));

    click(u"saveButton"_s);
    // The sheet marks the end of the save. The reads below are made once, without waiting, so the
    // folder and both files have to be stored by the time it shows.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *sheetShown = window->window()->findChild<QWidget *>(u"projectNextStepsSheet"_s);
        return sheetShown && sheetShown->isVisible();
    }));
    const Json projects = get(u"/projects"_s);
    ASSERT_EQ(projects.size(), 1u);
    const Json &stored = projects[0];
    // The client id is wrapped in a small record so that idText() brings it to the same text form,
    // be it a number or a string.
    EXPECT_EQ(idText(Json { { "id", stored["client_id"] } }), clientId);
    ASSERT_EQ(stored["site_contacts"].size(), 1u);
    EXPECT_EQ(stored["site_contacts"][0]["name"], "Joe Site");
    ASSERT_EQ(stored["project_types"].size(), 2u);
    EXPECT_EQ(idText(stored["project_types"][0]), bath);
    const QString project = idText(stored);
    const Json folders = get(u"/projects/"_s + project + u"/folders"_s);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0]["name"], "Plans");
    const Json listing = get(u"/projects/"_s + project + u"/files"_s);
    EXPECT_EQ(listing["total_files"], 2);
    ASSERT_EQ(listing["folders"].size(), 1u);
    const Json &inPlans = listing["folders"][0]["files"];
    ASSERT_EQ(inPlans.size(), 2u);
    EXPECT_EQ(inPlans[0]["folder_id"], folders[0]["id"]);
    // Index 1 is the second file dropped, so the upload keeps the order of the drop.
    EXPECT_EQ(inPlans[1]["original_name"], "sink.txt");
    renderTop(u"projectNextStepsSheet"_s, u"project-form-next-steps"_s);

    click(u"nextStepAnother"_s);
    // Starting another project must leave a form that no longer holds the stored one; otherwise
    // its next save would find a project already created.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form() && !form()->createdProject(); }));
}

// Covers the numbering of the picks, the animation behind it and the dialog that creates a new
// type from a typed name.
TEST_F(ProjectFormScreens, TypeChipsNumberThePicksAndKeepTheirPlaceWhileTheyChange)
{
    openAlone(QLocale(QLocale::English), QSize(1280, 720));
    // Finds the chip again each time. Comparing a fresh lookup with the pointer kept in
    // kitchenChip shows whether the widget survived a change or was rebuilt.
    const auto chip = [&](const QString &id) {
        return window->findChild<ProjectTypeChip *>(u"projectTypeChip_"_s + id);
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return chip(kitchen) && chip(bath); }));
    ProjectTypeChip *kitchenChip = chip(kitchen);
    click(u"projectTypeChip_"_s + bath);
    click(u"projectTypeChip_"_s + kitchen);
    EXPECT_EQ(chip(bath)->position(), 1);
    EXPECT_EQ(kitchenChip->position(), 2);
    // Dropping the first pick numbers the others again, on the same chips.
    click(u"projectTypeChip_"_s + bath);
    EXPECT_EQ(chip(kitchen), kitchenChip);
    EXPECT_EQ(kitchenChip->position(), 1);
    EXPECT_FALSE(chip(bath)->position());
    // The fill of a chip eases between 0 and 1, so the picture is taken after both chips have
    // reached their end values.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return kitchenChip->pickedShare() == 1.0 && chip(bath)->pickedShare() == 0.0; }));
    EXPECT_EQ(form()->formState().projectTypes.size(), 1);
    window->findChild<QScrollArea *>(u"projectFormScroll"_s)->ensureWidgetVisible(kitchenChip);
    testsupport::runQueuedWork();
    render(u"project-form-types"_s);

    type(u"projectTypesInput"_s, u"Pantry"_s);
    click(u"projectTypesAdd"_s);
    // The dialog is a top-level window. The cast in the last return gives both returns the type
    // QWidget pointer, which the deduced return type of the lambda needs.
    const auto typeDialog = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == u"projectTypeDialog"_s && top->isVisible())
                return top;
        return static_cast<QWidget *>(nullptr);
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return typeDialog() != nullptr; }));
    auto *swatch = qobject_cast<QAbstractButton *>(
        typeDialog()->findChild<QWidget *>(u"projectTypeColor_teal"_s));
    auto *tile = qobject_cast<QAbstractButton *>(
        typeDialog()->findChild<QWidget *>(u"projectTypeIcon_kitchen"_s));
    ASSERT_TRUE(swatch && tile);
    swatch->click();
    tile->click();
    EXPECT_TRUE(swatch->isChecked());
    EXPECT_TRUE(tile->isChecked());
    renderTop(u"projectTypeDialog"_s, u"project-form-type-dialog"_s);
    qobject_cast<QAbstractButton *>(typeDialog()->findChild<QWidget *>(u"projectTypeSave"_s))
        ->click();
    // Asks the backend again on each try, because the dialog's save finishes some time after the
    // click.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const Json &stored : get(u"/project-types"_s))
            if (stored["name"] == "Pantry")
                return stored["color"] == "teal" && stored["icon"] == "kitchen";
        return false;
    }));
}

TEST_F(ProjectFormScreens, SavingWithoutATypeEasesTheTypesCardToTheTop)
{
    openAlone(QLocale(QLocale::English), QSize(1280, 720));
    // The client has to be loaded first. Saving stops at the first obstacle, and a form without a
    // client would stop there and not reach the check for types.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form() && form()->formState().client; }));
    type(u"projectFormTitleInput"_s, u"Untyped"_s);
    QScrollBar *bar = window->findChild<QScrollArea *>(u"projectFormScroll"_s)->verticalScrollBar();
    // Starts from the far end so that the save has a distance to scroll.
    bar->setValue(bar->maximum());
    auto *card = window->findChild<QWidget *>(u"projectFormTypesCard"_s);
    ASSERT_NE(card, nullptr);
    // The card's top in the coordinates of the scrolled content, limited to what the bar can
    // reach. With a range of 0 to 300 a card at 420 would give 300.
    const int top = qBound(bar->minimum(),
        card->mapTo(window->findChild<QScrollArea *>(u"projectFormScroll"_s)->widget(), QPoint())
            .y(),
        bar->maximum());
    // If the target were the current position, the wait below would pass without any scrolling, so
    // the test insists on a difference.
    ASSERT_NE(bar->value(), top);
    click(u"saveButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return bar->value() == top; }));
    EXPECT_TRUE(get(u"/projects"_s).empty());
}

TEST_F(ProjectFormScreens, TheDeadlinePickedIsKeptAndACancelledPickerChangesNothing)
{
    openAlone(QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(testsupport::waitUntil([&] { return form() && form()->formState().client; }));
    // Compares days in local time, since the calendar picks local days while a time near midnight
    // may fall on another day in UTC. No deadline gives an empty value.
    const auto deadlineDay = [&]() -> std::optional<QDate> {
        const std::optional<DateTime> &deadline = form()->formState().deadline;
        if (!deadline)
            return std::nullopt;
        return deadline->toLocal().toQDateTime().date();
    };
    const std::optional<QDate> before = deadlineDay();
    const QDate picked = QDate::currentDate().addDays(20);
    // A default deadline that happened to fall on the picked day would make a cancelled and a
    // confirmed picker look alike.
    ASSERT_NE(before, picked);
    // The same day is selected on both passes. Cancelling comes first, so the value from before is
    // still there to compare with; after the confirming pass the day must have changed.
    for (const char *button : { "pickerCancel", "pickerConfirm" }) {
        click(u"projectFormDeadlinePick"_s);
        ui::DatePicker *picker = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            picker = window->findChild<ui::DatePicker *>();
            return picker && picker->isVisible();
        })) << button;
        picker->calendar()->setSelectedDate(picked);
        click(QString::fromLatin1(button));
        // Waits until the picker is gone, not just hidden, so the second pass can't find the old
        // one.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !window->findChild<ui::DatePicker *>(); }));
        // Wrapped in a QByteArray because comparing two plain character pointers would compare
        // addresses instead of text.
        if (QByteArray(button) == "pickerCancel")
            EXPECT_EQ(deadlineDay(), before) << "a cancelled picker changed the deadline";
    }
    EXPECT_EQ(deadlineDay(), picked);
}

TEST_F(ProjectFormScreens, AnEditRenamesTheAreasOfTheLatestCountertopDrawing)
{
    const QString project = idText(post(
        u"/projects"_s, Json { { "title", "Smith" }, { "client_id", clientId.toStdString() } }));
    // Both drawings get the same areas with the same ids, so a rename that went to the wrong
    // drawing, or to both, would show in the older one.
    const Json areas
        = Json::array({ { { "id", "a1" }, { "name", "Island" }, { "total_area_sqft", 12 } },
            { { "id", "a2" }, { "name", "Wall" }, { "total_area_sqft", 8 } } });
    const QString older = idText(
        post(u"/drawings"_s, Json { { "project_id", project.toStdString() }, { "areas", areas } }));
    const QString latest = idText(
        post(u"/drawings"_s, Json { { "project_id", project.toStdString() }, { "areas", areas } }));

    open(u"/projects/edit/"_s + project);
    window->resize(1280, 720);
    ASSERT_TRUE(testsupport::waitUntil([&] { return form() != nullptr; }));
    testsupport::runQueuedWork();
    render(u"project-form-edit-1280"_s);
    window->resize(700, 720);
    // The narrower width can start animations, and the picture needs their end state.
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"project-form-edit-700"_s);
    window->resize(1280, 900);
    type(u"projectFormTitleInput"_s, u"Smith remodel"_s);
    // Area fields count from 0, so this is the second area, "Wall".
    type(u"projectFormArea1"_s, u"Back wall"_s);
    // The project was stored without a type, and a save without one is stopped.
    click(u"projectTypeChip_"_s + kitchen);
    click(u"saveButton"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return get(u"/drawings/"_s + latest)["areas"][1]["name"] == "Back wall"; }));
    // The new title may come back in either of two members. The custom title counts when it is
    // set, else the plain one.
    EXPECT_EQ(get(u"/projects/"_s + project)["custom_title"].is_null()
            ? get(u"/projects/"_s + project)["title"]
            : get(u"/projects/"_s + project)["custom_title"],
        "Smith remodel");
    EXPECT_EQ(get(u"/drawings/"_s + latest)["areas"][0]["name"], "Island");
    EXPECT_EQ(get(u"/drawings/"_s + older)["areas"][1]["name"], "Wall");
}

TEST_F(ProjectFormScreens, ALockedClientsProjectIsRefusedAndTheFormKeepsItsValues)
{
    // The lock is placed before the form opens, and the form still loads the client. The refusal
    // shows up when the project is saved.
    post(u"/clients/"_s + clientId + u"/lock"_s, Json { { "reason", "Unpaid" } });
    open(u"/projects/create?clientId="_s + clientId);
    ASSERT_TRUE(testsupport::waitUntil([&] { return form() && form()->formState().client; }));
    type(u"projectFormTitleInput"_s, u"Blocked job"_s);
    click(u"projectTypeChip_"_s + kitchen);
    click(u"saveButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice().contains(u"locked"_s); }))
        << notice().toStdString();
    EXPECT_TRUE(get(u"/projects"_s).empty());
    EXPECT_EQ(form()->formState().title, u"Blocked job"_s);
    // A refusal has to end the saving state and must not leave a created project behind, so that
    // the user can correct the input and save again.
    EXPECT_FALSE(form()->isSaving());
    EXPECT_FALSE(form()->createdProject());
    render(u"project-form-create-narrow"_s);
}

TEST_F(ProjectFormScreens, RendersReadablyInEachLanguageWideAndNarrow)
{
    const std::pair<const char *, QLocale> languages[] = { { "en", QLocale(QLocale::English) },
        { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
        { "es", QLocale(QLocale::Spanish) } };
    // A trade client of an account with a commission, so the account facts and the commission
    // card are on the pictures.
    const QString account = idText(post(u"/accounts"_s,
        Json { { "name", "Acme Builders" }, { "discount_percentage", 12.5 },
            { "payment_terms", "Net 30" }, { "phone", "+1 555 0100" },
            { "email", "orders@acme.test" } }));
    // Replaces the client from SetUp, so each openAlone() below builds the form for this trade
    // client.
    clientId = idText(post(u"/clients"_s,
        Json { { "name", "Bo Trade" }, { "account_id", account.toStdString() },
            { "type", "dealer" }, { "dealer_type", "designer" }, { "commission_enabled", true },
            { "commission_type", "inclusive" }, { "commission_percentage", 7.5 },
            { "commission_notes", "Paid each quarter after the final invoice" } }));
    // Three languages at two widths give six forms, each pictured at the top and at the end:
    // twelve pictures, with names such as "project-form-create-pt_BR-700-end".
    for (const auto &[code, locale] : languages) {
        for (const int width : { 1280, 700 }) {
            openAlone(locale, QSize(width, 720));
            ASSERT_TRUE(
                testsupport::waitUntil([&] { return form() && form()->formState().client; }));
            testsupport::runQueuedWork();
            render(u"project-form-create-%1-%2"_s.arg(QString::fromLatin1(code)).arg(width));
            auto *scroll = window->findChild<QScrollArea *>(u"projectFormScroll"_s);
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            testsupport::runQueuedWork();
            render(u"project-form-create-%1-%2-end"_s.arg(QString::fromLatin1(code)).arg(width));
        }
        // Stands outside the loop over the widths, so the dialog is opened once per language, over
        // the last form, which is 700 wide.
        click(u"projectFormDeadlineSettings"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *dialog = window->findChild<QWidget *>(u"defaultDeadlineDialog"_s);
            return dialog && dialog->isVisible();
        }));
        renderTop(u"defaultDeadlineDialog"_s,
            u"project-form-deadline-dialog-%1"_s.arg(QString::fromLatin1(code)));
        // Closes the dialog before the next language deletes the window it belongs to.
        click(u"defaultDeadlineCancel"_s);
    }
}

} // namespace projectformendtoendtest
