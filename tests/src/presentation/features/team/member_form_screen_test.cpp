#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "presentation/common/team/permission_editor.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/team/member_form/member_form_screen.h"
#include "presentation/features/team/team_page/member_form_link.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace memberformtest {

using authtest::Json;
using testsupport::waitUntil;

// Ana owns Oak Kitchens on the stand-in; she adds Bruno with a password of her choosing.
class MemberFormScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        company = container.read(authProvider).user->company->id;
    }

    QString addLocation() const { return u"/company/team/member-form?companyId="_s + company; }

    void type(const char *field, const QString &text)
    {
        auto *edit = find<ui::TextField>(field)->lineEdit();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    void clickSave()
    {
        auto *bar = find<QWidget>("memberFormSave");
        ASSERT_NE(bar, nullptr);
        auto *button = bar->findChild<QAbstractButton *>();
        ASSERT_TRUE(waitUntil([button] { return button->isVisible() && button->isEnabled(); }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool formShown() const
    {
        return window->findChild<QWidget *>(u"memberFormScreen"_s) != nullptr
            && window->findChild<QWidget *>(u"memberRole_member"_s) != nullptr;
    }

    std::optional<TeamMember> memberWithEmail(const QString &email)
    {
        const Json members = testsupport::awaitTask(
            container.read(apiClientProvider)->get(ApiConstants::companyTeam(company)))
                                 .data["data"];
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
    type("memberFormPassword", u" and longer"_s);
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    EXPECT_LT(postToBackend(u"/auth/login"_s,
                  Json { { "email", "bruno@shop.com" }, { "password", "short and longer" } }),
        300);
    for (const testsupport::RecordedRequest &request : server.requests())
        EXPECT_FALSE(request.path.contains(u"longer"_s)) << request.path.toStdString();

    std::optional<TeamMember> bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno);
    open(memberFormLocation(company, *bruno), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QAbstractButton *>(u"permissionSwitch_crm.edit_quotes"_s);
    }));
    bool offered = false;
    testsupport::whenShown<ConfirmationDialogView>([&offered](ConfirmationDialogView *dialog) {
        offered = true;
        auto *confirm = dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s);
        ASSERT_NE(confirm, nullptr);
        confirm->click();
    });
    auto *grant = find<QAbstractButton>("permissionSwitch_crm.edit_quotes");
    if (grant->isChecked())
        QTest::mouseClick(grant, Qt::LeftButton);
    QTest::mouseClick(grant, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&offered] { return offered; }));
    auto *editor = find<PermissionEditor>("permissionEditor");
    // The stand-in's catalogue: editing quotes needs seeing clients.
    ASSERT_TRUE(
        waitUntil([editor] { return editor->permissions().isGranted(u"crm.view_clients"_s); }));
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno && bruno->permissions);
    EXPECT_EQ(bruno->permissions->json().value("crm.edit_quotes", false), true);
    EXPECT_EQ(bruno->permissions->json().value("crm.view_clients", false), true);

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
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"memberEditPermissions"_s) != nullptr; }));
    clickSave();
    ASSERT_TRUE(waitUntil([this] { return !location().contains(u"member-form"); }));
    bruno = memberWithEmail(u"bruno@shop.com"_s);
    ASSERT_TRUE(bruno && bruno->permissions);
    EXPECT_EQ(bruno->permissions->json().value("crm.edit_quotes", true), false);
    EXPECT_EQ(bruno->permissions->json().value("crm.view_quotes", false), true);
}

TEST_F(MemberFormScreenTest, ANewOwnerGetsReadOnlyPermissionsAndNoSaveButton)
{
    open(addLocation() + u"&memberRole=owner"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    EXPECT_FALSE(find<QWidget>("memberFormSave")->isVisible());
    EXPECT_FALSE(find<QWidget>("memberRole_admin")->isEnabled());
}

TEST_F(MemberFormScreenTest, BuiltInRolesShowInTheUsersLanguage)
{
    open(addLocation(), QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([this] { return formShown(); }));
    EXPECT_EQ(find<QWidget>("memberRole_owner")->accessibleName(), u"Proprietário"_s);
    EXPECT_EQ(find<QWidget>("memberRole_fabricator")->accessibleName(), u"Instalador"_s);
}

struct RenderCase {
    const char *name;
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
            if (QString::fromUtf8(GetParam().name) == u"invite") {
                auto *mode = find<QWidget>("memberFormMode");
                QTest::mouseClick(
                    mode, Qt::LeftButton, {}, QPoint(mode->width() / 4, mode->height() / 2));
            }
            render(u"member-form-"_s + QString::fromUtf8(GetParam().name) + u'-' + locale.name()
                + u'-' + QString::number(width));
        }
    }
}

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
