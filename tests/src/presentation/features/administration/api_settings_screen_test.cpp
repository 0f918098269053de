/*
 * Checks the API token page, and for failed loads the webhook page too. One test takes a token
 * through its whole life against the backend and tries it on the public API; the others script the
 * replies to hold, fail or refuse a request at a chosen moment. The tests follow the path from the
 * create dialog through the POST to the reveal dialog and the card in the list. Throughout, the
 * plain text of a token is seen only in the reveal dialog, and a failure is never presented as an
 * empty list or a finished token.
 */
#include "api_webhooks_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/api/api_token_card.h"
#include "presentation/features/administration/api/create_token_dialog.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"

#include "support/log_capture.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace apisettingsscreentest {

using apiwebhookstest::ApiWebhooksTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The whole life of a token with the mouse: made on the empty page, its text shown once and
// copied, used by an outside program on the public API, revoked, then refused there.
TEST_F(ApiWebhooksTest, ATokenIsShownOnceUsedOnThePublicApiRevokedAndThenRefused)
{
    signInToBackend(true);
    // Gives the public API exactly one client to return, so the read further down has a known
    // answer.
    postedId(u"/clients"_s, Json { { "name", "Marcenaria São José" } });
    // Started before the page opens and kept until the end of the test, so the last loop can look
    // through everything logged while the token was made, copied, used and deleted.
    const testsupport::LogCapture log;
    open(locationOf(routeids::apiSettings), QLocale(QLocale::English), QSize(1280, 900));
    auto *emptyNotice = shownWidget<QWidget>(u"apiTokensEmptyNotice"_s);
    ASSERT_NE(emptyNotice, nullptr);
    click(emptyNotice->findChild<ui::Button *>(u"apiTokensEmptyCreate"_s));

    auto *dialog = shownDialog<CreateTokenDialog>();
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog->nameField()->lineEdit(), u"  Integração ERP  "_s);
    auto *scope = dialog->findChild<ui::Chip *>(u"createTokenScope_clients:read"_s);
    // The scope chips are built when the scopes have loaded, which may be after the dialog is
    // shown, so the chip is looked up again on each try.
    ASSERT_TRUE(waitUntil([&] {
        scope = dialog->findChild<ui::Chip *>(u"createTokenScope_clients:read"_s);
        return scope != nullptr;
    }));
    click(scope);
    clickEnabled(dialog->createButton());

    auto *reveal = shownDialog<SecretRevealDialog>();
    ASSERT_NE(reveal, nullptr);
    // Kept now, because the list shows no plain text later and both calls to the public API need
    // it.
    const QString plain = reveal->secretView()->toPlainText();
    EXPECT_TRUE(plain.startsWith(u"tvn_"_s)) << plain.toStdString();
    EXPECT_TRUE(reveal->secretView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    click(reveal->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plain);
    // The notice has to be on the dialog itself, not on the window behind it, where notice()
    // looks.
    EXPECT_EQ(noticeOn(reveal), u"Token copied!"_s);
    // A click on the scrim leaves the only sight of the token on screen.
    QTest::mouseClick(reveal, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(reveal->isVisible());
    click(reveal->findChild<ui::Button *>(u"secretRevealDone"_s));
    ASSERT_TRUE(dialogGone<SecretRevealDialog>());

    // Asks the backend directly, which shows what was stored and not merely what the page
    // displays. The id it returns also names the card.
    const Json tokens = listOf(u"/api-tokens"_s);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0]["name"], "Integração ERP") << "the name is sent trimmed";
    EXPECT_EQ(tokens[0]["permissions"], Json::array({ "clients:read" }));
    const QString id = idText(tokens[0]);
    auto *card = shownWidget<ApiTokenCard>(u"apiTokenCard_"_s + id);
    ASSERT_NE(card, nullptr);

    // Sent with the new token instead of the session of the signed-in user, which proves that the
    // token works by itself and that clients:read is enough for this call.
    const Json read = sendToBackend("GET", u"/public/clients"_s, Json::object(), plain);
    ASSERT_TRUE(read.contains("data")) << read.dump();
    ASSERT_EQ(read["data"].size(), 1u);
    EXPECT_EQ(read["data"][0]["name"], "Marcenaria São José");

    confirm([&] { chooseInMenu(card, u"apiTokenMenu"_s, u"revoke"_s); }, true);
    // Finds the card by name on every try instead of using the pointer from before, since the list
    // may build new cards after the revocation.
    ASSERT_TRUE(waitUntil([&] {
        auto *shown = window->findChild<ApiTokenCard *>(u"apiTokenCard_"_s + id);
        auto *badge = shown ? shown->findChild<QLabel *>(u"apiTokenBadge"_s) : nullptr;
        return badge && badge->text() == u"REVOKED"_s;
    }));
    EXPECT_EQ(notice(), u"Token revoked"_s);
    // The same request that succeeded before, so the only difference is the revocation.
    const Json refused = sendToBackend("GET", u"/public/clients"_s, Json::object(), plain);
    EXPECT_EQ(refused.value("error_code", ""), "invalid_token") << refused.dump();

    // A question answered no sends nothing; a yes deletes the token for good.
    confirm(
        [&] {
            chooseInMenu(
                shownWidget<ApiTokenCard>(u"apiTokenCard_"_s + id), u"apiTokenMenu"_s, u"delete"_s);
        },
        false);
    // Revoking leaves the token in the list, and so does a declined deletion; the count drops to
    // zero only after the yes below.
    EXPECT_EQ(listOf(u"/api-tokens"_s).size(), 1u);
    confirm(
        [&] {
            chooseInMenu(
                shownWidget<ApiTokenCard>(u"apiTokenCard_"_s + id), u"apiTokenMenu"_s, u"delete"_s);
        },
        true);
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"apiTokensEmptyNotice"_s); }));
    EXPECT_EQ(notice(), u"Token deleted"_s);
    EXPECT_TRUE(listOf(u"/api-tokens"_s).empty());

    click(shownWidget<QWidget>(u"apiWebhooksEntry"_s));
    EXPECT_TRUE(waitUntil([this] { return location() == locationOf(routeids::webhookSettings); }));

    for (const QString &line : testsupport::LogCapture::lines())
        EXPECT_FALSE(line.contains(plain)) << line.toStdString();
}

// The token made after its dialog was closed is in the list; its text is shown to nobody.
TEST_F(ApiWebhooksTest, ATokenMadeAfterItsDialogClosedOpensNoDialogButJoinsTheList)
{
    signInScripted();
    const Json token { { "id", "5" }, { "name", "Balcão" }, { "is_active", true },
        { "created_at", "2026-03-01T10:00:00Z" }, { "updated_at", "2026-03-01T10:00:00Z" } };
    // Two replies for the same path are used in turn: the page first loads an empty list, and the
    // load after the token is made finds it there.
    server.script("GET", u"/api/v1/api-tokens"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    server.script("GET", u"/api/v1/api-tokens"_s,
        ScriptedReply::json(200, Json { { "data", Json::array({ token }) } }));
    // An empty list of scopes still counts as loaded, so the create button can be enabled; a
    // failed load would keep it off.
    server.script("GET", u"/api/v1/api-tokens/scopes"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("POST", u"/api/v1/api-tokens"_s,
        ScriptedReply::json(
            201, Json { { "data", Json { { "token", token }, { "plain_token", "tvn_held" } } } })
            .heldBy(gate));
    open(locationOf(routeids::apiSettings), QLocale(QLocale::English), QSize(1280, 900));
    click(shownWidget<QWidget>(u"apiSettingsCreate"_s));
    auto *dialog = shownDialog<CreateTokenDialog>();
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog->nameField()->lineEdit(), u"Balcão"_s);
    clickEnabled(dialog->createButton());
    // The request must have left before the dialog closes. Closing sooner would test a token that
    // was never asked for.
    ASSERT_TRUE(waitUntil([this] {
        return std::any_of(server.requests().begin(), server.requests().end(),
            [](const auto &request) { return request.method == "POST"; });
    }));
    // The point lies near the corner, on the scrim around the dialog's panel. This dialog may be
    // closed that way, unlike the one that reveals a token.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(dialogGone<CreateTokenDialog>());

    gate->open();
    // The card is awaited first because it shows that the held reply has been dealt with; only
    // then does a count of zero reveal dialogs mean that none was opened.
    EXPECT_NE(shownWidget<ApiTokenCard>(u"apiTokenCard_5"_s), nullptr);
    EXPECT_EQ(shownDialogCount<SecretRevealDialog>(), 0);
}

// One page whose list fails: area is the start of its widgets' object names, so apiTokens gives
// apiTokensError, and shown is the object name of the card expected after the retry.
struct FailedListCase {
    const char *name;
    RouteId page;
    const char *path;
    const char *area;
    const char *shown;
};

class FailedList : public ApiWebhooksTest, public testing::WithParamInterface<FailedListCase> { };

// A list that failed to load is a failure with its retry, never an empty list.
TEST_P(FailedList, ShowsTheFailureAndLoadsAgainOnRetry)
{
    const FailedListCase &c = GetParam();
    signInScripted();
    const QString path = QString::fromLatin1(c.path);
    server.script("GET", path, ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    // One body serves both pages. It has the id, name and dates that both need, plus the url and
    // events of a webhook, and its id 8 is the one in both expected card names.
    server.script("GET", path,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json { { "id", "8" }, { "name", "Integração Açores" },
                    { "url", "https://erp.example.com/h" }, { "events", Json::array() },
                    { "created_at", "2026-03-01T10:00:00Z" },
                    { "updated_at", "2026-03-01T10:00:00Z" } } }) } }));
    open(locationOf(c.page), QLocale(QLocale::English), QSize(1280, 900));
    auto *failure = shownWidget<QWidget>(QString::fromLatin1(c.area) + u"Error"_s);
    ASSERT_NE(failure, nullptr);
    // The card must be absent at this point, or finding it after the retry would prove nothing.
    EXPECT_EQ(window->findChild<QWidget *>(QString::fromLatin1(c.shown)), nullptr);
    click(failure->findChild<QAbstractButton *>(u"errorStateRetry"_s));
    EXPECT_NE(shownWidget<QWidget>(QString::fromLatin1(c.shown)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pages, FailedList,
    testing::Values(FailedListCase { "tokens", routeids::apiSettings, "/api/v1/api-tokens",
                        "apiTokens", "apiTokenCard_8" },
        FailedListCase { "webhooks", routeids::webhookSettings, "/api/v1/webhooks", "webhooks",
            "webhookCard_8" }),
    [](const auto &info) { return std::string(info.param.name); });

// Until the scopes have loaded no token can be made: one made then would get full access.
TEST_F(ApiWebhooksTest, CreateStaysOffWhileTheScopesFailedAndARefusalKeepsTheInput)
{
    signInScripted();
    server.script("GET", u"/api/v1/api-tokens"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    // The first request for the scopes fails and the one sent by the retry succeeds, again in the
    // order scripted.
    server.script("GET", u"/api/v1/api-tokens/scopes"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/api-tokens/scopes"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json {
                                  { "scope", "clients:read" }, { "description", "Read clients" } },
                    Json { { "scope", "quotes:read" }, { "description", "Read quotes" } } }) } }));
    server.script("POST", u"/api/v1/api-tokens"_s,
        ScriptedReply::json(422,
            Json { { "message", "The name has already been taken." },
                { "errors",
                    Json { { "name", Json::array({ "The name has already been taken." }) } } } }));
    open(locationOf(routeids::apiSettings), QLocale(QLocale::English), QSize(1280, 900));
    click(shownWidget<QWidget>(u"apiSettingsCreate"_s));
    auto *dialog = shownDialog<CreateTokenDialog>();
    ASSERT_NE(dialog, nullptr);
    QWidget *failed = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        failed = dialog->findChild<QWidget *>(u"createTokenScopesError"_s);
        return failed != nullptr;
    }));
    EXPECT_NE(failed->findChild<QLabel *>()->text().indexOf(u"Failed to load scopes"_s), -1);
    EXPECT_FALSE(dialog->createButton()->isEnabled());

    // Filled in while the scopes are still missing, so the test also shows that loading them again
    // does not clear the form.
    typeInto(dialog->nameField()->lineEdit(), u"Painel da Loja"_s);
    click(dialog->expirySwitch());
    // The x is dropped while typing, so 9x0 leaves 90, which is the number expected in the
    // request.
    typeInto(dialog->daysField()->lineEdit(), u"9x0"_s);
    EXPECT_EQ(dialog->daysField()->text(), u"90"_s) << "the field takes digits only";
    click(failed->findChild<QAbstractButton *>(u"createTokenScopesRetry"_s));
    // The button is used only after the chips have arrived, since it stays off until the scopes
    // are known.
    ASSERT_TRUE(waitUntil([&] {
        return dialog->findChild<ui::Chip *>(u"createTokenScope_quotes:read"_s) != nullptr;
    }));
    clickEnabled(dialog->createButton());

    ASSERT_TRUE(waitUntil([&] { return !noticeOn(dialog).isEmpty(); }));
    EXPECT_EQ(noticeOn(dialog), u"The name has already been taken."_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->nameField()->text(), u"Painel da Loja"_s);
    EXPECT_EQ(dialog->daysField()->text(), u"90"_s);
    // Waited for, because the button may come back a moment after the notice; without it the user
    // could not correct the name and try again.
    EXPECT_TRUE(waitUntil([&] { return dialog->createButton()->isEnabled(); }));
    const auto posted = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.method == "POST"; });
    ASSERT_NE(posted, server.requests().end());
    // The whole body is compared, so an additional key would fail the test. The days are sent as
    // the number 90, not as text.
    EXPECT_EQ(posted->json(), (Json { { "name", "Painel da Loja" }, { "expires_in_days", 90 } }))
        << "no scope chosen is full access, sent as no permissions at all";
}

} // namespace apisettingsscreentest
