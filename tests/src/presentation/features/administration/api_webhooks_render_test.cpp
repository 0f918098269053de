/*
 * Renders the token and webhook pages and their dialogs in three languages at two widths, 54
 * render calls in all. The empty pages come first, since the records posted afterwards stay for
 * the rest of the test. One token is then revoked and one webhook called until its delivery has
 * failed, so that the second round has these states to show. Each dialog is closed and waited out
 * before the next step, because dialogs are looked up by type among the visible top-level windows.
 */
#include "api_webhooks_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/api/api_token_card.h"
#include "presentation/features/administration/api/create_token_dialog.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"
#include "presentation/features/administration/webhooks/webhook_card.h"
#include "presentation/features/administration/webhooks/webhook_deliveries_dialog.h"
#include "presentation/features/administration/webhooks/webhook_form_dialog.h"

#include "support/wait.h"

#include "ui/buttons/chip.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace apiwebhooksrendertest {

using apiwebhookstest::ApiWebhooksTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

using ApiWebhooksRender = ApiWebhooksTest;

// A shop's tokens (limited and expiring, revoked) and webhooks (with and without events, one
// delivery answered with a failure), each page and dialog in every language at the wide and the
// narrow width, light and dark.
TEST_F(ApiWebhooksRender, PagesAndDialogsAreReadableInEveryLanguageAndWidth)
{
    iconsJudged = true;
    signInWithTheReceiver();
    // Scripted before any webhook exists: the test call further down gets this 500, which is what
    // makes the delivery fail.
    server.script("POST", u"/hooks/torvanel"_s, ScriptedReply::json(500, Json { { "ok", false } }));
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    // Tells the pictures apart by language and width, as in "pt_BR-500"; the height is 800
    // throughout and left out.
    const auto suffixOf = [](const char *tag, QSize size) {
        return QString::fromLatin1(tag) + u'-' + QString::number(size.width());
    };
    // Before the shop has any: the token page keeps its address and way to the webhooks.
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 800), QSize(500, 800) }) {
            open(locationOf(routeids::apiSettings), locale, size);
            ASSERT_NE(shownWidget<QWidget>(u"apiTokensEmptyNotice"_s), nullptr);
            render(u"api-tokens-empty-"_s + suffixOf(tag, size));
            open(locationOf(routeids::webhookSettings), locale, size);
            ASSERT_NE(shownWidget<QWidget>(u"webhooksEmpty"_s), nullptr);
            render(u"webhooks-empty-"_s + suffixOf(tag, size));
        }
    }
    const auto client = container.read(apiClientProvider);
    testsupport::awaitTask(client->post(u"/api-tokens"_s,
        Json { { "name", "Integração ERP São José" },
            { "permissions", Json::array({ "clients:read", "quotes:read", "orders:read" }) },
            { "expires_in_days", 90 } }));
    // The reply nests the token's record under data.token; its id is needed for the revoke path
    // and for finding its card.
    const Json revoked = testsupport::awaitTask(
        client->post(u"/api-tokens"_s, Json { { "name", "Painel da Loja" } }))
                             .data["data"]["token"];
    testsupport::awaitTask(client->post(u"/api-tokens/"_s + idText(revoked) + u"/revoke"_s));
    const QString hook = postedId(u"/webhooks"_s,
        Json { { "name", "Avisos do ERP" },
            { "url", server.url(u"/hooks/torvanel"_s).toString().toStdString() },
            { "events", Json::array({ "client.created", "order.created", "payment.received" }) } });
    postedId(u"/webhooks"_s,
        Json { { "name", "Estoque Açores" }, { "url", "https://erp.example.com/estoque" },
            { "events", Json::array() } });
    testsupport::awaitTask(client->post(u"/webhooks/"_s + hook + u"/test"_s));
    // The result of the call may come after the post has returned, so the deliveries are read
    // again until the first one is failed. The emptiness check goes before the index, which needs
    // an entry.
    ASSERT_TRUE(waitUntil([&] {
        const Json deliveries
            = testsupport::awaitTask(client->get(u"/webhooks/"_s + hook + u"/deliveries"_s))
                  .data["data"]["data"];
        return !deliveries.empty() && deliveries[0]["status"] == "failed";
    }));

    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 800), QSize(500, 800) }) {
            const QString suffix = suffixOf(tag, size);
            open(locationOf(routeids::apiSettings), locale, size);
            // A shown card means the list has loaded; a picture taken sooner could catch the page
            // without it.
            ASSERT_NE(shownWidget<ApiTokenCard>(u"apiTokenCard_"_s + idText(revoked)), nullptr);
            render(u"api-tokens-"_s + suffix);

            click(shownWidget<QWidget>(u"apiSettingsCreate"_s));
            auto *create = shownDialog<CreateTokenDialog>();
            ASSERT_NE(create, nullptr);
            // The scope chips can come after the dialog itself, so one of them is awaited before
            // the picture.
            ASSERT_TRUE(waitUntil(
                [&] { return create->findChild<ui::Chip *>(u"createTokenScope_clients:read"_s); }));
            click(create->expirySwitch());
            render(u"api-token-create-"_s + suffix, create);
            // Rejected, not submitted: no further token is made, so each round finds the same
            // list.
            create->reject();
            ASSERT_TRUE(dialogGone<CreateTokenDialog>());

            // Opens the dialog straight from a fixed value instead of creating a token, which
            // keeps the text the same in each round and the list unchanged.
            revealToken(window, u"Integração ERP"_s, u"tvn_3f9c2a7d1b8e4f60a5c9d2e7b1f4a8c3"_s);
            auto *token = shownDialog<SecretRevealDialog>();
            ASSERT_NE(token, nullptr);
            render(u"api-token-created-"_s + suffix, token);
            // This dialog has the same type as the webhook secret's below; left open, it could be
            // found in its place.
            token->accept();
            ASSERT_TRUE(dialogGone<SecretRevealDialog>());

            open(locationOf(routeids::webhookSettings), locale, size);
            ASSERT_NE(shownWidget<WebhookCard>(u"webhookCard_"_s + hook), nullptr);
            render(u"webhooks-"_s + suffix);

            click(shownWidget<QWidget>(u"webhooksCreate"_s));
            auto *form = shownDialog<WebhookFormDialog>();
            ASSERT_NE(form, nullptr);
            // The same wait for the event chips; the reject that follows leaves the two webhooks
            // as they are.
            ASSERT_TRUE(waitUntil(
                [&] { return form->findChild<ui::Chip *>(u"webhookFormEvent_client.created"_s); }));
            render(u"webhook-form-"_s + suffix, form);
            form->reject();
            ASSERT_TRUE(dialogGone<WebhookFormDialog>());

            // Opens the hook that has the failed delivery. The menu entry is picked by its value,
            // not its text, so one call serves each language.
            chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + hook), u"webhookMenu"_s,
                u"deliveries"_s);
            auto *deliveries = shownDialog<WebhookDeliveriesDialog>();
            ASSERT_NE(deliveries, nullptr);
            // The replay control is awaited as the sign that the delivery has been listed.
            ASSERT_TRUE(waitUntil(
                [&] { return deliveries->findChild<QWidget *>(u"webhookDeliveryReplay"_s); }));
            render(u"webhook-deliveries-"_s + suffix, deliveries);
            deliveries->accept();
            ASSERT_TRUE(dialogGone<WebhookDeliveriesDialog>());

            revealWebhookSecret(window, u"whsec_9b1d4e7a2c5f8036d1a4b7e0c3f6a9d2"_s);
            auto *secret = shownDialog<SecretRevealDialog>();
            ASSERT_NE(secret, nullptr);
            render(u"webhook-secret-"_s + suffix, secret);
            secret->accept();
            ASSERT_TRUE(dialogGone<SecretRevealDialog>());
        }
    }
}

} // namespace apiwebhooksrendertest
