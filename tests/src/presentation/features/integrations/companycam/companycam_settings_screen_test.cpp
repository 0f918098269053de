#include "companycam_settings_fixture.h"

#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/features/integrations/companycam/companycam_settings_screen.h"

#include "ui/buttons/button.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace companycamtest {

const QString kStatus = u"/api/v1/companycam/status"_s;
const QString kConnectToken = u"/api/v1/companycam/connect-token"_s;

ScriptedReply answered(const Json &data, int status = 200)
{
    if (status >= 300)
        return ScriptedReply::json(
            status, Json { { "success", false }, { "message", "The token was refused" } });
    return ScriptedReply::json(status, Json { { "success", true }, { "data", data } });
}

Json notConnected(bool oauth)
{
    return Json { { "connected", false }, { "oauth_available", oauth } };
}

/// The settings page over the scripted server, signed in as the owner of company 3.
class CompanyCamSettings : public CompanyCamPages {
protected:
    void SetUp() override { signInScripted(); }

    void typeToken(const QString &text)
    {
        auto *field = shown<AppFormField>(u"companyCamToken"_s);
        ASSERT_NE(field, nullptr);
        field->lineEdit()->setFocus();
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }

    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.path == path)
                found.append(request);
        }
        return found;
    }
};

// The page as the connection stands: the company's name (or nothing after "Connected to ")
// with the disconnect alone; the sign-in only where the backend offers it, the token's label
// and button changing with it; a failed read its error with a retry.
TEST_F(CompanyCamSettings, ShowsTheConnectionAsItStands)
{
    const struct {
        const char *name;
        ScriptedReply status;
        const char *connectedTo; // null: no such line
        bool signIn;
        const char *tokenLabel; // null: no token field
        ui::Button::Variant useToken;
        bool error;
    } cases[] = {
        { "connected with a name",
            answered({ { "connected", true }, { "cc_company_name", "Oak Kitchens" },
                { "oauth_available", true } }),
            "Connected to Oak Kitchens", false, nullptr, {}, false },
        { "connected without a name",
            answered({ { "connected", true }, { "oauth_available", true } }), "Connected to ",
            false, nullptr, {}, false },
        { "not connected, sign-in offered", answered(notConnected(true)), nullptr, true,
            "Or paste an access token", ui::Button::Variant::Outlined, false },
        { "not connected, token only", answered(notConnected(false)), nullptr, false,
            "CompanyCam access token", ui::Button::Variant::Filled, false },
        { "failed", answered({}, 500), nullptr, false, nullptr, {}, true },
    };
    for (const auto &c : cases) {
        server.script("GET", kStatus, c.status);
        openSettings();
        const QString shownFirst = c.error ? u"companyCamStatusError"_s
            : c.connectedTo                ? u"companyCamConnectedTo"_s
                                           : u"companyCamToken"_s;
        ASSERT_NE(shown(shownFirst), nullptr) << c.name;
        EXPECT_EQ(showing(u"companyCamHowItWorks"_s), !c.error) << c.name;
        if (c.connectedTo)
            EXPECT_EQ(
                shown<QLabel>(u"companyCamConnectedTo"_s)->text(), QString::fromUtf8(c.connectedTo))
                << c.name;
        EXPECT_EQ(showing(u"companyCamDisconnect"_s), c.connectedTo != nullptr) << c.name;
        EXPECT_EQ(showing(u"companyCamConnect"_s), c.signIn) << c.name;
        EXPECT_EQ(showing(u"companyCamToken"_s), c.tokenLabel != nullptr) << c.name;
        if (c.tokenLabel) {
            auto *token = shown<AppFormField>(u"companyCamToken"_s);
            EXPECT_EQ(token->label(), QString::fromUtf8(c.tokenLabel)) << c.name;
            EXPECT_EQ(token->lineEdit()->echoMode(), QLineEdit::Password) << c.name;
            EXPECT_EQ(shown<ui::Button>(u"companyCamUseToken"_s)->variant(), c.useToken) << c.name;
        }
    }
    // The retry reads the status again.
    server.script("GET", kStatus, answered(notConnected(true)));
    click(u"errorStateRetry"_s);
    EXPECT_NE(shown(u"companyCamToken"_s), nullptr);
}

// A blank token is never sent; one typed with blanks around is sent without them, every button
// waits while it goes, and once it went through nothing of it stays on screen.
TEST_F(CompanyCamSettings, SendsTheTokenTrimmedAndClearsIt)
{
    server.script("GET", kStatus, answered(notConnected(true)));
    auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("POST", kConnectToken, answered(Json::object()).heldBy(gate));
    openSettings();
    typeToken(u"   "_s);
    EXPECT_FALSE(shown<QAbstractButton>(u"companyCamUseToken"_s)->isEnabled());
    QTest::keyClick(shown<AppFormField>(u"companyCamToken"_s)->lineEdit(), Qt::Key_Return);
    typeToken(u"  ccp_9f8e7d6c5b4a  "_s);
    click(u"companyCamUseToken"_s);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(kConnectToken).isEmpty(); }));
    EXPECT_FALSE(shown<QAbstractButton>(u"companyCamUseToken"_s)->isEnabled());
    EXPECT_FALSE(shown<QAbstractButton>(u"companyCamConnect"_s)->isEnabled());
    gate->open();
    // The status has yet to show the connection: the page still offers the token, emptied.
    EXPECT_TRUE(waitUntil([&] {
        auto *token = window->findChild<AppFormField *>(u"companyCamToken"_s);
        return token && token->text().isEmpty();
    }));
    const auto sent = requestsTo(kConnectToken);
    ASSERT_EQ(sent.size(), 1) << "the blank token went too";
    EXPECT_EQ(sent.first().json(), (Json { { "access_token", "ccp_9f8e7d6c5b4a" } }));
}

// A refused token is told, stays in the field for the user to mend, and the buttons come back;
// the status is not read again for it.
TEST_F(CompanyCamSettings, ARefusedTokenIsToldAndKept)
{
    server.script("GET", kStatus, answered(notConnected(false)));
    server.script("POST", kConnectToken, answered({}, 422));
    openSettings();
    typeToken(u"ccp_short"_s);
    const qsizetype reads = requestsFor(u"/companycam/status"_s);
    click(u"companyCamUseToken"_s);
    EXPECT_TRUE(waitForNoticeContaining(u"The token was refused"_s)) << notice().toStdString();
    EXPECT_TRUE(
        waitUntil([&] { return shown<QAbstractButton>(u"companyCamUseToken"_s)->isEnabled(); }));
    EXPECT_EQ(shown<AppFormField>(u"companyCamToken"_s)->text(), u"ccp_short"_s);
    EXPECT_EQ(requestsFor(u"/companycam/status"_s), reads);
}

// The browser is given CompanyCam's sign-in page only when it is a web page; another address
// opens nothing and says so.
TEST_F(CompanyCamSettings, OpensOnlyAWebPageToSignIn)
{
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        { "https://app.companycam.example/oauth/authorize?state=s1", true },
        { "http://localhost:8123/companycam/consent?state=s2", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "https:///no-host", false },
    };
    for (const auto &c : cases) {
        opened.clear();
        server.clearRequests();
        server.script("GET", kStatus, answered(notConnected(true)));
        server.script("GET", u"/api/v1/companycam/auth-url"_s, answered({ { "url", c.address } }));
        openSettings();
        click(u"companyCamConnect"_s);
        ASSERT_TRUE(waitUntil([&] {
            return !requestsTo(u"/api/v1/companycam/auth-url"_s).isEmpty();
        })) << c.address;
        if (c.opens) {
            EXPECT_TRUE(waitUntil([&] { return !opened.isEmpty(); })) << c.address;
            EXPECT_EQ(opened, QList { QUrl(QString::fromUtf8(c.address)) }) << c.address;
        } else {
            EXPECT_TRUE(waitForNoticeContaining(u"Could not open website"_s)) << c.address;
            EXPECT_TRUE(opened.isEmpty()) << c.address;
        }
    }
}

// Disconnecting asks nothing first and shows the way to connect again.
TEST_F(CompanyCamSettings, DisconnectsAtOnce)
{
    server.script("GET", kStatus,
        answered({ { "connected", true }, { "cc_company_name", "Oak Kitchens" },
            { "oauth_available", false } }));
    server.script("POST", u"/api/v1/companycam/disconnect"_s, answered(Json::object()));
    openSettings();
    server.script("GET", kStatus, answered(notConnected(false)));
    click(u"companyCamDisconnect"_s);
    EXPECT_NE(shown(u"companyCamToken"_s), nullptr);
    EXPECT_EQ(requestsTo(u"/api/v1/companycam/disconnect"_s).size(), 1);
}

// Both states of the page in the application's themes, languages and a wide and a narrow
// window, for people to look at (build/ui-renders/companycam-settings-*.png); every text on
// them can be read.
TEST_F(CompanyCamSettings, RendersBothStatesReadably)
{
    const Json states[] = { notConnected(true),
        { { "connected", true }, { "cc_company_name", "Oak Kitchens" },
            { "oauth_available", true } } };
    for (const Json &state : states) {
        for (const char *language : { "en", "pt_BR", "es" }) {
            for (const int width : { 1280, 500 }) {
                server.script("GET", kStatus, answered(state));
                openSettings(QSize(width, 720), QLocale(QString::fromLatin1(language)));
                ASSERT_NE(shown(u"companyCamHowItWorks"_s), nullptr);
                render(
                    u"companycam-settings-%1-%2-%3"_s
                        .arg(state["connected"].get<bool>() ? u"connected"_s : u"not-connected"_s,
                            QString::fromLatin1(language))
                        .arg(width));
            }
        }
    }
}

} // namespace companycamtest
