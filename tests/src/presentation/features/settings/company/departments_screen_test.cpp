#include "../settings_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/team/department_manager.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/features/settings/company/departments/department_card.h"
#include "presentation/features/settings/company/departments/department_form_dialog.h"
#include "presentation/features/settings/company/departments/department_form_rules.h"
#include "presentation/features/settings/company/departments/departments_screen.h"

#include "support/cut_labels.h"
#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace departmentstest {

using settingstest::Json;
using testsupport::waitUntil;

// One window width and what it should lead to: the form's content width, whether the form has two
// columns, and how many cards stand in a row.
struct WidthCase {
    int window;
    int content;
    bool twoColumns;
    int cards;
};

class DepartmentWidths : public testing::TestWithParam<WidthCase> { };

TEST_P(DepartmentWidths, TheFormAndTheCardsFollowTheWidth)
{
    const DepartmentFormFrame frame = departmentFormFrame(GetParam().window);
    EXPECT_EQ(frame.contentWidth, GetParam().content);
    EXPECT_EQ(frame.twoColumns, GetParam().twoColumns);
    EXPECT_EQ(DepartmentsScreen::columnsFor(GetParam().window), GetParam().cards);
}

// The widths sit on both sides of each step, at 600, 900 and 1200. At 599 the form has one column
// and the page one card to a row; one pixel more gives two of each. From 900 on the form stays at
// two columns while the cards go on to three and then four.
INSTANTIATE_TEST_SUITE_P(Departments, DepartmentWidths,
    testing::Values(WidthCase { 599, 400, false, 1 }, WidthCase { 600, 680, true, 2 },
        WidthCase { 899, 680, true, 2 }, WidthCase { 900, 840, true, 3 },
        WidthCase { 1199, 840, true, 3 }, WidthCase { 1200, 960, true, 4 }));

// A role as the backend sends it, with the two lines expected for it. An empty subtitle here
// stands for a role that has none.
struct RoleCase {
    Json role;
    QString title;
    QString subtitle;
};

class DepartmentRoleLabels : public testing::TestWithParam<RoleCase> { };

TEST_P(DepartmentRoleLabels, BuiltInRolesAreNamedWhateverTheirCase)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const DepartmentRoleText text = departmentRoleText(l10n, GetParam().role);
    EXPECT_EQ(text.title, GetParam().title);
    // The subtitle is optional, and a missing one is compared as an empty string, so this check
    // does not tell the two apart.
    EXPECT_EQ(text.subtitle.value_or(QString()), GetParam().subtitle);
}

// Built-in names are matched without regard to case and get a translated title and subtitle, so
// ADMIN reads Admin and fabricator reads Installer. Other names, such as facility_manager, are
// shown as they are, with their own description if they have one. A role without a name gives two
// empty lines and no error.
INSTANTIATE_TEST_SUITE_P(Departments, DepartmentRoleLabels,
    testing::Values(RoleCase { Json { { "name", "ADMIN" } }, u"Admin"_s,
                        u"Can manage team, company settings, and all features"_s },
        RoleCase { Json { { "name", "fabricator" } }, u"Installer"_s,
            u"Focused on delivery, install and punch list"_s },
        RoleCase { Json { { "name", "facility_manager" } }, u"facility_manager"_s, u""_s },
        RoleCase { Json { { "name", "Crew lead" }, { "description", "Leads a crew" } },
            u"Crew lead"_s, u"Leads a crew"_s },
        RoleCase { Json::object(), u""_s, u""_s }));

TEST(DepartmentCardLook, UnreadableColoursAndUnknownTypesFallBack)
{
    // A hex colour comes back fully opaque, so #4CAF50 becomes 0xFF4CAF50. Anything else falls
    // back to 0xFF2196F3, even "green", which Qt itself would accept as a colour name.
    EXPECT_EQ(DepartmentCard::markColor(u"#4CAF50"_s).rgba(), 0xFF4CAF50U);
    EXPECT_EQ(DepartmentCard::markColor(u"green"_s).rgba(), 0xFF2196F3U);
    EXPECT_EQ(DepartmentCard::markColor(u"#zz"_s).rgba(), 0xFF2196F3U);
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(DepartmentCard::activityTypeText(u"pickup"_s, english), u"Customer Pickup"_s);
    // A type without a translation is shown by its raw key, so the card still names it.
    EXPECT_EQ(DepartmentCard::activityTypeText(u"crane_lift"_s, english), u"crane_lift"_s);
    EXPECT_EQ(DepartmentCard::activityTypeText(u"pickup"_s, AppLocalizations(u"es"_s)),
        u"Recogida por el cliente"_s);
    // Role ids may arrive as a string or as a number, and "12" and 7 are both read. Text that is
    // no number gives 0.
    EXPECT_EQ(departmentRoleId(Json("12")), 12);
    EXPECT_EQ(departmentRoleId(Json(7)), 7);
    EXPECT_EQ(departmentRoleId(Json("x")), 0);
}

// A department's name and description are the user's words: markup in them is shown as typed.
TEST(DepartmentCardLook, TheNameAndDescriptionAreShownAsTyped)
{
    Department department;
    department.id = u"1"_s;
    department.name = u"<b>Install</b> crew"_s;
    department.description = u"<i>North</i> & <a href='x'>south</a>"_s;
    const DepartmentCard card(AppLocalizations(u"en"_s), ActivityTypeLookup(), department);
    for (const char *name : { "departmentCardName", "departmentCardDescription" }) {
        const auto *label = card.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // A QLabel left on its default format guesses whether its text is rich, and these strings
        // would pass for markup. The format has to be set on both labels.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
    // The text is the name unchanged. Escaping it would be wrong on a plain text label, since the
    // escapes themselves would show.
    EXPECT_EQ(card.findChild<QLabel *>(u"departmentCardName"_s)->text(), department.name);
}

class DepartmentsTest : public settingstest::SettingsScreenTest {
protected:
    DepartmentsScreen *openDepartments()
    {
        open(u"/settings/departments"_s, QLocale(QLocale::English), QSize(1280, 900));
        return find<DepartmentsScreen>("departmentsScreen");
    }

    // Reads the list back from the backend, so the checks see what was saved and not what the page
    // believes.
    Json storedDepartments()
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/departments"_s))
            .data["data"];
    }

    // Takes the first role of the signed-in user's company. It needs a session with a company and
    // a backend that holds at least one role.
    Json firstRole()
    {
        const QString id = container.read(authProvider).user->company->id;
        const Json roles = testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/companies/"_s + id + u"/roles"_s))
                               .data["data"];
        return roles.at(0);
    }

    // Fills the open dialog through `fill`, then saves it.
    void whenDialogShows(std::function<void(DepartmentFormDialog *)> fill)
    {
        // The handler keeps its own copy of fill, so the function may outlive this call. What fill
        // captures by reference must still live when the dialog shows.
        testsupport::whenShown<DepartmentFormDialog>(
            [fill](DepartmentFormDialog *dialog) { fill(dialog); });
    }

    // Clicks the button's centre, looking it up below root, so the same object name can be used in
    // several cards. A failed lookup ends this helper but not the test that called it.
    static void clickIn(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

TEST_F(DepartmentsTest, ADepartmentIsCreatedWithMembersAndRolesEditedAndDeleted)
{
    signInToBackend(true);
    const Json role = firstRole();
    const QString roleId = QString::fromStdString(role["id"].get<std::string>());
    const QString userId = container.read(authProvider).user->id;
    openDepartments();
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"departmentsEmpty"_s); }));

    // An assertion that fails inside the callback leaves just the callback. This flag is set on
    // its last line, so checking it later proves that all the steps ran.
    bool filled = false;
    whenDialogShows([&](DepartmentFormDialog *dialog) {
        ASSERT_TRUE(waitUntil([dialog, userId] {
            return dialog->findChild<QWidget *>(u"departmentMember_"_s + userId) != nullptr;
        }));
        // A blank name is refused and keeps the dialog open.
        clickIn(dialog, u"departmentSave"_s);
        EXPECT_TRUE(dialog->isVisible());
        // The spaces around the name are typed on purpose; the stored name is checked below as
        // "Installation".
        QTest::keyClicks(dialog->nameField()->lineEdit(), u"  Installation "_s);
        clickIn(dialog, u"departmentColor_4CAF50"_s);
        clickIn(dialog, u"departmentType_install"_s);
        clickIn(dialog, u"departmentMember_"_s + userId);
        // The role's row gets its own wait, as it need not be there when the member's row is.
        ASSERT_TRUE(waitUntil([dialog, roleId] {
            return dialog->findChild<QWidget *>(u"departmentRole_"_s + roleId) != nullptr;
        }));
        clickIn(dialog, u"departmentRole_"_s + roleId);
        clickIn(dialog, u"departmentSave"_s);
        filled = true;
    });
    clickIn(window, u"departmentsAdd"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Department created"_s)) << notice().toStdString();
    ASSERT_TRUE(filled);
    Json stored = storedDepartments();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]["name"], "Installation");
    EXPECT_EQ(stored[0]["color"], "#4CAF50");
    EXPECT_EQ(stored[0]["activity_types"], Json::array({ "install" }));
    ASSERT_EQ(stored[0]["members"].size(), 1U);
    EXPECT_EQ(stored[0]["members"][0]["id"], userId.toStdString());
    ASSERT_EQ(stored[0]["roles"].size(), 1U);
    // The id is known once the department is stored, and from here on it picks out the card by its
    // object name.
    const QString departmentId = QString::fromStdString(stored[0]["id"].get<std::string>());
    ASSERT_TRUE(waitUntil([this, departmentId] {
        return window->findChild<DepartmentCard *>(u"departmentCard_"_s + departmentId);
    }));

    // Editing starts from the stored department, its member ticked from the team list.
    whenDialogShows([&](DepartmentFormDialog *dialog) {
        EXPECT_EQ(dialog->selectedColor(), u"#4CAF50"_s);
        ASSERT_TRUE(waitUntil([dialog, userId] {
            auto *row = dialog->findChild<ui::Checkbox *>(u"departmentMember_"_s + userId);
            return row && row->isChecked();
        }));
        // The member was ticked when the dialog opened, so this click unticks it and the stored
        // member list must come back empty.
        clickIn(dialog, u"departmentMember_"_s + userId);
        // The field opens with the stored name. Selecting it first makes the typing replace it;
        // otherwise the new text would be added to the old.
        dialog->nameField()->lineEdit()->selectAll();
        QTest::keyClicks(dialog->nameField()->lineEdit(), u"Install crew"_s);
        clickIn(dialog, u"departmentSave"_s);
    });
    clickIn(window->findChild<DepartmentCard *>(u"departmentCard_"_s + departmentId),
        u"departmentEdit"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Department updated"_s)) << notice().toStdString();
    stored = storedDepartments();
    EXPECT_EQ(stored[0]["name"], "Install crew");
    EXPECT_TRUE(stored[0]["members"].empty());
    // The card is looked up on each try, since a pointer kept from before the update could belong
    // to a card that has been replaced.
    ASSERT_TRUE(waitUntil([this, departmentId] {
        auto *card = window->findChild<DepartmentCard *>(u"departmentCard_"_s + departmentId);
        return card && card->findChild<QWidget *>(u"departmentNoMembers"_s);
    }));

    confirm(
        [this, departmentId] {
            clickIn(window->findChild<DepartmentCard *>(u"departmentCard_"_s + departmentId),
                u"departmentDelete"_s);
        },
        true);
    ASSERT_TRUE(waitForNoticeContaining(u"Department deleted"_s)) << notice().toStdString();
    EXPECT_TRUE(storedDepartments().empty());
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"departmentsEmpty"_s); }));
}

// A write holds no error of its own: a refused one reaches its caller and the manager stays idle.
TEST_F(DepartmentsTest, TheManagerThrowsARefusedWriteAndStaysIdle)
{
    signInToBackend(true);
    // The subscription is held in a local for the whole test, so the manager has a listener during
    // both writes. Its state is awaited first, which makes the later checks compare against a
    // loaded list.
    const auto manager = container.notifier(departmentManagerProvider);
    const state::Subscription kept
        = container.listen(departmentManagerProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(waitUntil([this] { return container.read(departmentManagerProvider).hasValue(); }));
    EXPECT_FALSE(container.read(departmentManagerProvider).hasError());

    // This input has no name and a colour that is not in hex form. The refusal must come out of
    // the awaited task as an exception, with no error left in the state.
    DepartmentInput refused;
    refused.color = u"green"_s;
    EXPECT_THROW(testsupport::awaitTask(manager->create(refused)), AppException);
    EXPECT_FALSE(container.read(departmentManagerProvider).hasError());

    DepartmentInput production;
    production.name = u"Production"_s;
    production.color = u"#FF9800"_s;
    const Department created = testsupport::awaitTask(manager->create(production));
    EXPECT_EQ(created.name, u"Production"_s);
    // After the accepted write the manager holds a value and is neither loading nor failed, so the
    // earlier refusal has left nothing behind.
    const auto after = container.read(departmentManagerProvider);
    EXPECT_TRUE(after.hasValue() && !after.hasError() && !after.isLoading());
}

// Three to a row at the default window, a card holds its whole chips and its description cut at
// two lines with an ellipsis, whatever wraps inside it.
TEST_F(DepartmentsTest, ACardAtThreeColumnsShowsEveryChipAndItsDescriptionsTwoLines)
{
    signInToBackend(true);
    // The departments are posted before the page opens, so its first load finds all three. Each
    // has three types and a description too long for two lines, which puts the card under the most
    // strain.
    for (const char *name : { "Production", "Install crew", "Service" }) {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/departments"_s,
                    Json { { "name", name }, { "color", "#FF9800" },
                        { "activity_types",
                            Json::array({ "fabrication", "install", "measurement" }) },
                        { "description",
                            "Builds the boxes, fits the doors and drawers, "
                            "checks every finish before the truck leaves and "
                            "keeps the shop floor swept for the next job" } }));
    }
    ASSERT_TRUE(openDepartments());
    ASSERT_TRUE(waitUntil([this] { return window->findChildren<DepartmentCard *>().size() == 3; }));
    // Positions and heights are measured below, so the animations have to be at their end first.
    testsupport::finishAnimations(*window);
    const QList<DepartmentCard *> cards = window->findChildren<DepartmentCard *>();
    EXPECT_EQ(cards.first()->y(), cards.last()->y()) << "three cards to a row";
    EXPECT_EQ(testsupport::cutLabels(window), QStringList());
    for (DepartmentCard *card : cards) {
        const QList<PillLabel *> chips = card->findChildren<PillLabel *>();
        ASSERT_EQ(chips.size(), 3);
        for (PillLabel *chip : chips) {
            // The chip's corner is mapped into the card's coordinates, so both rectangles can be
            // compared even if the chip sits in a nested widget. A chip wrapped past the card's
            // lower edge fails the check.
            const QRect inCard(chip->mapTo(card, QPoint()), chip->size());
            EXPECT_TRUE(chip->isVisibleTo(card) && card->rect().contains(inCard))
                << chip->text().toStdString() << " lies outside its card";
        }
        const auto *description = card->findChild<QLabel *>(u"departmentCardDescription"_s);
        ASSERT_TRUE(description);
        // With a line spacing of 16 pixels, for example, the label must be at least 32 high; less
        // would cut the second line.
        EXPECT_GE(description->height(), 2 * description->fontMetrics().lineSpacing());
    }
    render(u"departments-three-columns-1280"_s);
}

TEST_F(DepartmentsTest, RendersLightAndDark)
{
    signInToBackend(true);
    // One department is stored for all the languages. Its type "x" has no translation, so the
    // images also show a raw key beside a translated one.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/departments"_s,
                                   Json { { "name", "Production" }, { "color", "#FF9800" },
                                       { "activity_types", Json::array({ "fabrication", "x" }) },
                                       { "description", "Builds the boxes" } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        delete window;
        open(u"/settings/departments"_s, locale, QSize(1280, 720));
        ASSERT_TRUE(waitUntil([this] { return window->findChild<DepartmentCard *>() != nullptr; }));
        testsupport::finishAnimations(*window);
        render(u"departments-"_s + locale.name().left(2));
        // The form's colour heading reads in the page's language.
        clickIn(window, u"departmentsAdd"_s);
        DepartmentFormDialog *dialog = nullptr;
        // The click returns while the dialog is still open, so the test can wait for it here and
        // close it itself, without a registered handler.
        ASSERT_TRUE(waitUntil([&dialog] {
            return (dialog = testsupport::shownTopLevel<DepartmentFormDialog>()) != nullptr;
        }));
        EXPECT_TRUE(testsupport::showsLabel(*dialog, texts::color(AppLocalizations(locale))))
            << locale.name().toStdString();
        dialog->reject();
        // The dialog has to be gone before the next pass deletes the window and looks for a new
        // dialog, or that search could find this one.
        ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<DepartmentFormDialog>(); }));
    }
}

} // namespace departmentstest
