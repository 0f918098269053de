/*
 * Covers the activity types settings page: creating, editing, switching, deleting and recolouring
 * types, the wall for members who may not edit the company, and rendered pages in three languages.
 * The create and recolour tests work the page with mouse and keys, then ask the backend what was
 * stored. What to do in a dialog is registered before the click that opens it. Row names end in a
 * type's id or key, so a new type's id is looked up once it is stored.
 */
#include "../settings/home_row_click.h"
#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/features/calendar_settings/activity_types/activity_type_badge.h"
#include "presentation/features/calendar_settings/activity_types/activity_type_editor_dialog.h"
#include "presentation/features/calendar_settings/activity_types/activity_types_settings_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace activitytypesscreentest {

using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

// Both values are AARRGGBB. The dark ink 0xDE000000 is black at 222 of 255, about 87 percent
// opaque, and the comparison takes in the alpha.
struct SwatchInkCase {
    const char *name;
    QRgb colour;
    QRgb ink;
};

class EditorSwatchInk : public testing::TestWithParam<SwatchInkCase> { };

// The editor's swatch draws its icon near-black on a light colour and white on a dark one.
TEST_P(EditorSwatchInk, FollowsTheColoursLuminance)
{
    ActivityTypeBadge swatch(ActivityTypeBadge::Look::filled, 44);
    swatch.show(u"event"_s, QColor::fromRgba(GetParam().colour));
    EXPECT_EQ(swatch.iconColor().rgba(), GetParam().ink);
}

INSTANTIATE_TEST_SUITE_P(Colours, EditorSwatchInk,
    testing::Values(SwatchInkCase { "paleYellow", 0xFFFFF9C4, 0xDE000000 },
        SwatchInkCase { "white", 0xFFFFFFFF, 0xDE000000 },
        SwatchInkCase { "blueGrey", 0xFF607D8B, 0xFFFFFFFF },
        SwatchInkCase { "deepGreen", 0xFF1B5E20, 0xFFFFFFFF }),
    [](const auto &info) { return std::string(info.param.name); });

class ActivityTypesScreenTest : public settingstest::SettingsScreenTest {
protected:
    // Returns once the settings screen exists. Its rows may still be loading, so tests wait for
    // the ones they need.
    void openFromHome(const QLocale &locale = QLocale(QLocale::English), QSize size = { 1280, 900 })
    {
        open(locationOf(routeids::settings), locale, size);
        settingstest::clickHomeRow(window, u"Activity Types"_s);
        ASSERT_TRUE(waitUntil([this] {
            return window->findChild<ActivityTypesSettingsScreen *>(
                u"activityTypesSettingsScreen"_s);
        }));
    }

    // Each call sends a new request, so it can be polled until a change made on the page reaches
    // the backend.
    Json storedTypes()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/company-activity-types"_s))
            .data["data"];
    }

    Json storedColors()
    {
        // The company id comes from the signed-in user, so a test has to sign in before it calls
        // this.
        const QString id = container.read(authProvider).user->company->id;
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/companies/"_s + id + u"/settings/activity-colors"_s))
            .data["data"];
    }

    // Does not wait, so the button must already exist under the root. Tiles and the colour swatch
    // are clicked through here too and are therefore looked up as QAbstractButton. A failed
    // assertion leaves this helper but not the calling test.
    static void clickIn(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Picks `hex` among the colour picker's presets once it shows, and confirms it.
    static void pickColorWhenShown(const QString &hex)
    {
        // This registers the steps and returns, so call it before the click that opens the picker.
        // The hex is captured by value because the steps run after this function has ended.
        testsupport::whenShown<UnifiedColorPickerDialog>([hex](UnifiedColorPickerDialog *picker) {
            ColorSwatchTile *preset = nullptr;
            for (ColorSwatchTile *tile : picker->findChildren<ColorSwatchTile *>()) {
                // QColor::name() writes its hex digits in lower case, so the comparison ignores
                // case.
                if (tile->color().name().compare(hex, Qt::CaseInsensitive) == 0)
                    preset = tile;
            }
            ASSERT_NE(preset, nullptr) << hex.toStdString();
            QTest::mouseClick(preset, Qt::LeftButton);
            for (auto *button : picker->findChildren<ui::Button *>()) {
                if (button->text() == u"Confirm"_s)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
    }

    // The id may arrive as text or as a number, and both come back as text for building object
    // names. Without a match the result is empty.
    QString typeIdNamed(const char *name)
    {
        for (const Json &type : storedTypes()) {
            if (type["name"] == name)
                return QString::fromStdString(type["id"].is_string()
                        ? type["id"].get<std::string>()
                        : std::to_string(type["id"].get<qint64>()));
        }
        return {};
    }
};

TEST_F(ActivityTypesScreenTest, ATypeIsCreatedWithColourAndIconEditedAndDeletedInUse)
{
    signInToBackend(true);
    openFromHome();
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"activityTypesNone"_s); }));
    // The empty list says so inside its card.
    auto *none = window->findChild<QLabel *>(u"activityTypesNoneText"_s);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->text(), u"No results found"_s);

    const QString colour = UnifiedColorPickerDialog::presetColors().at(4);
    // An assertion that fails inside the dialog steps leaves just those steps. The flag is set at
    // their very end, so the test can tell that they ran through.
    bool filled = false;
    testsupport::whenShown<ActivityTypeEditorDialog>([&](ActivityTypeEditorDialog *dialog) {
        // A name of blanks is refused and keeps the dialog open.
        auto *name = dialog->findChild<ui::TextField *>(u"activityTypeName"_s);
        QTest::keyClicks(name->lineEdit(), u"   "_s);
        clickIn(dialog, u"activityTypeSave"_s);
        EXPECT_TRUE(dialog->isVisible());
        // Selecting everything makes the typing replace the blanks instead of adding to them.
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), u"Site survey"_s);
        auto *duration = dialog->findChild<ui::TextField *>(u"activityTypeDuration"_s);
        duration->lineEdit()->selectAll();
        QTest::keyClicks(duration->lineEdit(), u"90"_s);
        clickIn(dialog, u"activityTypeIcon_straighten"_s);
        clickIn(dialog, u"activityTypeCountsAs_measurement"_s);
        // The picker steps must be in place before the swatch is clicked on the next line.
        pickColorWhenShown(colour);
        clickIn(dialog, u"activityTypeColor"_s);
        // Saving before the swatch has taken the picked colour could store the old one.
        ASSERT_TRUE(waitUntil([dialog, colour] {
            auto *swatch = dialog->findChild<ActivityTypeBadge *>(u"activityTypeColor"_s);
            return swatch->color().name().compare(colour, Qt::CaseInsensitive) == 0;
        }));
        EXPECT_EQ(dialog->findChild<ActivityTypeBadge *>(u"activityTypeColor"_s)->iconName(),
            u"straighten"_s);
        clickIn(dialog, u"activityTypeSave"_s);
        filled = true;
    });
    clickIn(window, u"activityTypesAdd"_s);
    // The save reaches the backend some time after the click, so the list is polled until it has
    // an entry.
    ASSERT_TRUE(waitUntil([this] { return !storedTypes().empty(); }));
    ASSERT_TRUE(filled);
    Json stored = storedTypes();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]["name"], "Site survey");
    // Both sides are put in upper case, as the case of the hex digits carries no meaning.
    EXPECT_EQ(QString::fromStdString(stored[0]["color_hex"].get<std::string>()).toUpper(),
        colour.toUpper());
    EXPECT_EQ(stored[0]["icon_name"], "straighten");
    EXPECT_EQ(stored[0]["default_duration_minutes"], 90);
    EXPECT_EQ(stored[0]["counts_as"], Json::array({ "measurement" }));
    const QString id = typeIdNamed("Site survey");
    // The subtitle joins duration, state and counted kind, so the 90 typed above shows as "90
    // min". Its appearance means the page has caught up with the backend.
    ASSERT_TRUE(waitUntil([this, id] {
        auto *tile = window->findChild<ui::ListTile *>(u"activityTypeTile_"_s + id);
        return tile && tile->subtitle() == u"90 min · ACTIVE · Counts as: Measurement"_s;
    }));

    // Editing starts from the stored type and changes only what the user changed.
    testsupport::whenShown<ActivityTypeEditorDialog>([&](ActivityTypeEditorDialog *dialog) {
        auto *name = dialog->findChild<ui::TextField *>(u"activityTypeName"_s);
        EXPECT_EQ(name->text(), u"Site survey"_s);
        // The field opens with the stored name, which would otherwise stay in front of the new
        // one.
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), u"Site check"_s);
        clickIn(dialog, u"activityTypeTracksTime"_s);
        EXPECT_FALSE(dialog->findChild<QWidget *>(u"activityTypeRequiresTravel"_s)->isVisible());
        clickIn(dialog, u"activityTypeSave"_s);
    });
    clickIn(window, u"activityTypeTile_"_s + id);
    // The name is part of the same save as the time tracking switch, so once it has changed the
    // other fields can be compared.
    ASSERT_TRUE(waitUntil([this] { return storedTypes()[0]["name"] == "Site check"; }));
    stored = storedTypes();
    // Turning time tracking off hides the travel choice but does not clear it: requires_travel is
    // still stored as true. The icon was not touched and also stays.
    EXPECT_EQ(stored[0]["tracks_time"], false);
    EXPECT_EQ(stored[0]["requires_travel"], true);
    EXPECT_EQ(stored[0]["icon_name"], "straighten");

    // The switch moves once the backend has taken the change.
    clickIn(window, u"activityTypeActive_"_s + id);
    ASSERT_TRUE(waitUntil([this] { return storedTypes()[0]["is_active"] == false; }));
    // The stored value changes before the switch does. Waiting for the switch keeps the second
    // click from acting on the old state.
    ASSERT_TRUE(waitUntil([this, id] {
        auto *active = window->findChild<QAbstractButton *>(u"activityTypeActive_"_s + id);
        return active && !active->isChecked();
    }));
    clickIn(window, u"activityTypeActive_"_s + id);
    ASSERT_TRUE(waitUntil([this] { return storedTypes()[0]["is_active"] == true; }));

    // A type that activities use stays, deactivated, and the backend says so.
    const QString key = QString::fromStdString(stored[0]["key"].get<std::string>());
    // The activity refers to the type by its key, not its id, and that puts the type in use before
    // the delete.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/activities"_s,
                Json { { "title", "Check the Moreno kitchen" }, { "type", key.toStdString() },
                    { "scheduled_date", "2027-01-12" } }));
    confirm([this, id] { clickIn(window, u"activityTypeDelete_"_s + id); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"deactivated"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return storedTypes()[0]["is_active"] == false; }));
    // The row is still there after the delete and now reads as inactive.
    ASSERT_TRUE(waitUntil([this, id] {
        auto *tile = window->findChild<ui::ListTile *>(u"activityTypeTile_"_s + id);
        return tile && tile->subtitle().contains(u"Inactive"_s);
    }));
}

TEST_F(ActivityTypesScreenTest, InstallIsRecolouredAndResetPutsEveryDefaultBack)
{
    signInToBackend(true);
    openFromHome();
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"builtInType_install"_s); }));

    const QString colour = UnifiedColorPickerDialog::presetColors().at(2);
    // Clicking the built-in row opens the colour picker directly, with no editor in between, so
    // the picker steps are registered first.
    pickColorWhenShown(colour);
    clickIn(window, u"builtInType_install"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Activity colors saved"_s)) << notice().toStdString();
    EXPECT_EQ(
        QString::fromStdString(storedColors()["colors"]["install"].get<std::string>()).toUpper(),
        colour.toUpper());
    // A built-in row shows its colour as the subtitle, in upper-case hex.
    ASSERT_TRUE(waitUntil([this, colour] {
        auto *tile = window->findChild<ui::ListTile *>(u"builtInType_install"_s);
        return tile && tile->subtitle() == colour.toUpper();
    }));

    clickIn(window, u"activityTypesReset"_s);
    // Thirteen stored colours show that a reset writes the whole set of defaults instead of
    // emptying the map.
    ASSERT_TRUE(waitUntil([this] { return storedColors()["colors"].size() == 13U; }));
    // This holds as long as the preset picked above is not itself the default colour for install.
    EXPECT_NE(
        QString::fromStdString(storedColors()["colors"]["install"].get<std::string>()).toUpper(),
        colour.toUpper());
}

TEST_F(ActivityTypesScreenTest, AMemberWithoutCompanyEditSeesTheWallOnly)
{
    signInScriptedWithoutCompanyEdit();
    // The page is opened by its own route, without going through the settings home.
    open(locationOf(routeids::activityTypeSettings));
    ASSERT_TRUE(waitUntil([this] {
        auto *wall = window->findChild<QWidget *>(u"activityTypesAccessWall"_s);
        return wall && wall->isVisible();
    }));
    // The list must be absent altogether; a hidden one would fail here.
    EXPECT_EQ(window->findChild<QWidget *>(u"activityTypesList"_s), nullptr);
}

TEST_F(ActivityTypesScreenTest, RendersThePageAndTheEditor)
{
    signInToBackend(true);
    // A stored type gives the pages a custom row to draw beside the built-in ones.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/company-activity-types"_s,
                Json { { "name", "Cabinet delivery check" }, { "color_hex", "#00838F" },
                    { "icon_name", "local_shipping" }, { "default_duration_minutes", 45 },
                    { "counts_as", Json::array({ "install" }) } }));
    // Three languages at two widths give six page pictures, and the wide pass adds one editor
    // picture for each language.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            // Every pass opens a new window, so the previous one is deleted first, together with
            // its child widgets.
            delete window;
            open(locationOf(routeids::activityTypeSettings), locale, size);
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"builtInType_install"_s); }));
            // Animations are brought to their end so that the picture does not catch a state
            // halfway.
            testsupport::finishAnimations(*window);
            // Brazilian Portuguese at the narrow width, for example, gives
            // "activity-types-pt-700".
            const QString name = u"activity-types-"_s + locale.name().left(2) + u'-'
                + QString::number(size.width());
            render(name);
            if (size.width() != 1280)
                continue;
            auto *screen = window->findChild<ActivityTypesSettingsScreen *>();
            // No type is passed, so the editor opens for a new one.
            screen->openEditor(std::nullopt);
            ActivityTypeEditorDialog *dialog = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                dialog = window->findChild<ActivityTypeEditorDialog *>();
                return dialog && dialog->isVisible();
            }));
            testsupport::finishAnimations(*window);
            render(u"activity-type-editor-"_s + locale.name().left(2), dialog);
            // Closes the editor before the next pass deletes the window it belongs to.
            dialog->reject();
        }
    }
}

} // namespace activitytypesscreentest
