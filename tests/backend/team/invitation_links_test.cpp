/*
 * Follows an invitation from the owner's request to the newcomer's joined account, with the token
 * in the path standing in for a session. The fixture sets up one company; invite posts to its team
 * and returns the token, and registerWith uses that token up. Because a token works only once,
 * checks on an open invitation come before the registration and checks on a used one after it.
 * Besides the answers, the tests look at what is left in the team, the mails and the backend's
 * log. The language cases start a backend of their own, since they need a different founder.
 */
#include "backend_process.h"

#include "stand_in_database.h"
#include "support/mail_file.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak" and invites addresses as sales people; the links are opened without a session.
class InvitationLinks : public testing::Test {
protected:
    // The company's id is read with Ann's token, so she has to be registered first.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
    }

    // Invites and returns the token belonging to that address. A failed invitation is reported
    // with EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    QString invite(const QString &email, const char *role = "sales")
    {
        const Reply invited = backend.json("POST", u"/companies/"_s + oak + u"/team"_s,
            Json { { "email", email.toStdString() }, { "role", role } }, ann);
        EXPECT_EQ(invited.status, 201) << invited.bytes.toStdString();
        return backend.invitationToken(email);
    }

    // Passes no session: the token in the path is all that lets the caller in.
    Reply registerWith(const QString &token, const Json &body)
    {
        return backend.json(
            "POST", u"/invitations/"_s + token + u"/accept-with-registration"_s, body);
    }

    // A body that is accepted as it stands; the refusal tests change one member of it. It has no
    // email, because the address comes from the invitation.
    static Json newcomer()
    {
        return Json { { "name", "Dan Reyes" }, { "password", "long-enough" },
            { "password_confirmation", "long-enough" } };
    }

    // Ann counts too, so the team is 1 before anyone joins and 2 once Dan has.
    std::size_t teamSize()
    {
        return backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data().size();
    }

    BackendProcess backend;
    QString ann, oak;
};

TEST_F(InvitationLinks, AnInvitationReadsWithoutASessionAndSaysWhetherTheAddressHasAnAccount)
{
    // Bob needs his account before the invitation is read; Dan gets none, so the two addresses
    // give the two values of has_account.
    backend.registerUser(u"bob@example.com"_s);
    for (const auto &[address, hasAccount] :
        { std::pair { u"dan@example.com"_s, false }, std::pair { u"bob@example.com"_s, true } }) {
        // The empty second argument is the session: the link is read signed out.
        const Reply shown = backend.get(u"/invitations/"_s + invite(address), {});
        ASSERT_EQ(shown.status, 200) << shown.bytes.toStdString();
        const Json invitation = shown.data()["invitation"];
        EXPECT_EQ(invitation["email"], address.toStdString());
        EXPECT_EQ(invitation["role"], "sales");
        EXPECT_EQ(invitation["company"]["name"], "Oak");
        EXPECT_TRUE(invitation["company"].contains("logo"));
        EXPECT_EQ(invitation["inviter"]["name"], "Tester");
        EXPECT_EQ(shown.data()["has_account"], hasAccount) << address.toStdString();
    }
}

// A way for an invitation to become unusable, and the one status expected both for showing it and
// for registering with it.
struct UnusableCase {
    const char *name;
    const char *how; // unknown, expired, used, cancelled
    int status;
};

class UnusableInvitation : public InvitationLinks,
                           public testing::WithParamInterface<UnusableCase> { };

TEST_P(UnusableInvitation, IsRefusedWhenShownAndWhenRegisteringAlike)
{
    const UnusableCase &c = GetParam();
    QString token = invite(u"dan@example.com"_s);
    const std::string how = c.how;
    // One added letter turns a real token into one that belongs to no invitation.
    if (how == "unknown")
        token += u"x"_s;
    // Changes the stored invitations in the backend's data folder, so the test need not wait for
    // one to run out.
    if (how == "expired")
        backendtest::StandInDatabase(backend.dataFolder()).expireInvitations();
    if (how == "used")
        ASSERT_EQ(registerWith(token, newcomer()).status, 201);
    // The list holds just the one invitation made above, so its first entry is the one to cancel.
    if (how == "cancelled") {
        const Json listed = backend.get(u"/companies/"_s + oak + u"/invitations"_s, ann).data();
        const std::string id = listed[0]["id"];
        backend.send("DELETE",
            u"/companies/"_s + oak + u"/invitations/"_s + QString::fromStdString(id), {}, ann);
    }
    // Counted only after the invitation was made unusable: in the used case Dan has already
    // joined, so it is 2 there and 1 in the others.
    const std::size_t before = teamSize();
    EXPECT_EQ(backend.get(u"/invitations/"_s + token, {}).status, c.status);
    Json other = newcomer();
    // Another name makes this a second person's attempt and not a mere repeat of Dan's own
    // request.
    other["name"] = "Eve";
    EXPECT_EQ(registerWith(token, other).status, c.status);
    EXPECT_EQ(teamSize(), before);
}

// A cancelled token answers 404 just like one that never existed, while an expired one (410) and a
// used one (409) say what became of them.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableInvitation,
    testing::Values(UnusableCase { "Unknown", "unknown", 404 },
        UnusableCase { "Cancelled", "cancelled", 404 }, UnusableCase { "Expired", "expired", 410 },
        UnusableCase { "Used", "used", 409 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InvitationLinks, RegisteringMakesTheInvitedAddressAnAccountThatHasJoined)
{
    const QString token = invite(u"dan@example.com"_s);
    Json elsewhere = newcomer();
    elsewhere["email"] = "someone-else@example.com"; // the invitation decides the address
    // Naming another address is refused, not silently ignored. The same token still registers Dan
    // below, so this refusal has not used it up.
    const Reply readdressed = registerWith(token, elsewhere);
    EXPECT_EQ(readdressed.status, 422);
    EXPECT_TRUE(readdressed.json["errors"].contains("email"));
    const Reply registered = registerWith(token, newcomer());
    ASSERT_EQ(registered.status, 201) << registered.bytes.toStdString();
    // Registering answers with a session at once; the account is read with it, without signing in
    // first.
    const QString session = QString::fromStdString(registered.data()["token"].get<std::string>());
    const Json user = backend.get(u"/auth/user"_s, session).data()["user"];
    EXPECT_EQ(user["email"], "dan@example.com");
    EXPECT_EQ(user["name"], "Dan Reyes");
    EXPECT_EQ(user["company"]["id"], oak.toStdString());
    const Json members = backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data();
    ASSERT_EQ(members.size(), 2u);
    // Ann stands first in the list, so the second entry is Dan, with the role from the invitation.
    EXPECT_EQ(members[1]["role"], "sales");
    const Reply signedIn = backend.json("POST", u"/auth/login"_s,
        Json { { "email", "dan@example.com" }, { "password", "long-enough" } });
    EXPECT_EQ(signedIn.status, 200);
    // The address from the refused attempt must not have become an account with the password sent
    // along.
    EXPECT_EQ(
        backend
            .json("POST", u"/auth/login"_s,
                Json { { "email", "someone-else@example.com" }, { "password", "long-enough" } })
            .status,
        401);
}

struct RefusedRegistrationCase {
    const char *name;
    const char *field; // the member changed, and the error expected on it
    const char *value;
};

class RefusedRegistration : public InvitationLinks,
                            public testing::WithParamInterface<RefusedRegistrationCase> { };

// Changes one member of a valid body and expects the error under that same name, so a form can
// show it beside the right field.
TEST_P(RefusedRegistration, AnswersTheFieldAndMakesNoAccount)
{
    const RefusedRegistrationCase &c = GetParam();
    const QString token = invite(u"dan@example.com"_s);
    Json body = newcomer();
    if (*c.value)
        body[c.field] = c.value;
    const Reply refused = registerWith(token, body);
    ASSERT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_TRUE(refused.json["errors"].contains(c.field)) << refused.bytes.toStdString();
    // The refusal leaves only Ann in the team and the invitation still open, so the newcomer can
    // correct the field and send again.
    EXPECT_EQ(teamSize(), 1u);
    EXPECT_EQ(backend.get(u"/invitations/"_s + token, {}).status, 200);
}

// The password seven77 has seven characters. It also no longer matches the untouched confirmation,
// but the error has to stand on the password itself. The last case differs from the password only
// in its final capital letter, so the comparison must heed case.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedRegistration,
    testing::Values(RefusedRegistrationCase { "OneLetterName", "name", "D" },
        RefusedRegistrationCase { "ShortPassword", "password", "seven77" },
        RefusedRegistrationCase { "ConfirmationDiffers", "password_confirmation", "long-enougH" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InvitationLinks, AnAddressWithAnAccountSignsInRatherThanRegisters)
{
    backend.registerUser(u"bob@example.com"_s);
    const QString token = invite(u"bob@example.com"_s);
    const Reply refused = registerWith(token, newcomer());
    EXPECT_EQ(refused.status, 422);
    // The error stands on email although the body sends none: it is the invited address that
    // already has an account.
    EXPECT_TRUE(refused.json["errors"].contains("email"));
    EXPECT_EQ(teamSize(), 1u);
}

TEST_F(InvitationLinks, TheMailCarriesTheApplicationLinkAndNoRequestLineHoldsTokenOrPassword)
{
    const QString token = invite(u"dan@example.com"_s);
    const Json mails = backend.get(u"/email-logs"_s, ann).data();
    ASSERT_FALSE(mails.empty());
    // Searches the whole list as text, so it does not depend on which field holds the link. The
    // list the owner reads shows a placeholder where the token was.
    EXPECT_NE(mails.dump().find("torvanel://invite/[token]"), std::string::npos);
    // Reading and registering both put the token in a request path. They run before the log is
    // fetched, so that both lines are in it when it is searched.
    backend.get(u"/invitations/"_s + token, {});
    ASSERT_EQ(registerWith(token, newcomer()).status, 201);
    const QString log = QString::fromUtf8(backend.log());
    EXPECT_FALSE(log.contains(u"long-enough"_s));
    // The token is in the mail's two links and nowhere else: the log masks it too.
    EXPECT_EQ(log.count(token), 0) << log.toStdString();
    // The masked forms must be present as well; otherwise a log that left these lines out
    // altogether would also pass the count of zero.
    EXPECT_TRUE(log.contains(u"torvanel://invite/[token]"_s));
    EXPECT_TRUE(log.contains(u"/invitations/[token]/accept-with-registration"_s));
    // The outbox holds the mail as it was sent, which is the one place where the real token has to
    // be.
    const auto mailed
        = testsupport::mailsTo(backend.dataFolder() + u"/outbox"_s, u"dan@example.com"_s);
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_EQ(mailed[0].html.count(token), 2) << mailed[0].html.toStdString();
}

// Someone without the program opens the mail's web link in a browser: the page names the
// inviter, the company and the role by its shown name, and leads to the program's link.
TEST_F(InvitationLinks, TheMailedWebLinkOpensAPageSayingWhoInvitesToWhatAndHowToAccept)
{
    // The role is chosen because its stored and shown names differ: fabricator in the data,
    // Installer on the page.
    const QString token = invite(u"dan@example.com"_s, "fabricator");
    const std::string mail = backend.get(u"/email-logs"_s, ann).data().dump();
    EXPECT_NE(mail.find("/api/v1/invitations/[token]"), std::string::npos) << mail;
    EXPECT_NE(mail.find("torvanel://invite/[token]"), std::string::npos) << mail;
    // Called once while the invitation is open and once after it is used. The path is the one the
    // program reads; the Accept header alone asks for a page in place of JSON.
    const auto page = [&] {
        return backend.json("GET", u"/invitations/"_s + token, Json::object(), {},
            { { "Accept", "text/html,application/xhtml+xml" } });
    };
    const Reply shown = page();
    ASSERT_EQ(shown.status, 200) << shown.bytes.toStdString();
    const QString html = QString::fromUtf8(shown.bytes);
    // The second text includes the closing quotation mark, so the link must end right after the
    // token with nothing added to it.
    for (const QString &said : { u"Tester invited dan@example.com to join Oak as Installer."_s,
             u"href=\"torvanel://invite/"_s + token + u'"' })
        EXPECT_TRUE(html.contains(said)) << said.toStdString() << "\n" << html.toStdString();
    // The browser is to show the page, not save it as a download.
    EXPECT_FALSE(shown.disposition.contains("attachment"));
    // Without the browser's Accept header the same path still answers JSON, with the role by its
    // stored name.
    EXPECT_EQ(
        backend.get(u"/invitations/"_s + token, {}).data()["invitation"]["role"], "fabricator");

    ASSERT_EQ(registerWith(token, newcomer()).status, 201);
    const Reply used = page();
    // A used link still gives a person a page to read, but with the conflict status the program
    // relies on.
    EXPECT_EQ(used.status, 409);
    EXPECT_TRUE(used.bytes.contains("already been accepted")) << used.bytes.toStdString();
}

// What is known about the company's language, and the texts its mail and page must then contain.
struct InvitationLanguageCase {
    const char *name;
    const char *founderLocale; // of the account that set the company up; empty: none
    const char *country; // of the company; empty: none
    const char *subject;
    const char *page; // the web link's page says so
};

// Does not build on InvitationLinks, whose setup would already have made a company for a founder
// without the locale under test.
class InvitationLanguage : public testing::TestWithParam<InvitationLanguageCase> { };

// A company that names no language of its own writes its invitation, mail and page, in its
// founder's language, else in its country's: a Brazilian shop's newcomer reads Portuguese.
TEST_P(InvitationLanguage, IsTheCompanysOwn)
{
    const InvitationLanguageCase &c = GetParam();
    BackendProcess backend;
    Json account { { "name", "Rita Lopes" }, { "email", "rita@marcenaria.example" },
        { "password", "secret-pass" }, { "password_confirmation", "secret-pass" } };
    // An empty case value leaves the member out of the body altogether, so the backend sees no
    // locale rather than an empty one. The country below is handled the same way.
    if (*c.founderLocale)
        account["locale"] = c.founderLocale;
    const Reply registered = backend.json("POST", u"/auth/register"_s, account);
    ASSERT_EQ(registered.status, 201) << registered.bytes.toStdString();
    const QString rita = QString::fromStdString(registered.data()["token"].get<std::string>());
    Json company { { "name", "Marcenaria Sol" } };
    if (*c.country)
        company["country"] = c.country;
    const Reply made = backend.json("POST", u"/companies"_s, company, rita);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const Reply invited
        = backend.json("POST", u"/companies/"_s + backend.companyId(rita) + u"/team"_s,
            Json { { "email", "joao@marcenaria.example" }, { "role", "fabricator" } }, rita);
    ASSERT_EQ(invited.status, 201) << invited.bytes.toStdString();
    const auto mailed
        = testsupport::mailsTo(backend.dataFolder() + u"/outbox"_s, u"joao@marcenaria.example"_s);
    // Exactly one mail goes to the address, so the subject checked next can only be the
    // invitation's.
    ASSERT_EQ(mailed.size(), 1);
    // The expected texts hold accented letters and are read as UTF-8 before comparing.
    EXPECT_EQ(mailed[0].subject, QString::fromUtf8(c.subject));
    const Reply page = backend.json("GET",
        u"/invitations/"_s + backend.invitationToken(u"joao@marcenaria.example"_s), Json::object(),
        {}, { { "Accept", "text/html" } });
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    EXPECT_TRUE(QString::fromUtf8(page.bytes).contains(QString::fromUtf8(c.page)))
        << page.bytes.toStdString();
}

// The founder's pt-BR gives Portuguese with no country set, BR gives it with no locale set, and
// with neither the texts are English. The role is translated too: Instalador or Installer for the
// same fabricator.
INSTANTIATE_TEST_SUITE_P(Cases, InvitationLanguage,
    testing::Values(
        InvitationLanguageCase { "founders", "pt-BR", "", "Você foi convidado para uma equipe",
            "Rita Lopes convidou joao@marcenaria.example para participar de Marcenaria Sol "
            "como Instalador." },
        InvitationLanguageCase {
            "countrys", "", "BR", "Você foi convidado para uma equipe", "como Instalador." },
        InvitationLanguageCase { "neither", "", "", "You are invited to join a team",
            "Rita Lopes invited joao@marcenaria.example to join Marcenaria Sol as Installer." }),
    [](const auto &info) { return std::string(info.param.name); });

// The mailed token reached the invited mailbox: joining with it, by a new account or by one
// that was never verified, leaves the address verified.
TEST_F(InvitationLinks, JoiningWithTheMailedInvitationVerifiesTheAddress)
{
    const QString bob = backend.registerUser(u"bob@example.com"_s);
    // Bob must start unverified, or finding his address verified at the end would prove nothing
    // about joining.
    ASSERT_TRUE(backend.get(u"/auth/user"_s, bob).data()["user"]["email_verified_at"].is_null());
    // Bob has an account already, so he accepts with his own session; Dan below has none and
    // registers with the token instead.
    const Reply accepted = backend.send(
        "POST", u"/invitations/"_s + invite(u"bob@example.com"_s) + u"/accept"_s, {}, bob);
    ASSERT_EQ(accepted.status, 200) << accepted.bytes.toStdString();
    const Reply registered = registerWith(invite(u"dan@example.com"_s), newcomer());
    ASSERT_EQ(registered.status, 201) << registered.bytes.toStdString();
    const QString dan = QString::fromStdString(registered.data()["token"].get<std::string>());
    for (const QString &session : { bob, dan }) {
        const Json user = backend.get(u"/auth/user"_s, session).data()["user"];
        EXPECT_TRUE(user["email_verified_at"].is_string()) << user.dump();
    }
}

// An outside client, with no session and nothing of ours: what a mail reader's link opens.
TEST_F(InvitationLinks, CurlReadsAnInvitationWithoutASessionAndAUsedTokenConflicts)
{
    const QString curl = QStandardPaths::findExecutable(u"curl"_s);
    if (curl.isEmpty())
        GTEST_SKIP() << "curl is not installed";
    const QString token = invite(u"dan@example.com"_s);
    // Runs curl and returns the status and the body. The -w option prints a line break and the
    // status after the answer, so the last line is the status; the first line is the whole body as
    // long as that holds no line break itself.
    const auto fetch = [&](const QStringList &arguments) {
        QProcess process;
        process.start(curl, QStringList { u"-s"_s, u"-w"_s, u"\n%{http_code}"_s } + arguments);
        // Waits at most 30 seconds, so a backend that does not answer fails the test and does not
        // hang it.
        EXPECT_TRUE(process.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
        return std::pair { lines.last().toInt(), lines.first() };
    };
    const QString url = backend.baseUrl() + u"/invitations/"_s + token;
    const auto [status, body] = fetch({ url });
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(u"\"dan@example.com\""_s)) << body.toStdString();
    // Uses the token up between the fetches, so the same address that gave 200 above now gives
    // 409.
    ASSERT_EQ(registerWith(token, newcomer()).status, 201);
    EXPECT_EQ(fetch({ url }).first, 409);
    // Registering from outside meets the same conflict, with a body that was accepted a moment
    // ago, so only the used token can be the cause.
    EXPECT_EQ(
        fetch({ u"-X"_s, u"POST"_s, u"-H"_s, u"Content-Type: application/json"_s, u"-d"_s,
                  QString::fromStdString(newcomer().dump()), url + u"/accept-with-registration"_s })
            .first,
        409);
}

} // namespace
