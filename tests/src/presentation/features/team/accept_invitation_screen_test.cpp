/*
 * Drives the accept-invitation screen against a scripted server. A test scripts the reply to the
 * invitation's GET and, where it submits, to the registration POST, then opens the invite route
 * with a token, waits for named widgets and checks what they show. Scripts must be in place before
 * the screen opens, because opening it sends the GET. The parameterized suites vary the reply, the
 * language and the role, while the plain tests cover a refused registration, an accepted one and
 * the rendered looks.
 */
#include "../auth/screens/auth_screen_fixture.h"

#include "core/route_ids/entry_route_ids.h"
#include "presentation/features/team/invitation/accept_invitation_screen.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace invitationtest {

using authtest::envelope;
using authtest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The token holds what a path must not take as it stands: sent unencoded, its "?" would start
// a query.
const QString kToken = u"a?b c"_s;
// Holds the token decoded: scripts and request counts are matched against the decoded path, so a
// request sent with "%3F" and "%20" still meets "a?b c" here.
const QString kPath = u"/api/v1/invitations/a?b c"_s;

// Builds the enveloped answer to the GET. A null roleLabel leaves "role_label" out of the JSON
// altogether, which is how an invitation to a built-in role is played.
Json invitation(bool hasAccount, const char *role = "admin", const char *roleLabel = nullptr)
{
    // The two company names differ so that a test can tell which one is shown: the load test
    // expects "Oak Kitchens", the trade name, and not "Oak".
    Json shown = Json { { "email", "dan@example.com" }, { "role", role },
        { "company", { { "name", "Oak" }, { "trade_name", "Oak Kitchens" } } },
        { "inviter", { { "name", "Ana Souza" } } } };
    if (roleLabel)
        shown["role_label"] = roleLabel;
    return envelope({ { "invitation", shown }, { "has_account", hasAccount } });
}

class AcceptInvitation : public authtest::AuthScreenTest {
protected:
    void openInvitation()
    {
        open(locationOf(routeids::invite, { { u"token", kToken } }), QLocale(QLocale::English),
            QSize(520, 900));
    }

    // Gives an empty string while the label does not exist, so one wait for a non-empty text
    // covers both the label's creation and its filling.
    QString failureText()
    {
        auto *label = window->findChild<QLabel *>(u"acceptInvitationFailure"_s);
        return label ? label->text() : QString();
    }

    // Replaces the whole content of the field, which lets a test fill the same field twice. A
    // failed assertion returns from this helper only, and the calling test goes on.
    void type(const char *name, const QString &text)
    {
        auto *field = window->findChild<ui::TextField *>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->setText(text);
    }
};

struct LoadCase {
    const char *name;
    int status;
    Json body;
    const char *shown; // the failure text, or empty for the form
};

// The fixture is a test class already, so the parameter comes in through WithParamInterface rather
// than TestWithParam, which would bring in a second test base.
class InvitationLoad : public AcceptInvitation, public testing::WithParamInterface<LoadCase> { };

TEST_P(InvitationLoad, ShowsTheFormOrTheBackendsReason)
{
    const LoadCase &c = GetParam();
    server.script("GET", kPath, ScriptedReply::json(c.status, c.body));
    openInvitation();
    // Looks at the first character: an empty text marks the case in which the form is expected.
    if (*c.shown) {
        ASSERT_TRUE(waitUntil([this] { return !failureText().isEmpty(); }));
        EXPECT_EQ(failureText(), QString::fromUtf8(c.shown));
        EXPECT_NE(window->findChild<QAbstractButton *>(u"acceptInvitationHome"_s), nullptr);
    } else {
        ASSERT_TRUE(waitUntil([this] {
            return window->findChild<QLabel *>(u"acceptInvitationCompany"_s) != nullptr;
        }));
        EXPECT_EQ(find<QLabel>("acceptInvitationCompany")->text(), u"Oak Kitchens"_s);
        // invitation(false) left the role at "admin" and sent no label, so this name is the
        // screen's own for that role.
        EXPECT_EQ(find<QLabel>("acceptInvitationRole")->text(), u"Admin"_s);
        EXPECT_NE(window->findChild<QWidget *>(u"acceptInvitationName"_s), nullptr);
    }
    // One load sends one GET, and the token arrives whole. With a raw "?" the path would have
    // ended at "a" and this count would be 0. The path is given here without the "/api/v1" prefix.
    EXPECT_EQ(requestsFor(u"/invitations/a?b c"_s), 1);
}

// The failure text has two sources: the 404 brings its own message, while a 200 whose data holds
// no invitation counts as a failure too and gets a text that is not in the reply.
INSTANTIATE_TEST_SUITE_P(Branches, InvitationLoad,
    testing::Values(LoadCase { "Found", 200, invitation(false), "" },
        LoadCase { "UnknownWithMessage", 404,
            Json { { "success", false }, { "message", "This invitation does not exist." } },
            "This invitation does not exist." },
        LoadCase {
            "AnswerWithoutInvitation", 200, envelope(Json::object()), "Invitation not found" }),
    [](const auto &info) { return std::string(info.param.name); });

struct RoleCase {
    const char *language;
    const char *role;
    const char *shown;
    const char *customRole = nullptr; // the label of the custom role it gives
};

class AcceptedInvitationRole : public AcceptInvitation,
                               public testing::WithParamInterface<RoleCase> { };

// The screen names the role the invitation gives, in the user's language: an installer is not
// told he joins as a member.
TEST_P(AcceptedInvitationRole, IsNamedAsTheRoleItGives)
{
    const RoleCase &c = GetParam();
    server.script("GET", kPath, ScriptedReply::json(200, invitation(false, c.role, c.customRole)));
    open(locationOf(routeids::invite, { { u"token", kToken } }),
        QLocale(QString::fromLatin1(c.language)), QSize(520, 900));
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QLabel *>(u"acceptInvitationRole"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>("acceptInvitationRole")->text(), QString::fromUtf8(c.shown));
}

// A key with no built-in name is shown as it stands, as "custom_measurer" is. A label sent with
// the invitation wins over the built-in name: "member" with the label "Designer" reads "Designer".
INSTANTIATE_TEST_SUITE_P(Roles, AcceptedInvitationRole,
    testing::Values(RoleCase { "en", "fabricator", "Installer" },
        RoleCase { "pt_BR", "fabricator", "Instalador" },
        RoleCase { "es", "fabricator", "Instalador" }, RoleCase { "es", "member", "Miembro" },
        RoleCase { "en", "custom_measurer", "custom_measurer" },
        RoleCase { "en", "member", "Designer", "Designer" }),
    [](const auto &info) {
        // Gives names such as "pt_BR_fabricator" and "en_member_custom". gtest wants them unique
        // and made of letters, digits and underscores, so a language written "pt-BR" would not do.
        return std::string(info.param.language) + "_" + std::string(info.param.role)
            + (info.param.customRole ? "_custom" : "");
    });

TEST_F(AcceptInvitation, ARefusedRegistrationShowsTheFirstFieldMessageAndKeepsTheInput)
{
    server.script("GET", kPath, ScriptedReply::json(200, invitation(false)));
    // The general message and the two password messages all differ, so the text checked below
    // proves that the first message of the field was picked.
    server.script("POST", kPath + u"/accept-with-registration"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "message", "The given data was invalid." },
                { "errors",
                    { { "password", { "The password is too common.", "Pick another." } } } } }));
    openInvitation();
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"acceptInvitationName"_s) != nullptr; }));
    // Refused on the spot: a one-letter name, a short password, a differing confirmation.
    type("acceptInvitationName", u"D"_s);
    type("acceptInvitationPassword", u"seven77"_s);
    type("acceptInvitationConfirmation", u"seven78"_s);
    QTest::mouseClick(find<QAbstractButton>("acceptInvitationSubmit"), Qt::LeftButton);
    EXPECT_EQ(requestsFor(u"/invitations/a?b c/accept-with-registration"_s), 0);

    type("acceptInvitationName", u"Dan Reyes"_s);
    type("acceptInvitationPassword", u"long-enough"_s);
    type("acceptInvitationConfirmation", u"long-enough"_s);
    QTest::mouseClick(find<QAbstractButton>("acceptInvitationSubmit"), Qt::LeftButton);
    auto *error = find<QLabel>("acceptInvitationFormError");
    // The label is found before the answer comes, so it exists hidden from the start and the wait
    // is for its visibility, not its creation.
    ASSERT_TRUE(waitUntil([error] { return error->isVisible(); }));
    EXPECT_EQ(error->text(), u"The password is too common."_s);
    EXPECT_EQ(find<ui::TextField>("acceptInvitationName")->text(), u"Dan Reyes"_s);
    EXPECT_TRUE(find<QAbstractButton>("acceptInvitationSubmit")->isEnabled());
    const auto sent = std::find_if(server.requests().begin(), server.requests().end(),
        [](const testsupport::RecordedRequest &r) { return r.method == "POST"; });
    ASSERT_NE(sent, server.requests().end());
    // The password may travel in the body only; a path can end up in logs.
    EXPECT_FALSE(sent->path.contains(u"long-enough"_s));
}

// The 201 carries no token to sign in with, so the screen has to ask for the user again before it
// goes to the dashboard.
TEST_F(AcceptInvitation, ARegistrationAnsweredWithoutATokenStillReloadsTheSessionAndLeaves)
{
    server.script("GET", kPath, ScriptedReply::json(200, invitation(false)));
    server.script("POST", kPath + u"/accept-with-registration"_s,
        ScriptedReply::json(201, Json { { "success", true }, { "message", "Joined" } }));
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, envelope({ { "user", authtest::userJson(true) } })));
    openInvitation();
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"acceptInvitationName"_s) != nullptr; }));
    type("acceptInvitationName", u"Dan Reyes"_s);
    type("acceptInvitationPassword", u"long-enough"_s);
    type("acceptInvitationConfirmation", u"long-enough"_s);
    QTest::mouseClick(find<QAbstractButton>("acceptInvitationSubmit"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return location().startsWith(u"/dashboard"_s); }));
}

TEST_F(AcceptInvitation, RendersItsStates)
{
    iconsJudged = false;
    server.script("GET", kPath, ScriptedReply::json(200, invitation(false)));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        open(locationOf(routeids::invite, { { u"token", kToken } }), locale, QSize(1280, 720));
        ASSERT_TRUE(waitUntil(
            [this] { return window->findChild<QWidget *>(u"acceptInvitationName"_s) != nullptr; }));
        // left(2) cuts "pt_BR" to "pt", which gives names ending in "en", "pt" and "es".
        render(u"team-invitation-form-"_s + locale.name().left(2));
    }
    server.script("GET", u"/api/v1/invitations/expired"_s,
        ScriptedReply::json(
            410, Json { { "success", false }, { "message", "This invitation has expired." } }));
    open(locationOf(routeids::invite, { { u"token", u"expired"_s } }),
        QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(450, 720));
    ASSERT_TRUE(waitUntil([this] { return !failureText().isEmpty(); }));
    // The backend's message is shown as it was sent, in English, although the screen is open in
    // Portuguese.
    EXPECT_EQ(failureText(), u"This invitation has expired."_s);
    render(u"team-invitation-expired-pt-450"_s);
}

} // namespace invitationtest
