/*
 * Drives the roles list and the role form in a real window against a test backend. SetUp signs in
 * and stores one custom role through the API; the tests then open a location, act on widgets found
 * by object name, and judge the outcome by the location, the widgets or the role read back from
 * the backend. Loading and saving finish later, so steps that depend on them wait for a visible
 * sign first. The last two tests render the screens in three languages.
 */
#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/features/team/roles/custom_roles_screen.h"
#include "presentation/features/team/roles/role_form_screen.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace rolestest {

using authtest::Json;
using testsupport::waitUntil;

// Ana owns Oak Kitchens on the stand-in, with one custom role, "Site Lead".
class RolesScreens : public authtest::AuthScreenTest {
protected:
    // The order is fixed: the backend must be in use before signing in, and the company id can be
    // read only once a user is signed in. The role is posted with the name "site_lead", which the
    // backend later returns as its key.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        company = container.read(authProvider).user->company->id;
        const Json created = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/companies/"_s + company + u"/roles"_s,
                    Json { { "name", "site_lead" },
                        { "permissions_map", { { "crm.view_quotes", true } } },
                        { "metadata", { { "label", "Site Lead" } } } }))
                                 .data["data"];
        roleId = QString::fromStdString(created["id"].get<std::string>());
    }

    // Asks the backend rather than the screen, so a check on it proves what was saved and not just
    // what is shown.
    Json storedRole()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)
                                          ->get(u"/companies/"_s + company + u"/roles/"_s + roleId))
            .data["data"];
    }

    QString rolesLocation() const { return u"/company/team/roles?companyId="_s + company; }

    // The object name belongs to a wrapper, so the button is looked up inside it. A click on a
    // disabled button does nothing, hence the wait. The ASSERT macros need a function that returns
    // void.
    void clickSave()
    {
        auto *save = window->findChild<QWidget *>(u"roleFormSave"_s);
        ASSERT_NE(save, nullptr);
        auto *button = save->findChild<QAbstractButton *>();
        ASSERT_TRUE(waitUntil([button] { return button->isVisible() && button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Both are filled by SetUp for each test and kept as text, ready to be joined into paths.
    QString company, roleId;
};

TEST_F(RolesScreens, ListBuiltInAndCustomRolesAndEditingWithoutRenamingKeepsKeyAndLabel)
{
    open(rolesLocation(), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"customRoleCard_site_lead"_s) != nullptr; }));
    // The anchored pattern counts the built-in cards only; the custom role's card has another
    // prefix.
    EXPECT_EQ(
        window->findChildren<QWidget *>(QRegularExpression(u"^builtInRoleCard_"_s)).size(), 8);
    EXPECT_EQ(find<QLabel>("customRolesCount")->text(), u"1"_s);

    // The form is opened for this role, so key and label must match what SetUp stored for the
    // unchanged name to be recognised.
    const RoleDef role { .id = roleId,
        .key = u"site_lead"_s,
        .label = u"Site Lead"_s,
        .defaultPermissions = PermissionMap { { u"crm.view_quotes"_s, true } } };
    open(CustomRolesScreen::formLocation(company, &role), QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<PermissionEditor *>(u"permissionEditor"_s) != nullptr;
    }));
    EXPECT_EQ(find<ui::TextField>("roleFormName")->text(), u"Site Lead"_s);
    clickSave();
    // Leaving the form is the sign that the save went through; reading the role earlier could
    // return its old state.
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"/form"_s); }));
    const Json stored = storedRole();
    EXPECT_EQ(stored["key"], "site_lead");
    EXPECT_EQ(stored["metadata"]["label"], "Site Lead");
}

// The template field shows the template the permissions were copied from, and what is saved holds
// them.
TEST_F(RolesScreens, ANewRoleShowsTheTemplateItCopiedAndSavesItsPermissions)
{
    // No role is given in the location, so the form starts a new one.
    open(u"/company/team/roles/form?companyId="_s + company, QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        auto *field = window->findChild<AppDropdownField *>(u"roleFormTemplate"_s);
        return field && field->items().size() > 1;
    }));
    auto *field = find<AppDropdownField>("roleFormTemplate");
    EXPECT_EQ(field->displayText(), u"Start from scratch"_s);
    // The list is held in a local so that the found position and end() belong to the same list.
    // Its offset from begin() is also the row in the popup.
    const QList<DropdownItem> items = field->items();
    const auto siteLead = std::ranges::find_if(
        items, [](const DropdownItem &item) { return item.value == u"role:site_lead"_s; });
    ASSERT_NE(siteLead, items.end());
    field->showPopup();
    QListWidget *rows = field->overlay()->list();
    QListWidgetItem *row = rows->item(int(siteLead - items.begin()));
    // The item's rectangle is in viewport coordinates, so a row further down must be scrolled in
    // before its centre can be clicked.
    rows->scrollToItem(row);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(row).center());
    ASSERT_TRUE(waitUntil([field] { return field->displayText() == u"Site Lead"_s; }))
        << field->displayText().toStdString();
    EXPECT_TRUE(
        find<PermissionEditor>("permissionEditor")->permissions().isGranted(u"crm.view_quotes"_s));
    find<ui::TextField>("roleFormName")->setText(u"Estimator"_s);
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"/form"_s); }));
    const Json roles = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/companies/"_s + company + u"/roles?all=true"_s))
                           .data["data"];
    // The roles may come as a bare array or wrapped once more in "data"; both are accepted.
    const Json &list = roles.is_array() ? roles : roles["data"];
    // The typed "Estimator" is stored under the key "estimator", by the same rule that turns "Site
    // Lead" into site_lead.
    const auto estimator = std::ranges::find_if(
        list, [](const Json &role) { return role.value("key", std::string()) == "estimator"; });
    ASSERT_NE(estimator, list.end()) << roles.dump();
    // The false default makes a missing permission fail the check instead of throwing.
    EXPECT_EQ((*estimator)["permissions_map"].value("crm.view_quotes", false), true);
}

TEST_F(RolesScreens, ARefusedNewRoleKeepsTheFormAndWhatWasTyped)
{
    open(u"/company/team/roles/form?companyId="_s + company, QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<PermissionEditor *>(u"permissionEditor"_s) != nullptr;
    }));
    auto *name = find<ui::TextField>("roleFormName");
    name->setText(u"Site Lead"_s); // the stand-in has a role of this name
    clickSave();
    // The notice marks the end of the refused save; only after it does still being on the form
    // mean anything.
    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_TRUE(location().contains(u"/roles/form"_s));
    EXPECT_EQ(find<ui::TextField>("roleFormName")->text(), u"Site Lead"_s);
    // The button must become usable again, so that the user can correct the name and retry.
    auto *button = find<QWidget>("roleFormSave")->findChild<QAbstractButton *>();
    EXPECT_TRUE(waitUntil([button] { return button->isEnabled(); }));
}

// Copying the permissions of a role shows that role in the field and its permissions below.
TEST_F(RolesScreens, TheRoleCopiedFromIsTheOneShown)
{
    open(u"/company/team/roles/form?companyId="_s + company, QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<PermissionEditor *>(u"permissionEditor"_s) != nullptr;
    }));
    auto *field = find<AppDropdownField>("roleFormTemplate");
    // Once the members are offered too, nothing fills the field again.
    ASSERT_TRUE(waitUntil([&] {
        // Member templates are told apart by the prefix of their value, as role templates are by
        // "role:".
        return std::any_of(
            field->items().begin(), field->items().end(), [](const DropdownItem &item) {
                return item.value.toString().startsWith(u"member:"_s);
            });
    }));
    // Gives updates still in the queue a chance to run, so a late refill would show up in the next
    // check.
    testsupport::runQueuedWork();
    EXPECT_EQ(field->displayText(), u"Start from scratch"_s);
    // Opens the popup with a real click on the field, where the earlier test calls showPopup; the
    // overlay is waited for before its list is used.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(waitUntil([&] { return field->overlay() != nullptr; }));
    const auto offered = std::find_if(field->items().begin(), field->items().end(),
        [](const DropdownItem &item) { return item.text == u"Site Lead"_s; });
    ASSERT_NE(offered, field->items().end());
    QListWidget *rows = field->overlay()->list();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
        rows->visualItemRect(rows->item(int(offered - field->items().begin()))).center());
    ASSERT_TRUE(waitUntil([&] { return field->displayText() == u"Site Lead"_s; }))
        << field->displayText().toStdString();
    EXPECT_TRUE(
        find<PermissionEditor>("permissionEditor")->permissions().isGranted(u"crm.view_quotes"_s));
}

TEST_F(RolesScreens, RenderInTheirLanguagesAndWidths)
{
    iconsJudged = false;
    const RoleDef role { .id = roleId, .key = u"site_lead"_s, .label = u"Site Lead"_s };
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const int width : { 1280, 450 }) {
            // Language and width keep the picture names apart: Brazilian Portuguese at 450 gives
            // "pt-450".
            const QString suffix = locale.name().left(2) + u'-' + QString::number(width);
            open(rolesLocation(), locale, QSize(width, 720));
            ASSERT_TRUE(waitUntil([this] {
                return window->findChild<QWidget *>(u"customRoleCard_site_lead"_s) != nullptr;
            }));
            render(u"team-roles-"_s + suffix);
            open(CustomRolesScreen::formLocation(company, &role), locale, QSize(width, 720));
            ASSERT_TRUE(waitUntil([this] {
                return window->findChild<PermissionEditor *>(u"permissionEditor"_s) != nullptr;
            }));
            render(u"team-role-form-"_s + suffix);
        }
    }
}

// The role form's permissions found by a typed key, scrolled into view at 500 wide: the cards
// that are left, light and dark, in each language.
TEST_F(RolesScreens, APermissionSearchRendersInEachLanguage)
{
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        open(u"/company/team/roles/form?companyId="_s + company, locale, QSize(500, 900));
        SearchField *search = nullptr;
        // The field is looked up again on each try and must also be visible, since the click and
        // the typed keys are meant for a shown widget.
        ASSERT_TRUE(waitUntil([&] {
            search = window->findChild<SearchField *>(u"permissionSearch"_s);
            return search && search->isVisible();
        }));
        QTest::mouseClick(search->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(search->lineEdit(), u"crm.view"_s);
        auto *editor = window->findChild<PermissionEditor *>(u"permissionEditor"_s);
        // Visibility is asked relative to the editor, so a card that is merely scrolled out of
        // view still counts and only those hidden by the search drop out.
        const auto shownCards = [editor] {
            const QList<QWidget *> cards
                = editor->findChildren<QWidget *>(QRegularExpression(u"^permissionGroupCard_"_s));
            return std::count_if(cards.begin(), cards.end(),
                [editor](QWidget *card) { return card->isVisibleTo(editor); });
        };
        ASSERT_TRUE(waitUntil([&] { return shownCards() == 1; })) << shownCards();
        QScrollArea *scroll = nullptr;
        // Climbs from the editor through its parents and stops at the nearest scroll area, the one
        // that moves the editor.
        for (QWidget *above = editor; above && !scroll; above = above->parentWidget())
            scroll = qobject_cast<QScrollArea *>(above);
        ASSERT_NE(scroll, nullptr);
        // Positions are read next, so pending layout changes from the filtering must be done
        // first.
        testsupport::settleLayouts();
        scroll->ensureWidgetVisible(search, 0, 0);
        // Moves the search field to the top of the view, leaving the space below for the remaining
        // card; the scroll bar limits the value to its own range.
        scroll->verticalScrollBar()->setValue(search->mapTo(scroll->widget(), QPoint()).y());
        render(u"team-permission-search-"_s + locale.name().left(2) + u"-500"_s);
    }
}

} // namespace rolestest
