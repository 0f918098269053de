/*
 * Drives the webhook settings screen with clicks and typed text, then checks the widgets, the
 * stored webhooks and the requests that went out. The first test follows one webhook from creation
 * to deletion, with the scripted server as the receiver of its calls. The other two script the
 * replies of the API itself, to reach states such as a failed event catalogue, a failed delivery
 * log or a creation that returns no secret. Dialogs and lists fill in after a reply arrives, so
 * the tests wait for a widget before they use it.
 */
#include "api_webhooks_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"
#include "presentation/features/administration/webhooks/webhook_card.h"
#include "presentation/features/administration/webhooks/webhook_deliveries_dialog.h"
#include "presentation/features/administration/webhooks/webhook_form_dialog.h"

#include "support/log_capture.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace webhookssettingsscreentest {

using apiwebhookstest::ApiWebhooksTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The calls the test's receiver took, and whether each was signed with `secret`.
struct Received {
    QByteArray event;
    // Holds for the secret handed to `received` only: the same call can be true for one secret and
    // false for another.
    bool signedWith;
};

class WebhooksTest : public ApiWebhooksTest {
protected:
    // Reads the server's whole request log anew each time, so the list grows through a test and
    // keeps the order of arrival. A call with a wrong signature is still listed, which lets a test
    // wait for the count first and judge the signature after.
    QList<Received> received(const QString &secret) const
    {
        QList<Received> calls;
        for (const auto &request : server.requests()) {
            if (request.path != u"/hooks/torvanel"_s)
                continue;
            // The signature depends on the exact bytes of the body, so it is computed from the
            // body as received and not from parsed JSON.
            const QByteArray signature = webhookSignature(request.body, secret);
            calls.append({ request.header("X-Webhook-Event"),
                request.header("X-Webhook-Signature") == signature });
        }
        return calls;
    }
};

// Made with the mouse, refused once for an address the backend does not call, then saved with
// its secret shown once; tested, its delivery listed and replayed, its secret rotated.
TEST_F(WebhooksTest, AWebhookIsMadeTestedReplayedAndGetsANewSecret)
{
    signInWithTheReceiver();
    server.script("POST", u"/hooks/torvanel"_s, ScriptedReply::json(200, Json { { "ok", true } }));
    // Starts before the screen opens, so the lines checked at the end cover the whole time in
    // which the two secrets are in use.
    const testsupport::LogCapture log;
    open(locationOf(routeids::webhookSettings), QLocale(QLocale::English), QSize(1280, 900));
    auto *empty = shownWidget<QWidget>(u"webhooksEmpty"_s);
    ASSERT_NE(empty, nullptr);
    click(empty->findChild<QAbstractButton *>(u"emptyStateAction"_s));

    auto *form = shownDialog<WebhookFormDialog>();
    ASSERT_NE(form, nullptr);
    typeInto(form->nameField()->lineEdit(), u"Avisos do ERP"_s);
    typeInto(form->urlField()->lineEdit(), u"ftp://arquivos.oak.example/hooks"_s);
    ui::Chip *event = nullptr;
    // The event chips appear only once the catalogue has loaded; the wait also fills `event` for
    // the click below.
    ASSERT_TRUE(waitUntil([&] {
        event = form->findChild<ui::Chip *>(u"webhookFormEvent_client.created"_s);
        return event != nullptr;
    }));
    click(event);
    clickEnabled(form->saveButton());
    ASSERT_TRUE(waitUntil([&] { return !noticeOn(form).isEmpty(); }));
    EXPECT_TRUE(form->isVisible()) << "a refused save keeps the form";
    EXPECT_EQ(form->nameField()->text(), u"Avisos do ERP"_s);
    EXPECT_EQ(form->selectedEvents(), QStringList { u"client.created"_s });
    // The refusal must leave nothing behind in the stored list, not just show a notice.
    EXPECT_TRUE(listOf(u"/webhooks"_s).empty());

    // Selects the refused address so that the typed one replaces it.
    form->urlField()->lineEdit()->selectAll();
    typeInto(form->urlField()->lineEdit(), server.url(u"/hooks/torvanel"_s).toString());
    clickEnabled(form->saveButton());
    // Kept for the rest of the test: it proves the signatures of the first two calls, must differ
    // from the rotated secret and must not turn up in the log.
    QString secret = takeSecret();
    EXPECT_TRUE(secret.startsWith(u"whsec_"_s)) << secret.toStdString();
    const Json stored = listOf(u"/webhooks"_s);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["events"], Json::array({ "client.created" }));
    // The card's object name ends in the stored id, so every later step finds the card through it.
    const QString id = idText(stored[0]);
    auto *card = shownWidget<WebhookCard>(u"webhookCard_"_s + id);
    ASSERT_NE(card, nullptr);

    chooseInMenu(card, u"webhookMenu"_s, u"test"_s);
    ASSERT_TRUE(waitUntil([&] { return received(secret).size() == 1; }));
    EXPECT_EQ(notice(), u"Test sent!"_s);
    EXPECT_EQ(received(secret).at(0).event, "webhook.test");
    EXPECT_TRUE(received(secret).at(0).signedWith) << "the secret shown is the one that signs";

    // Finds the card again rather than reusing `card`, so this step doesn't rely on the earlier
    // widget having outlived the test call.
    chooseInMenu(
        shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"deliveries"_s);
    auto *deliveries = shownDialog<WebhookDeliveriesDialog>();
    ASSERT_NE(deliveries, nullptr);
    QAbstractButton *replay = nullptr;
    // At this point the log can hold only the test call, so the first replay button found belongs
    // to it.
    ASSERT_TRUE(waitUntil([&] {
        replay = deliveries->findChild<QAbstractButton *>(u"webhookDeliveryReplay"_s);
        return replay != nullptr;
    }));
    EXPECT_EQ(
        deliveries->findChild<QLabel *>(u"webhookDeliveryEvent"_s)->text(), u"webhook.test"_s);
    click(replay);
    // A replay reaches the receiver as a call of its own, signed with the secret still in force,
    // and so lands at index 1.
    ASSERT_TRUE(waitUntil([&] { return received(secret).size() == 2; }));
    EXPECT_TRUE(received(secret).at(1).signedWith);
    click(deliveries->findChild<ui::Button *>(u"webhookDeliveriesDone"_s));
    ASSERT_TRUE(dialogGone<WebhookDeliveriesDialog>());

    // Rotation goes ahead only after a confirmation, which is accepted here; deletion below works
    // the same way.
    confirm(
        [&] {
            chooseInMenu(
                shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"rotate"_s);
        },
        true);
    const QString rotated = takeSecret();
    EXPECT_TRUE(rotated.startsWith(u"whsec_"_s));
    EXPECT_NE(rotated, secret);
    chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"test"_s);
    // The count includes the two calls made under the old secret: test, replay and this test make
    // 3. Against `rotated` only the newest, at index 2, is expected to match.
    ASSERT_TRUE(waitUntil([&] { return received(rotated).size() == 3; }));
    EXPECT_TRUE(received(rotated).at(2).signedWith) << "the new secret signs from now on";

    confirm(
        [&] {
            chooseInMenu(
                shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"delete"_s);
        },
        true);
    // Deleting the only webhook brings back the empty state the test started from.
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"webhooksEmpty"_s); }));
    EXPECT_EQ(notice(), u"Webhook deleted"_s);
    EXPECT_TRUE(listOf(u"/webhooks"_s).empty());

    // Neither secret may reach the log, the replaced one included.
    for (const QString &line : testsupport::LogCapture::lines()) {
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        EXPECT_FALSE(line.contains(rotated)) << line.toStdString();
    }
}

// An edit keeps the stored events the catalogue no longer offers, in their order, and adds the
// new ones after them; a delivery log that failed to load says so.
TEST_F(WebhooksTest, AnEditKeepsEventsTheCatalogueDropsAndAFailedLogSaysSo)
{
    signInScripted();
    // The stored webhook has "legacy.event", which the catalogue scripted below doesn't offer, and
    // "client.created", which it does. That gives the edit one event without a chip and one with a
    // chip.
    server.script("GET", u"/api/v1/webhooks"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json { { "id", 4 }, { "name", "Estoque Açores" },
                    { "url", "https://erp.example.com/h" },
                    { "events", Json::array({ "legacy.event", "client.created" }) },
                    { "status", "failing" } } }) } }));
    server.script("GET", u"/api/v1/webhooks/events"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json { { "event", "client.created" }, { "description", "A client" } },
                    Json { { "event", "order.created" }, { "description", "An order" } } }) } }));
    server.script("GET", u"/api/v1/webhooks/4/deliveries"_s,
        ScriptedReply::json(500, Json { { "message", "The delivery log is unavailable." } }));
    // The reply carries no webhook data, yet the save must still close the form and show its
    // notice.
    server.script(
        "PUT", u"/api/v1/webhooks/4"_s, ScriptedReply::json(200, Json { { "data", {} } }));
    open(locationOf(routeids::webhookSettings), QLocale(QLocale::English), QSize(1280, 900));
    auto *card = shownWidget<WebhookCard>(u"webhookCard_4"_s);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel *>(u"webhookStatus"_s)->text(), u"FAILING"_s);

    chooseInMenu(card, u"webhookMenu"_s, u"edit"_s);
    auto *form = shownDialog<WebhookFormDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nameField()->text(), u"Estoque Açores"_s);
    ui::Chip *order = nullptr;
    // Once this chip exists the catalogue has loaded, so the chip for "client.created" can be
    // looked up below without a wait of its own.
    ASSERT_TRUE(waitUntil([&] {
        order = form->findChild<ui::Chip *>(u"webhookFormEvent_order.created"_s);
        return order != nullptr;
    }));
    // The webhook already has this event, so the click takes it away; the next click adds
    // "order.created".
    click(form->findChild<ui::Chip *>(u"webhookFormEvent_client.created"_s));
    click(order);
    clickEnabled(form->saveButton());
    ASSERT_TRUE(dialogGone<WebhookFormDialog>());
    EXPECT_EQ(notice(), u"Webhook updated"_s);
    const auto put = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.method == "PUT"; });
    // Stops the test here when no update was sent, since the checks below dereference `put`.
    ASSERT_NE(put, server.requests().end());
    // From legacy.event and client.created, the edit removes the second and adds order.created:
    // the event without a chip stays first and the new one follows it.
    EXPECT_EQ(put->json()["events"], Json::array({ "legacy.event", "order.created" }));
    // Only the events changed: the name and the address are not sent again.
    EXPECT_FALSE(put->json().contains("name"));
    EXPECT_FALSE(put->json().contains("url"));

    chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_4"_s), u"webhookMenu"_s, u"deliveries"_s);
    auto *deliveries = shownDialog<WebhookDeliveriesDialog>();
    ASSERT_NE(deliveries, nullptr);
    QLabel *logFailed = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        logFailed = deliveries->findChild<QLabel *>(u"webhookDeliveriesError"_s);
        return logFailed != nullptr;
    }));
    // The dialog shows the message from the server's reply, not a general text of its own.
    EXPECT_EQ(logFailed->text(), u"The delivery log is unavailable."_s);
    EXPECT_EQ(deliveries->findChild<QWidget *>(u"webhookDeliveriesEmpty"_s), nullptr)
        << "a log that failed to load is no empty log";
}

// Without the event catalogue a webhook is still saved, with no events; an address needs a
// scheme; a creation answered without a secret ends as a plain save.
TEST_F(WebhooksTest, AFormWithoutItsEventsStillSavesAndACreationWithoutSecretOpensNoDialog)
{
    signInScripted();
    server.script(
        "GET", u"/api/v1/webhooks"_s, ScriptedReply::json(200, Json { { "data", Json::array() } }));
    server.script("GET", u"/api/v1/webhooks/events"_s,
        ScriptedReply::json(500, Json { { "message", "Events are unavailable." } }));
    // The reply describes the new webhook but has no secret in it, which is the case this test is
    // about.
    server.script("POST", u"/api/v1/webhooks"_s,
        ScriptedReply::json(201,
            Json { { "data",
                Json { { "id", 5 }, { "name", "Sem eventos" },
                    { "url", "https://erp.example.com/n" }, { "events", Json::array() } } } }));
    open(locationOf(routeids::webhookSettings), QLocale(QLocale::English), QSize(1280, 900));
    // Opens the form with the page's create button, where the first test goes through the empty
    // state's action.
    click(shownWidget<QWidget>(u"webhooksCreate"_s));
    auto *form = shownDialog<WebhookFormDialog>();
    ASSERT_NE(form, nullptr);
    QLabel *eventsFailed = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        eventsFailed = form->findChild<QLabel *>(u"webhookFormEventsError"_s);
        return eventsFailed != nullptr;
    }));
    EXPECT_EQ(eventsFailed->text(), u"Events are unavailable."_s);
    typeInto(form->nameField()->lineEdit(), u"Sem eventos"_s);
    typeInto(form->urlField()->lineEdit(), u"erp.example.com/n"_s);
    clickEnabled(form->saveButton());
    // Read straight after the click, with no wait: the form turns down the address itself, with
    // the same text as for an empty field.
    EXPECT_EQ(form->urlField()->errorText(), u"This field is required"_s)
        << "an address without a scheme is none";
    // Replaces the whole text at once, so nothing of the refused address remains.
    form->urlField()->lineEdit()->setText(u"https://erp.example.com/n"_s);
    clickEnabled(form->saveButton());
    ASSERT_TRUE(dialogGone<WebhookFormDialog>());
    // With no secret to reveal, a creation ends with the same notice as an edit.
    EXPECT_EQ(notice(), u"Webhook updated"_s);
    EXPECT_EQ(shownDialogCount<SecretRevealDialog>(), 0);
    // Takes the first POST in the log. Had the refused attempt sent one, it would be found here
    // instead, and its address without a scheme would fail the comparison below.
    const auto post = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.method == "POST"; });
    ASSERT_NE(post, server.requests().end());
    // The events go out as an empty array rather than being left out, although the catalogue never
    // loaded.
    EXPECT_EQ(post->json(),
        (Json { { "name", "Sem eventos" }, { "url", "https://erp.example.com/n" },
            { "events", Json::array() } }));
}

} // namespace webhookssettingsscreentest
