#include "api_webhooks_fixture.h"

#include "../settings/home_row_click.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/api/api_token_card.h"
#include "presentation/features/administration/api/create_token_dialog.h"
#include "presentation/features/administration/audit_log/audit_log_list.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"
#include "presentation/features/administration/trash/trash_tab_strip.h"
#include "presentation/features/administration/webhooks/webhook_card.h"
#include "presentation/features/administration/webhooks/webhook_deliveries_dialog.h"
#include "presentation/features/administration/webhooks/webhook_form_dialog.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace companydataendtoendtest {

using apiwebhookstest::ApiWebhooksTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

/// What the public API answered an outside program.
struct PublicAnswer {
    int status = 0;
    Json body;
};

class CompanyDataEndToEnd : public ApiWebhooksTest {
protected:
    /// Reads the company's clients on the public API with `token`, as an outside program does.
    PublicAnswer publicClients(const QString &token)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend->baseUrl() + u"/public/clients"_s));
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply *reply = network.get(request);
        waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(30));
        const PublicAnswer answer {
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            Json::parse(reply->readAll().toStdString(), nullptr, false),
        };
        reply->deleteLater();
        return answer;
    }

    /// Whether a shown label reads `text`.
    [[nodiscard]] bool showsText(const QString &text) const
    {
        const auto labels = window->findChildren<QLabel *>();
        return std::ranges::any_of(labels,
            [&](const QLabel *label) { return label->isVisible() && label->text() == text; });
    }

    /// The test receiver's calls signed with `secret`.
    [[nodiscard]] qsizetype callsSignedWith(const QString &secret) const
    {
        return std::ranges::count_if(server.requests(), [&](const auto &request) {
            const QByteArray signature = webhookSignature(request.body, secret);
            return request.path == u"/hooks/torvanel"_s
                && request.header("X-Webhook-Signature") == signature;
        });
    }

    /// Goes to the settings home and opens its row titled `title`.
    void openFromSettingsHome(const QString &title)
    {
        appRouter->go(locationOf(routeids::settings));
        // The home kept from an earlier visit still holds the words searched for then.
        QLineEdit *search = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto *field = window->findChild<ui::TextField *>(u"settingsSearchField"_s);
            search = field && field->isVisible() ? field->lineEdit() : nullptr;
            return search != nullptr;
        }));
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Backspace);
        settingstest::clickHomeRow(window, title);
    }

    /// A client deleted in the trash is restored from the clients list's trash link.
    void restoreFromTheClientsTrash(const QString &client)
    {
        ASSERT_TRUE(waitUntil([this] { return showsText(u"Marcenaria São Bento"_s); }));
        EXPECT_FALSE(showsText(u"Cozinhas Álvares"_s));
        chooseInMenu(window, u"clientsListMore"_s, u"trash"_s);
        ASSERT_TRUE(waitUntil([this] {
            auto *strip = window->findChild<TrashTabStrip *>();
            return strip && strip->isVisible();
        })) << location().toStdString();
        EXPECT_EQ(window->findChild<TrashTabStrip *>()->currentIndex(), 0);
        auto *card = shownWidget<QWidget>(u"trashItem_"_s + client);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(showsText(u"Cozinhas Álvares"_s));
        confirm([&] { click(card->findChild<QAbstractButton *>(u"trashItemRestore"_s)); }, true);
        ASSERT_TRUE(waitForNoticeContaining(u"Restored successfully"_s)) << notice().toStdString();
        ASSERT_TRUE(waitUntil([&] {
            return !window->findChild<QWidget *>(u"trashItem_"_s + client)
                || !window->findChild<QWidget *>(u"trashItem_"_s + client)->isVisible();
        }));
        appRouter->go(locationOf(routeids::clients));
        EXPECT_TRUE(waitUntil([this] { return showsText(u"Cozinhas Álvares"_s); }));
    }

    /// A token made on the API page, shown once and copied, read the public API and is then
    /// revoked and refused. Gives the token's id.
    QString makeUseAndRevokeAToken()
    {
        openFromSettingsHome(u"API Settings"_s);
        auto *emptyNotice = shownWidget<QWidget>(u"apiTokensEmptyNotice"_s);
        if (!emptyNotice)
            return {};
        click(emptyNotice->findChild<ui::Button *>(u"apiTokensEmptyCreate"_s));
        auto *dialog = shownDialog<CreateTokenDialog>();
        if (!dialog)
            return {};
        typeInto(dialog->nameField()->lineEdit(), u"Integração ERP"_s);
        ui::Chip *scope = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            scope = dialog->findChild<ui::Chip *>(u"createTokenScope_clients:read"_s);
            return scope != nullptr;
        }));
        click(scope);
        clickEnabled(dialog->createButton());

        auto *reveal = shownDialog<SecretRevealDialog>();
        if (!reveal)
            return {};
        const QString plain = reveal->secretView()->toPlainText();
        click(reveal->copyButton());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), plain);
        EXPECT_EQ(noticeOn(reveal), u"Token copied!"_s);
        click(reveal->findChild<ui::Button *>(u"secretRevealDone"_s));
        EXPECT_TRUE(dialogGone<SecretRevealDialog>());
        EXPECT_TRUE(waitUntil([] {
            return std::ranges::none_of(QApplication::allWidgets(),
                [](const QWidget *each) { return each->objectName() == u"secretRevealText"_s; });
        })) << "the token's text is gone with its dialog";

        const PublicAnswer read = publicClients(QGuiApplication::clipboard()->text());
        EXPECT_EQ(read.status, 200) << read.body.dump();
        EXPECT_EQ(read.body["data"].size(), 2u) << read.body.dump();

        const Json tokens = listOf(u"/api-tokens"_s);
        if (tokens.size() != 1)
            return {};
        const QString id = idText(tokens[0]);
        confirm(
            [&] {
                chooseInMenu(shownWidget<ApiTokenCard>(u"apiTokenCard_"_s + id), u"apiTokenMenu"_s,
                    u"revoke"_s);
            },
            true);
        EXPECT_TRUE(waitUntil([&] {
            auto *card = window->findChild<ApiTokenCard *>(u"apiTokenCard_"_s + id);
            auto *badge = card ? card->findChild<QLabel *>(u"apiTokenBadge"_s) : nullptr;
            return badge && badge->text() == u"REVOKED"_s;
        }));
        const PublicAnswer refused = publicClients(plain);
        EXPECT_EQ(refused.status, 401) << refused.body.dump();
        return id;
    }

    /// A webhook made from the API page's Webhooks entry, its secret shown once; tested, its
    /// delivery listed and replayed, its secret rotated. Gives the webhook's id.
    QString makeTestReplayAndRotateAWebhook()
    {
        click(shownWidget<QWidget>(u"apiWebhooksEntry"_s));
        EXPECT_TRUE(
            waitUntil([this] { return location() == locationOf(routeids::webhookSettings); }));
        auto *empty = shownWidget<QWidget>(u"webhooksEmpty"_s);
        if (!empty)
            return {};
        click(empty->findChild<QAbstractButton *>(u"emptyStateAction"_s));
        auto *form = shownDialog<WebhookFormDialog>();
        if (!form)
            return {};
        typeInto(form->nameField()->lineEdit(), u"Avisos do ERP"_s);
        typeInto(form->urlField()->lineEdit(), server.url(u"/hooks/torvanel"_s).toString());
        ui::Chip *event = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            event = form->findChild<ui::Chip *>(u"webhookFormEvent_client.created"_s);
            return event != nullptr;
        }));
        click(event);
        clickEnabled(form->saveButton());
        const QString secret = takeSecret();
        EXPECT_TRUE(secret.startsWith(u"whsec_"_s)) << secret.toStdString();

        const Json stored = listOf(u"/webhooks"_s);
        if (stored.size() != 1)
            return {};
        const QString id = idText(stored[0]);
        chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"test"_s);
        EXPECT_TRUE(waitUntil([&] { return callsSignedWith(secret) == 1; }));
        EXPECT_EQ(notice(), u"Test sent!"_s);

        chooseInMenu(
            shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"deliveries"_s);
        auto *deliveries = shownDialog<WebhookDeliveriesDialog>();
        if (!deliveries)
            return {};
        QAbstractButton *replay = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            replay = deliveries->findChild<QAbstractButton *>(u"webhookDeliveryReplay"_s);
            return replay != nullptr;
        }));
        EXPECT_EQ(
            deliveries->findChild<QLabel *>(u"webhookDeliveryEvent"_s)->text(), u"webhook.test"_s);
        click(replay);
        EXPECT_TRUE(waitUntil([&] { return callsSignedWith(secret) == 2; }));
        click(deliveries->findChild<ui::Button *>(u"webhookDeliveriesDone"_s));
        EXPECT_TRUE(dialogGone<WebhookDeliveriesDialog>());

        // A rotation answered no keeps the secret: the next test is signed with it.
        const auto rotate = [&](bool answer) {
            confirm(
                [&] {
                    chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s,
                        u"rotate"_s);
                },
                answer);
        };
        rotate(false);
        EXPECT_EQ(shownDialogCount<SecretRevealDialog>(), 0);
        chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"test"_s);
        EXPECT_TRUE(waitUntil([&] { return callsSignedWith(secret) == 3; }));
        rotate(true);
        const QString rotated = takeSecret();
        EXPECT_TRUE(rotated.startsWith(u"whsec_"_s));
        EXPECT_NE(rotated, secret);
        chooseInMenu(shownWidget<WebhookCard>(u"webhookCard_"_s + id), u"webhookMenu"_s, u"test"_s);
        EXPECT_TRUE(waitUntil([&] { return callsSignedWith(rotated) == 1; }))
            << "the new secret signs from now on";
        return id;
    }

    /// The audit log's rows as they read, once its list is shown.
    [[nodiscard]] QStringList trail() const
    {
        QStringList rows;
        auto *list = window->findChild<AuditLogList *>(u"auditLogList"_s);
        if (list && list->isVisible())
            for (int row = 0; row < list->model()->rowCount(); ++row)
                rows.append(list->model()->index(row, 0).data().toString());
        return rows;
    }

    /// Waits until a row of the audit log holds every one of `parts`.
    [[nodiscard]] bool trailHolds(const QStringList &parts) const
    {
        return waitUntil([&] {
            return std::ranges::any_of(trail(), [&](const QString &row) {
                return std::ranges::all_of(
                    parts, [&](const QString &part) { return row.contains(part); });
            });
        });
    }
};

// A shop's data tools one after the other, with the mouse, against the stand-in: a client
// deleted is restored from the trash that the clients list links to; a token is made, used on
// the public API and revoked; a webhook is made, tested, replayed and gets a new secret; the
// audit log, opened from the settings home after the restore and again at the end, tells each.
TEST_F(CompanyDataEndToEnd, TheTrashTheTokensTheWebhooksAndTheirTrail)
{
    signInWithTheReceiver();
    server.script("POST", u"/hooks/torvanel"_s, ScriptedReply::json(200, Json { { "ok", true } }));
    postedId(u"/clients"_s, Json { { "name", "Marcenaria São Bento" } });
    const QString client = postedId(
        u"/clients"_s, Json { { "name", "Cozinhas Álvares" }, { "email", "obra@alvares.com.br" } });
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/clients/"_s + client));

    open(locationOf(routeids::clients), QLocale(QLocale::English), QSize(520, 900));
    restoreFromTheClientsTrash(client);
    if (HasFatalFailure())
        return;
    // The trail tells the restore as an update of the client's deletion mark.
    openFromSettingsHome(u"Audit Log"_s);
    const auto shownTrail = [this] { return trail().join(u"\n---\n"_s).toStdString(); };
    EXPECT_TRUE(trailHolds({ u"Cozinhas Álvares"_s, u"Updated"_s, u"Deleted on"_s, u"→ —"_s }))
        << shownTrail();

    const QString token = makeUseAndRevokeAToken();
    ASSERT_FALSE(token.isEmpty());
    const QString webhook = makeTestReplayAndRotateAWebhook();
    ASSERT_FALSE(webhook.isEmpty());

    // Visited again, the trail tells the token and the webhook too, each with its changes,
    // and its type menu narrows it down.
    openFromSettingsHome(u"Audit Log"_s);
    EXPECT_TRUE(trailHolds({ u"API token Integração ERP · Created"_s })) << shownTrail();
    EXPECT_TRUE(trailHolds(
        { u"API token Integração ERP · Updated"_s, u"by Ana Souza"_s, u"Active: true → false"_s }))
        << shownTrail();
    EXPECT_TRUE(trailHolds({ u"Webhook Avisos do ERP · Created"_s })) << shownTrail();
    for (const QString &row : trail())
        EXPECT_FALSE(row.contains(u"whsec_"_s) || row.contains(u"tvn_"_s)) << row.toStdString();

    auto *types = shownWidget<ui::Dropdown>(u"auditLogTypes"_s);
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(types->comboBox()->findData(u"Client"_s));
    ASSERT_TRUE(waitUntil([&] {
        const QStringList rows = trail();
        return !rows.isEmpty() && rows.filter(u"Integração ERP"_s).isEmpty()
            && rows.filter(u"Avisos do ERP"_s).isEmpty();
    })) << shownTrail();
    EXPECT_TRUE(trailHolds({ u"Cozinhas Álvares"_s, u"Deleted on"_s })) << shownTrail();
}

} // namespace companydataendtoendtest
