/*
 * Runs the member form in a window against a test backend and checks most results by asking that
 * backend again, not by what the screen says. The fixture signs in a company owner; a test then
 * adds the roles or members it needs through the API, opens a location, acts with mouse and keys,
 * saves, and takes the location leaving "member-form" as the sign that the save went through.
 * Answers arrive asynchronously, so a widget that depends on one has to be waited for before it is
 * used. Roles and members must exist before the form that shows them is opened.
 */
#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/company/company_api.h"
#include "data/datasources/team/team_datasource.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/team/member_form/member_form_screen.h"
#include "presentation/features/team/member_form/member_picture.h"
#include "presentation/features/team/team_page/member_form_link.h"

#include "support/render_folder.h"
#include "support/shown_child.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace memberformtest {

using authtest::Json;
using testsupport::waitUntil;

// Ana owns Oak Kitchens on the stand-in; she adds Bruno with a password of her choosing.
class MemberFormScreenTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the sign-in needs the backend, and the company id is read from the
    // signed-in user, whose user and company are dereferenced unchecked.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        company = container.read(authProvider).user->company->id;
    }

    // With no memberId in it the link opens the form for adding someone. It already has a query,
    // so callers append further parameters with "&".
    QString addLocation() const { return u"/company/team/member-form?companyId="_s + company; }

    // Key clicks add to what the field holds instead of replacing it. A test that wants a new text
    // has to select or clear the old one first.
    void type(const char *field, const QString &text)
    {
        auto *edit = find<ui::TextField>(field)->lineEdit();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    // The named widget is the bar, and the button is its child. The wait matters because a click
    // on a disabled button would be dropped without a word. A failed assertion returns from this
    // helper only.
    void clickSave()
    {
        auto *bar = find<QWidget>("memberFormSave");
        ASSERT_NE(bar, nullptr);
        auto *button = bar->findChild<QAbstractButton *>();
        ASSERT_TRUE(waitUntil([button] { return button->isVisible() && button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Asks for the member role's card besides the screen itself, so a wait on this ends only when
    // the roles are on the form. The permission rows, custom roles and facilities are not covered
    // and need waits of their own.
    bool formShown() const
    {
        return window->findChild<QWidget *>(u"memberFormScreen"_s) != nullptr
            && window->findChild<QWidget *>(u"memberRole_member"_s) != nullptr;
    }

    // Asks the backend anew at each call, so it sees what was really stored. Entries without a
    // user are passed over, and no match gives nullopt, which the tests use as proof that nobody
    // was created.
    std::optional<TeamMember> memberWithEmail(const QString &email)
    {
        const Json members = testsupport::awaitTask(
            container.read(apiClientProvider)->get(ApiConstants::companyTeam(company)))
                                 .data["data"];
        // The list may be the data itself or sit under "members". This is a reference into the
        // variable above, which has to outlive the loop.
        const Json &list = members.is_array() ? members : members["members"];
        for (const Json &entry : list) {
            TeamMember member = TeamMember::fromJson(entry);
            if (member.user && member.user->email == email)
                return member;
        }
        return std::nullopt;
    }

    QString company;
};

// Follows one member through a refused password, his creation, a login, a right granted with those
// it depends on, a custom role, and a later change to that role.
TEST_F(MemberFormScreenTest, TheOwnerCreatesAMemberWhoSignsInThenGrantsAPermissionAndACustomRole)
{
    open(u"/company/team"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QAbstractButton *>(u"teamInviteButton"_s) != nullptr; }));
    clickWhenEnabled("teamInviteButton");
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    type("memberFormName", u"Bruno Lima"_s);
    type("memberFormEmail", u"bruno@shop.com"_s);
    type("memberFormPassword", u"short"_s);
    clickSave();
    // Too short: nothing is sent and the form stays.
    EXPECT_FALSE(memberWithEmail(u"bruno@shop.com"_s));
    // Added to the "short" still in the field, which makes "short and longer", the password used
    // for the login below.
    type("memberFormPassword", u" and longer"_s);
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    // The backend's status is compared: anything below 300 means that the new member could sign in
    // with the password the owner typed.
    EXPECT_LT(postToBackend(u"/auth/login"_s,
                  Json { { "email", "bruno@shop.com" }, { "password", "short and longer" } }),
        300);
    // Goes over the requests of the whole session so far: no path may hold any part of the
    // password.
    for (const testsupport::RecordedRequest &request : server.requests())
        EXPECT_FALSE(request.path.contains(u"longer"_s)) << request.path.toStdString();

    std::optional<TeamMember> bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno);
    // The link carries the member's role and permissions, and the form starts from them, so it is
    // built from the member as just read back.
    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QAbstractButton *>(u"permissionSwitch_crm.edit_quotes"_s);
    }));
    bool offered = false;
    // Has to be registered before the click that raises the dialog. The handler writes to a local
    // variable, so the test must wait for it before it ends.
    testsupport::whenShown<ConfirmationDialogView>([&offered](ConfirmationDialogView *dialog) {
        offered = true;
        auto *confirm = dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s);
        ASSERT_NE(confirm, nullptr);
        confirm->click();
    });
    auto *grant = find<QAbstractButton>("permissionSwitch_crm.edit_quotes");
    // If the right is on already it is switched off first, so the next click turns it on in both
    // cases.
    if (grant->isChecked())
        QTest::mouseClick(grant, Qt::LeftButton);
    QTest::mouseClick(grant, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&offered] { return offered; }));
    auto *editor = find<PermissionEditor>("permissionEditor");
    // The stand-in's catalogue: editing quotes needs seeing clients and quotes.
    ASSERT_TRUE(
        waitUntil([editor] { return editor->permissions().isGranted(u"crm.view_clients"_s); }));
    EXPECT_TRUE(editor->permissions().isGranted(u"crm.view_quotes"_s));
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno && bruno->permissions);
    // value() returns its second argument for a missing key, so the fallback is the opposite of
    // what is expected and a missing key fails the check. Further down, where false is expected,
    // the fallback is true.
    EXPECT_EQ(bruno->permissions->json().value("crm.edit_quotes", false), true);
    EXPECT_EQ(bruno->permissions->json().value("crm.view_clients", false), true);
    EXPECT_EQ(bruno->permissions->json().value("crm.view_quotes", false), true);

    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies/"_s + company + u"/roles"_s,
                                   Json { { "name", "site_lead" }, { "base_role", "member" },
                                       { "permissions_map", { { "crm.view_quotes", true } } },
                                       { "metadata", { { "label", "Site Lead" } } } }));
    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"memberCustomRole_site_lead"_s) != nullptr;
    }));
    QTest::mouseClick(find<QWidget>("memberCustomRole_site_lead"), Qt::LeftButton);
    // This button comes with a chosen custom role, so waiting for it makes sure the click on the
    // card has taken effect before the save.
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"memberEditPermissions"_s) != nullptr; }));
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno && bruno->permissions);
    EXPECT_EQ(bruno->roleKey, u"site_lead"_s);
    EXPECT_EQ(bruno->roleLabel, u"Site Lead"_s);
    // The role replaces the switches set earlier: editing was granted to him above, but the role's
    // map turns on viewing quotes only.
    EXPECT_EQ(bruno->permissions->json().value("crm.edit_quotes", true), false);
    EXPECT_EQ(bruno->permissions->json().value("crm.view_quotes", false), true);

    // He holds the role: a right the owner gives the role is his at once, and his form opens
    // on the role.
    const Json catalogue
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/permissions/catalog"_s))
              .data["data"];
    // This test makes a single custom role, so the first entry is the one wanted.
    const Json siteLead = catalogue["custom_roles"][0];
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + company + u"/roles/"_s
                    + QString::fromStdString(siteLead["id"].get<std::string>()),
                Json { { "permissions_map",
                    { { "crm.view_quotes", true }, { "crm.edit_quotes", true } } } }));
    // No form was saved in between: only the role was changed, and the member read back has the
    // new right.
    bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno && bruno->permissions);
    EXPECT_EQ(bruno->permissions->json().value("crm.edit_quotes", false), true);
    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    QAbstractButton *held = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        held = window->findChild<QAbstractButton *>(u"memberCustomRole_site_lead"_s);
        return held != nullptr;
    }));
    // Nothing was clicked since the form opened, so the button can be there only because the form
    // itself chose the role.
    ASSERT_TRUE(waitUntil([&] {
        return window->findChild<QWidget *>(u"memberEditPermissions"_s) != nullptr;
    })) << "the held role is the one chosen";
}

// The owner may give every built-in role; an invitation with a custom role keeps its
// permissions and is listed by that role's name.
TEST_F(MemberFormScreenTest, AnInvitationOffersEveryRoleAndIsListedByItsCustomRole)
{
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/companies/"_s + company + u"/roles"_s,
                Json { { "name", "designer" }, { "base_role", "member" },
                    { "permissions_map",
                        { { "crm.view_quotes", true }, { "crm.view_clients", true } } },
                    { "metadata", { { "label", "Designer" } } } }));
    open(u"/company/team"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QAbstractButton *>(u"teamInviteButton"_s) != nullptr; }));
    clickWhenEnabled("teamInviteButton");
    // The custom role's card is waited for as well, since formShown() looks at a built-in one
    // only.
    ASSERT_TRUE(waitUntil([this] {
        return formShown()
            && window->findChild<QWidget *>(u"memberCustomRole_designer"_s) != nullptr;
    }));
    // Collects the roles found instead of just counting them, so a failure lists which ones were
    // offered. A further built-in role offered by the form has to raise the 8 below.
    QStringList offered;
    for (const auto &entry : kTeamRoleNames) {
        if (window->findChild<QWidget *>(u"memberRole_"_s + teamrole::identifier(entry.value)))
            offered.append(teamrole::identifier(entry.value));
    }
    EXPECT_EQ(offered.size(), 8) << offered.join(u", "_s).toStdString();
    auto *mode = find<QWidget>("memberFormMode");
    // One widget holds both modes and the place of the click decides: a quarter of the way across
    // falls on the invitation. In that mode the test fills in an e-mail alone, without a name or
    // password.
    QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(mode->width() / 4, mode->height() / 2));
    type("memberFormEmail", u"dora@shop.com"_s);
    QTest::mouseClick(find<QWidget>("memberCustomRole_designer"), Qt::LeftButton);
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }))
        << notice().toStdString();

    const Json invitations = testsupport::awaitTask(
        container.read(apiClientProvider)->get(ApiConstants::companyInvitations(company)))
                                 .data["data"];
    const Json &list = invitations.is_array() ? invitations : invitations["invitations"];
    ASSERT_EQ(list.size(), 1u) << invitations.dump();
    // The invitation carries the base role as its role and the custom role's name as its label, so
    // both have to be checked.
    EXPECT_EQ(list[0]["role"], "member");
    EXPECT_EQ(list[0]["role_label"], "Designer");
    EXPECT_EQ(list[0]["permissions"].value("crm.view_clients", false), true);
    QLabel *role = nullptr;
    // Leaving the form leads back to the team page, where the row shows up once the invitations
    // are loaded.
    ASSERT_TRUE(waitUntil([&] {
        role = window->findChild<QLabel *>(u"invitationRole"_s);
        return role != nullptr;
    }));
    EXPECT_EQ(role->text(), u"Designer"_s);
}

// Fay, the facility manager, invites but changes neither roles nor permissions: the form offers
// her only the roles and rights she holds, and her edit of a member's phone sends no permission.
TEST_F(MemberFormScreenTest,
    AFacilityManagerIsOfferedOnlyWhatSheMayGiveAndSavesAPhoneShownWhenOpenedAgain)
{
    const auto manager = container.notifier(teamManagerProvider);
    // Only the first entry names std::tuple, and the second takes its type from it. Both members
    // have to be made while the owner is still signed in, since the login below changes whose
    // requests these are.
    for (const auto &[name, email, role] :
        { std::tuple { "Fay Dias", "fay@shop.com", "facility_manager" },
            { "Bruno Lima", "bruno@shop.com", "member" } }) {
        testsupport::awaitTask(manager->createMemberWithUser(company,
            NewTeamMember { .name = QString::fromUtf8(name),
                .email = QString::fromUtf8(email),
                .password = u"short and longer"_s,
                .role = QString::fromUtf8(role) }));
    }
    const std::optional<TeamMember> bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno);
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"short and longer"_s)));
    ASSERT_EQ(container.read(authProvider).user->company->userRole, u"facility_manager"_s);

    open(addLocation(), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    // Waits for a row she may give before looking for those she may not. Without this the checks
    // for missing rows would also pass on a form that has not loaded its permissions yet.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"permissionRow_pieces.delete"_s) != nullptr;
    }));
    EXPECT_EQ(window->findChild<QWidget *>(u"memberRole_admin"_s), nullptr);
    EXPECT_NE(window->findChild<QWidget *>(u"memberRole_sales"_s), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"permissionRow_company.edit"_s), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"permissionRow_team.edit_roles"_s), nullptr);

    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    // The same role was on offer when she was adding someone. An edit needs a right to change
    // roles, which she lacks.
    EXPECT_EQ(window->findChild<QWidget *>(u"memberRole_sales"_s), nullptr);
    // The section exists but is hidden, so its visibility is checked and not its presence.
    EXPECT_FALSE(find<QWidget>("memberFormPermissions")->isVisible());
    auto *phone = find<PhoneInputField>("memberFormPhone")->textField()->lineEdit();
    phone->setFocus();
    QTest::keyClicks(phone, u"5551234567"_s);
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    const Json members = testsupport::awaitTask(
        container.read(apiClientProvider)->get(ApiConstants::companyTeam(company)))
                             .data["data"];
    const auto saved = std::find_if(members.begin(), members.end(),
        [](const Json &member) { return member["email"] == "bruno@shop.com"; });
    ASSERT_NE(saved, members.end());
    // Searches the dumped JSON, so the digits are found whether the phone is stored as a plain
    // text or as an object with parts.
    EXPECT_NE((*saved)["phone"].dump().find("5551234567"), std::string::npos) << saved->dump();
    // Opened again, the form shows the phone saved.
    const std::optional<TeamMember> again = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(again);
    open(memberFormLocation(company, *again), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    const QString shown = find<PhoneInputField>("memberFormPhone")->textField()->lineEdit()->text();
    // Removing every non-digit and keeping the last ten drops the formatting and any country code:
    // "+1 (555) 123-4567" would become "15551234567" and then "5551234567". remove() changes its
    // string in place, so it works on a copy and the message still shows the text as displayed.
    EXPECT_EQ(QString(shown).remove(QRegularExpression(u"\\D"_s)).right(10), u"5551234567"_s)
        << shown.toStdString();
}

// The form a facility manager fills to add someone, which offers only the roles and rights she
// may give, in both themes, three languages and two widths, for people to look at
// (build/ui-renders/member-form-facility-manager-*.png): every text on it can be read and none
// runs past the window.
TEST_F(MemberFormScreenTest, AFacilityManagersFormReadsInEveryLook)
{
    const auto manager = container.notifier(teamManagerProvider);
    testsupport::awaitTask(manager->createMemberWithUser(company,
        NewTeamMember { .name = u"Fay Dias"_s,
            .email = u"fay@shop.com"_s,
            .password = u"short and longer"_s,
            .role = u"facility_manager"_s }));
    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"fay@shop.com"_s, u"short and longer"_s)));
    // Two themes, three languages and two widths make twelve looks. The theme is set before the
    // form is opened, so the form is built under it.
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        for (const char *language : { "en", "pt-BR", "es" }) {
            for (const int width : { 1280, 500 }) {
                open(addLocation(), QLocale(QString::fromLatin1(language)), QSize(width, 1000));
                // The permission rows are waited for too, as they hold much of the text that is
                // judged below.
                ASSERT_TRUE(waitUntil([this] {
                    return formShown()
                        && window->findChild<QWidget *>(u"permissionRow_pieces.delete"_s);
                }));
                testsupport::settleWindow(*window);
                // Gives names such as "member-form-facility-manager-500-pt-BR-dark", which also
                // head the failure messages.
                const QString name = u"member-form-facility-manager-%1-%2-%3"_s.arg(width)
                                         .arg(QString::fromLatin1(language))
                                         .arg(dark ? u"dark"_s : u"light"_s);
                EXPECT_TRUE(window->grab().toImage().save(
                    testsupport::renderFolder() + u'/' + name + u".png"_s));
                // Expectations rather than assertions, so one bad look does not keep the others
                // from being rendered and judged.
                const QStringList unreadable = testsupport::unreadableTexts(window);
                EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << '\n'
                                                  << unreadable.join(u'\n').toStdString();
                const QStringList overflowing = testsupport::widerThanWindow(window);
                EXPECT_TRUE(overflowing.isEmpty()) << name.toStdString() << '\n'
                                                   << overflowing.join(u'\n').toStdString();
            }
        }
    }
    // The theme belongs to the whole process, so the tests that run after this one would otherwise
    // get the dark one.
    ui::applyTheme(ui::Theme::light());
}

// The link has a role but no memberId, so this is the form for adding someone, already set to
// owner. The save bar is still built and only hidden, and the role cards are there but disabled.
TEST_F(MemberFormScreenTest, ANewOwnerGetsReadOnlyPermissionsAndNoSaveButton)
{
    open(addLocation() + u"&memberRole=owner"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    EXPECT_FALSE(find<QWidget>("memberFormSave")->isVisible());
    EXPECT_FALSE(find<QWidget>("memberRole_admin")->isEnabled());
}

// The built-in roles read in the user's language, and so does the mark on a company's own role.
TEST_F(MemberFormScreenTest, RolesShowInTheUsersLanguage)
{
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/companies/"_s + company + u"/roles"_s,
                                   Json { { "name", "designer" }, { "base_role", "member" },
                                       { "permissions_map", { { "crm.view_quotes", true } } },
                                       { "metadata", { { "label", "Designer" } } } }));
    open(addLocation(), QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return formShown() && window->findChild<QWidget *>(u"memberCustomRole_designer"_s);
    }));
    EXPECT_EQ(find<QWidget>("memberRole_owner")->accessibleName(), u"Proprietário"_s);
    EXPECT_EQ(find<QWidget>("memberRole_fabricator")->accessibleName(), u"Instalador"_s);
    // The mark is looked for by its text, so all the labels on the card are gathered. The role's
    // own label, "Designer", is the company's wording and is not part of the check.
    QStringList customCard;
    for (const QLabel *label : find<QWidget>("memberCustomRole_designer")->findChildren<QLabel *>())
        customCard.append(label->text());
    EXPECT_TRUE(customCard.contains(u"Personalizada"_s)) << customCard.join(u", "_s).toStdString();
    EXPECT_FALSE(customCard.contains(u"Custom"_s));
}

// A department made from the form's add button is chosen at once and stored with its colour; a
// blank name sends nothing and a refused creation keeps the dialog and what was typed.
TEST_F(MemberFormScreenTest, ADepartmentMadeFromTheFormIsChosenAtOnce)
{
    // Asks the backend at each call and takes the list from "data" when the answer has it, or else
    // the answer itself.
    const auto departments = [this] {
        const Json answer = testsupport::awaitTask(
            container.read(apiClientProvider)->get(companyapi::departments.path()))
                                .data;
        return answer.contains("data") ? answer["data"] : answer;
    };
    open(addLocation(), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    QTest::mouseClick(find<QAbstractButton>("memberAddDepartment"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"createDepartmentDialog"_s) != nullptr; }));
    // Saves with the name still empty: the dialog has to refuse by itself, with an error on the
    // field.
    QTest::mouseClick(find<QAbstractButton>("createDepartmentSave"), Qt::LeftButton);
    EXPECT_EQ(
        find<ui::TextField>("createDepartmentName")->errorText(), u"This field is required"_s);
    EXPECT_TRUE(departments().empty()) << "a blank name sends nothing";

    // The blanks around the name must not be stored; the backend is expected to hold "Install
    // crew".
    type("createDepartmentName", u"  Install crew  "_s);
    QTest::mouseClick(find<QAbstractButton>("createDepartmentColor_4CAF50"), Qt::LeftButton);
    QTest::mouseClick(find<QAbstractButton>("createDepartmentSave"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"createDepartmentDialog"_s) == nullptr; }));
    const Json list = departments();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].value("name", std::string()), "Install crew");
    EXPECT_EQ(list[0].value("color", std::string()), "#4CAF50");
    // A description that is missing and one that is null both pass; any other value fails.
    EXPECT_FALSE(list[0].contains("description") && !list[0]["description"].is_null());
    // dump() gives 7 for a number and "7" in quotes for a text, so taking the quotes out makes
    // either form comparable with the value of the dropdown.
    const QString made = QString::fromStdString(list[0]["id"].dump()).remove(u'"');
    // The dropdown is looked up anew on each try, so the wait holds no pointer to a widget that
    // may be rebuilt when the list arrives.
    ASSERT_TRUE(waitUntil([this, made] {
        auto *shown = window->findChild<AppDropdownField *>(u"memberDepartmentChoice"_s);
        return shown && shown->value().toString() == made;
    })) << "the new department is chosen once the list has it";

    QTest::mouseClick(find<QAbstractButton>("memberAddDepartment"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"createDepartmentDialog"_s) != nullptr; }));
    type("createDepartmentName", u"Showroom"_s);
    // Taking the backend away makes the next creation fail. It has to come after the form and
    // dialog are open, and nothing below may ask the backend again.
    backend.reset();
    QTest::mouseClick(find<QAbstractButton>("createDepartmentSave"), Qt::LeftButton);
    auto *dialog = find<QWidget>("createDepartmentDialog");
    // The message is looked for on the dialog, not on the window beneath it.
    ASSERT_TRUE(waitUntil([dialog] { return ui::SnackBar::current(dialog) != nullptr; }))
        << "the refusal is told over the dialog";
    auto *kept = window->findChild<ui::TextField *>(u"createDepartmentName"_s);
    ASSERT_NE(kept, nullptr) << "a refused creation keeps the dialog";
    EXPECT_EQ(kept->text(), u"Showroom"_s);
}

TEST_F(MemberFormScreenTest, TheDepartmentDialogRendersInEveryLanguageAndWidth)
{
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const int width : { 1280, 500 }) {
            open(addLocation(), locale, QSize(width, 900));
            ASSERT_TRUE(waitUntil([this] { return formShown(); }));
            QTest::mouseClick(find<QAbstractButton>("memberAddDepartment"), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([this] {
                return window->findChild<QWidget *>(u"createDepartmentDialog"_s) != nullptr;
            }));
            auto *dialog = find<QWidget>("createDepartmentDialog");
            // The expected word comes from the texts of the same locale the window was opened
            // with, so a dialog left in another language fails.
            EXPECT_TRUE(testsupport::showsLabel(*dialog, texts::color(AppLocalizations(locale))))
                << locale.name().toStdString();
            // Renders the dialog alone, under names such as "member-form-department-pt_BR-500".
            render(u"member-form-department-"_s + locale.name() + u'-' + QString::number(width),
                dialog);
        }
    }
}

// The add button opens the facility form over the member's; the facility made there comes back
// chosen, and the member's form kept what was entered.
TEST_F(MemberFormScreenTest, TheAddFacilityButtonMakesOneAndChoosesIt)
{
    open(addLocation(), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    type("memberFormName", u"Bruno Lima"_s);
    // formShown() does not cover the facilities, so their add button needs its own wait.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QAbstractButton *>(u"memberAddFacility"_s) != nullptr;
    }));
    QTest::mouseClick(find<QAbstractButton>("memberAddFacility"), Qt::LeftButton);
    ui::TextField *name = nullptr;
    // Existing is not enough: the name field has to be visible before keys are sent to it.
    ASSERT_TRUE(waitUntil([&] {
        name = window->findChild<ui::TextField *>(u"facilityName"_s);
        return name && name->isVisible();
    }));
    QTest::keyClicks(name->lineEdit(), u"South Yard"_s);
    QTest::mouseClick(find<SaveButtonBar>("facilityFormSaveBar")->button(), Qt::LeftButton);

    // The new facility's id is not known here, so its chip is found by the common start of the
    // object name and by its text. Gives null while the chip is not there, which the wait below
    // relies on.
    const auto chosenChip = [this]() -> ui::Chip * {
        for (ui::Chip *chip : window->findChildren<ui::Chip *>()) {
            if (chip->objectName().startsWith(u"memberFacility_"_s) && chip->isVisible()
                && chip->text() == u"South Yard"_s)
                return chip;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return chosenChip() && chosenChip()->isChecked(); }));
    EXPECT_TRUE(location().contains(u"member-form"));
    EXPECT_EQ(find<ui::TextField>("memberFormName")->lineEdit()->text(), u"Bruno Lima"_s);
    // Choosing one facility takes the mark off "all".
    EXPECT_FALSE(find<ui::Chip>("memberFacilityAll")->isChecked());
}

// Changing a member's e-mail to another account's asks whether to invite that account; an
// answer of yes sends the invitation and leaves the member's own e-mail, no sends nothing more.
struct ExistingAccountCase {
    const char *name;
    bool invite;
};

class MemberFormExistingAccount : public MemberFormScreenTest,
                                  public testing::WithParamInterface<ExistingAccountCase> { };

TEST_P(MemberFormExistingAccount, AsksBeforeInvitingTheOtherAccount)
{
    // This account is registered but never joins the company, so its address is taken without
    // being a member's.
    ASSERT_LT(
        postToBackend(u"/auth/register"_s,
            Json { { "name", "Carla Dias" }, { "email", "carla@shop.com" },
                { "password", "another horse" }, { "password_confirmation", "another horse" } }),
        300);
    testsupport::awaitTask(container.notifier(teamManagerProvider)
                               ->createMemberWithUser(company,
                                   NewTeamMember { .name = u"Bruno Lima"_s,
                                       .email = u"bruno@shop.com"_s,
                                       .password = u"short and longer"_s,
                                       .role = u"member"_s }));
    const std::optional<TeamMember> bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno);
    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    auto *email = find<ui::TextField>("memberFormEmail")->lineEdit();
    // The field already holds the member's address, and key clicks would be added to it.
    email->selectAll();
    QTest::keyClicks(email, u"carla@shop.com"_s);

    QString asked;
    QString told;
    const bool invite = GetParam().invite;
    // Registered before the save that raises the question. It gathers the texts and the button's
    // label first and clicks last, since the click may close the dialog. A filled "asked" also
    // tells the test that the question was put.
    testsupport::whenShown<ConfirmationDialogView>(
        [&asked, &told, invite](ConfirmationDialogView *dialog) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                told += label->text() + u'\n';
            asked = dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s)->text();
            dialog
                ->findChild<QAbstractButton *>(
                    invite ? u"confirmationConfirm"_s : u"confirmationCancel"_s)
                ->click();
        });
    clickSave();
    ASSERT_TRUE(waitUntil([&asked] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, u"Send invitation"_s);
    // Carla belongs to no team of Ana's: the question names her address, never her.
    EXPECT_TRUE(told.contains(u"carla@shop.com"_s)) << told.toStdString();
    // The comparison minds capitals, so the address in small letters does not count as the name.
    EXPECT_FALSE(told.contains(u"Carla"_s)) << told.toStdString();

    const auto invitedCarla = [this] {
        const Json invitations = testsupport::awaitTask(
            container.read(apiClientProvider)->get(ApiConstants::companyInvitations(company)))
                                     .data;
        const Json &list = invitations.contains("data") ? invitations["data"] : invitations;
        // Runs over whichever list was found, and an empty one gives false, which is the expected
        // answer after a refusal.
        return std::any_of(list.begin(), list.end(), [](const Json &entry) {
            return entry.value("email", std::string()) == "carla@shop.com";
        });
    };
    if (invite) {
        ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
        EXPECT_TRUE(invitedCarla());
    } else {
        // The form stays open after a no, so there is no change of location to wait for; the save
        // bar being enabled stands for the end of the attempt.
        ASSERT_TRUE(waitUntil([this] { return find<QWidget>("memberFormSave")->isEnabled(); }));
        EXPECT_TRUE(location().contains(u"member-form"));
        EXPECT_EQ(email->text(), u"carla@shop.com"_s);
        EXPECT_FALSE(invitedCarla());
    }
    // Holds for both answers: the member's own address never changes, and an invitation alone
    // makes nobody a member.
    EXPECT_TRUE(memberWithEmail(u"bruno@shop.com"_s));
    EXPECT_FALSE(memberWithEmail(u"carla@shop.com"_s));
}

INSTANTIATE_TEST_SUITE_P(Answers, MemberFormExistingAccount,
    testing::Values(
        ExistingAccountCase { "Invite", true }, ExistingAccountCase { "Decline", false }),
    [](const auto &info) { return std::string(info.param.name); });

// The picture passes through a temporary file in the user's own cache, never the machine's shared
// temporary folder, that is gone after the upload, whether the upload went through or failed.
TEST_F(MemberFormScreenTest, ThePicturesTemporaryFileIsGoneAfterAnUploadSucceededOrFailed)
{
    const QString privateFolder
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/member-pictures"_s;
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // The temporary folder is moved to an empty one, so any file left behind in it can only come
    // from the upload. The old value is kept for the end of the test.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    // A small real JPEG is made in memory, so the test needs no picture on disk.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");

    const std::shared_ptr<StorageService> reachable = memberPictureStorage(container);
    // Built like the reachable one but with an address where nobody listens, so the upload fails
    // at the connection.
    const auto unreachable = std::make_shared<StorageService>(
        u"http://127.0.0.1:1/api/v1"_s, *container.read(secureStorageServiceProvider));
    struct Upload {
        const char *name;
        std::shared_ptr<StorageService> storage;
        bool stored;
    };
    for (const Upload &upload : { Upload { "stand-in", reachable, true },
             Upload { "nobody listening", unreachable, false } }) {
        bool stored = false;
        // A failed upload may show as an exception or as an empty result; both count as not
        // stored.
        try {
            stored = !testsupport::awaitTask(uploadMemberPicture(upload.storage, u"7"_s, jpeg))
                          .isEmpty();
        } catch (const std::exception &) {
            stored = false;
        }
        EXPECT_EQ(stored, upload.stored) << upload.name;
        EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::Files).isEmpty()) << upload.name;
        // An absent folder would list no files either. Its existence is checked first, so the
        // empty list that follows means the file was removed and not that the folder was never
        // used.
        EXPECT_TRUE(QDir(privateFolder).exists()) << upload.name;
        EXPECT_TRUE(QDir(privateFolder).entryList(QDir::Files).isEmpty()) << upload.name;
    }
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed again instead of being set to nothing.
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
}

struct RenderCase {
    const char *name;
    // Appended to addLocation(), so it is empty or starts with "&", and its special characters are
    // percent-encoded, as "%40" for "@".
    const char *query;
};

class MemberFormRender : public MemberFormScreenTest,
                         public testing::WithParamInterface<RenderCase> { };

TEST_P(MemberFormRender, EveryModeInEveryLanguageAndWidth)
{
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const int width : { 1280, 450 }) {
            open(addLocation() + QString::fromUtf8(GetParam().query), locale, QSize(width, 900));
            ASSERT_TRUE(waitUntil([this] { return formShown(); }));
            // Both adding modes open the same link, and only this click on the left part of the
            // mode switch makes the invitation out of it.
            if (QString::fromUtf8(GetParam().name) == u"invite") {
                auto *mode = find<QWidget>("memberFormMode");
                QTest::mouseClick(
                    mode, Qt::LeftButton, {}, QPoint(mode->width() / 4, mode->height() / 2));
            }
            // Mode, locale and width all go into the name, as in "member-form-edit-pt_BR-450", so
            // no render overwrites another.
            render(u"member-form-"_s + QString::fromUtf8(GetParam().name) + u'-' + locale.name()
                + u'-' + QString::number(width));
        }
    }
}

// The edited members are described wholly by the query, and no test step creates them first: a
// link with a memberId is enough to open the form for an edit.
INSTANTIATE_TEST_SUITE_P(Modes, MemberFormRender,
    testing::Values(RenderCase { "create", "" }, RenderCase { "invite", "" },
        RenderCase { "edit",
            "&memberId=5&memberName=Bruno%20Lima&memberEmail=bruno%40shop.com"
            "&memberRole=sales&memberTimeClockOnly=true" },
        RenderCase { "owner",
            "&memberId=6&memberName=Ana%20Souza&memberEmail=ana%40shop.com"
            "&memberRole=owner" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace memberformtest
