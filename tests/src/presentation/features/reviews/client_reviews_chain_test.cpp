// One shop's reviews from end to end against the backend stand-in: a completed job's client is
// mailed a request after the delay and rates it low from the mail; the owner moderates the
// reviews, finds the ticket the low rating opened, links the shop's Google place and copies the
// widget's code, and reviews another company from its profile.

#include "client_reviews_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/reviews/company_reviews/reviews_list_screen.h"
#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"
#include "presentation/features/settings/home/settings_row_list.h"
#include "presentation/features/support/tickets/ticket_card.h"

#include "support/mail_file.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/navigation/tab_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace clientreviewschaintest {

using clientreviewstest::Json;
using testsupport::waitUntil;

class ClientReviewsChain : public clientreviewstest::ClientReviewsTest {
protected:
    /// Ana's shop on a stand-in whose clock starts with the application's.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_TRUE(backend->setClock(kStart));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    void advanceHours(int hours) { ASSERT_TRUE(backend->setClock(kStart.addSecs(hours * 3600LL))); }

    Json read(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    /// Posts `form` to `path` (under /api/v1) as the page behind a mailed link does, from the
    /// client's browser: without a session. Gives the reply's status.
    int postForm(const QString &path, const QByteArray &form)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend->baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = network.post(request, form);
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }

    /// Clicks `widget` once it takes clicks: enabled, and grown to its size where a section
    /// opens around it.
    void clickOnceEnabled(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(
            waitUntil([widget] { return widget->isEnabled() && !widget->size().isEmpty(); }));
        click(widget);
    }

    void retype(const QString &field, const QString &typed)
    {
        auto *textField = shown<ui::TextField>(field);
        ASSERT_NE(textField, nullptr);
        QLineEdit *edit = textField->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        type(edit, typed);
    }

    const QDateTime kStart = clock->now().toUTC();
};

TEST_F(ClientReviewsChain, AMailedRequestIsRatedModeratedTicketedAndTheShopReviewsAnother)
{
    // The shop asks its clients for reviews two days after a job, with a ticket for a low rating.
    const Json asked = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/client-reviews/settings"_s,
                Json { { "review_request_enabled", true }, { "review_request_delay_hours", 48 },
                    { "review_auto_ticket_enabled", true } }))
                           .data;
    ASSERT_EQ(asked["success"], true) << asked.dump();
    const QString client = postedId(u"/clients"_s,
        Json {
            { "name", "Inês Álvares" }, { "email", "ines@cliente.test" }, { "locale", "pt-BR" } });
    const QString project = postedId(u"/projects"_s,
        Json { { "title", "Cozinha planejada" }, { "client_id", client.toStdString() } });
    // The job is completed through the stand-in's stage route, as the pipeline board sends it.
    const Json completed = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->patch(u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "completed" } }))
                               .data;
    ASSERT_EQ(completed["success"], true) << completed.dump();

    // Past the delay, the next request sends the mail; the client's mail program reads it from
    // the outbox, and the client rates the job through its link from the browser.
    advanceHours(48);
    const Json mails = read(u"/email-logs?type=review_invitation"_s);
    ASSERT_EQ(mails.size(), 1u) << mails.dump();
    EXPECT_EQ(mails[0]["recipient_email"], "ines@cliente.test");
    const testsupport::ProgramRun mail = testsupport::readMailFile(backend->dataFolder()
        + u"/outbox/"_s + QString::fromStdString(mails[0]["id"].get<std::string>()) + u".eml"_s);
    ASSERT_EQ(mail.exitCode, 0) << mail.err.toStdString();
    const Json message = Json::parse(mail.out.toStdString());
    EXPECT_EQ(message["to"], "ines@cliente.test");
    const QRegularExpressionMatch link
        = QRegularExpression(u"/api/v1(/review-links/[A-Za-z0-9_-]+)"_s)
              .match(QString::fromStdString(message["html"].get<std::string>()));
    ASSERT_TRUE(link.hasMatch()) << message.dump();
    ASSERT_EQ(postForm(link.captured(1), "rating=2&comment=Porta+torta+na+despensa"), 201);

    const Json rated = read(u"/client-reviews?status=pending"_s);
    ASSERT_EQ(rated.size(), 1u) << rated.dump();
    const QString lowId = QString::fromStdString(rated[0]["id"].dump()).remove(u'"');
    const QString ticketNumber
        = QString::fromStdString(rated[0]["support_ticket"]["ticket_number"].get<std::string>());
    const QString spamId = seedReview("Oak Spam Ltd", 1, "Buy followers now", "pending");

    // From the settings' home to the reviews, where both wait on the Pending tab.
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    SettingsRowList *rows = nullptr;
    int index = -1;
    ASSERT_TRUE(waitUntil([&] {
        for (auto *list : window->findChildren<SettingsRowList *>()) {
            index = list->shownIndexOf(u"Client Reviews"_s);
            rows = list;
            if (list->isVisible() && index >= 0)
                return true;
        }
        return false;
    }));
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(index).center());
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::clientReviews); }));
    auto *dashboard = shown<ClientReviewsDashboardScreen>(u"clientReviewsDashboardScreen"_s);
    ASSERT_NE(dashboard, nullptr);
    chooseTab(1);
    ASSERT_TRUE(waitUntil([&] { return dashboard->selectedStatus() == u"pending"_s; }));
    ASSERT_NE(card(lowId), nullptr);
    ASSERT_NE(card(spamId), nullptr);

    clickOnCard(lowId, "reviewApprove");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Review approved"_s; }));
    EXPECT_TRUE(gone(lowId)) << "no longer pending";

    testsupport::whenShown<TextPromptDialog>([](TextPromptDialog *dialog) {
        type(dialog->findChild<QPlainTextEdit *>(u"textPromptLines"_s), u"Não é cliente nosso"_s);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    });
    clickOnCard(spamId, "reviewReject");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Review rejected"_s; }));
    EXPECT_EQ(stored(spamId)["status"], "rejected");
    EXPECT_EQ(stored(spamId)["rejection_reason"], "Não é cliente nosso");

    chooseTab(2);
    ASSERT_TRUE(waitUntil([&] { return dashboard->selectedStatus() == u"approved"_s; }));
    clickOnCard(lowId, "reviewToggleFeatured");
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Added to featured"_s; }));
    EXPECT_EQ(stored(lowId)["status"], "approved");
    EXPECT_EQ(stored(lowId)["is_featured"], true);

    // The ticket the low rating opened is among the shop's support tickets.
    open(locationOf(routeids::supportTickets), QLocale(QLocale::English), QSize(1280, 900));
    auto *supportTabs = shown<ui::TabBar>(u"supportTabs"_s);
    ASSERT_NE(supportTabs, nullptr);
    QTest::mouseClick(supportTabs, Qt::LeftButton, {}, supportTabs->itemRect(2).center());
    EXPECT_TRUE(waitUntil([&] {
        for (TicketCard *each : window->findChildren<TicketCard *>()) {
            auto *number = each->findChild<QLabel *>(u"ticketCardNumber"_s);
            if (each->isVisibleTo(window) && number && number->text() == ticketNumber)
                return true;
        }
        return false;
    })) << ticketNumber.toStdString();

    // The shop's Google place, searched for and linked, and the code of the widget switched on
    // copied.
    open(locationOf(routeids::clientReviewSettings), QLocale(QLocale::English), QSize(1280, 900));
    auto *settings = shown<ClientReviewsSettingsScreen>(u"clientReviewsSettingsScreen"_s);
    ASSERT_NE(settings, nullptr);
    ASSERT_NO_FATAL_FAILURE(retype(u"googlePlaceSearchField"_s, u"marcenaria são josé"_s));
    clickOnceEnabled(shown<ui::Button>(u"googlePlaceSearchButton"_s));
    clickOnceEnabled(shown<ui::Card>(u"googlePlaceCandidate_ChIJ-marcenaria-sao-jose"_s));
    ASSERT_TRUE(waitUntil([&] {
        auto *title = shown<QLabel>(u"googlePlaceTitle"_s);
        return title && title->text() == u"Company linked to Google"_s;
    }));
    clickOnceEnabled(shown<ui::Switch>(u"reviewWidgetSwitch"_s));
    QGuiApplication::clipboard()->clear();
    clickOnceEnabled(shown<ui::IconButton>(u"reviewCopyCode"_s));
    ASSERT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), settings->snippet());
    const QString ownCompany = container.read(authProvider).user->company->id;
    EXPECT_TRUE(settings->snippet().contains(u"data-company-id=\""_s + ownCompany + u'"'));
    clickOnceEnabled(shown<SaveButtonBar>(u"reviewSettingsSaveBar"_s)->button());
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    const Json linked = read(u"/client-reviews/settings"_s);
    EXPECT_EQ((linked.contains("settings") ? linked["settings"] : linked)["google_place_id"],
        "ChIJ-marcenaria-sao-jose");

    // From another company's profile the shop reviews it; its own company it may not.
    const QString ipe = otherCompany();
    open(locationOf(routeids::companyProfile, { { u"id"_s, ipe } }), QLocale(QLocale::English),
        QSize(1280, 900));
    clickOnceEnabled(shown<ui::Button>(u"reviewsViewAll"_s));
    ASSERT_TRUE(waitUntil(
        [&] { return location() == locationOf(routeids::reviews) + u"?companyId="_s + ipe; }));
    auto *empty = shown<QWidget>(u"reviewsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    clickOnceEnabled(empty->findChild<ui::Button *>());
    ASSERT_TRUE(waitUntil(
        [&] { return location() == locationOf(routeids::reviewCreate) + u"?companyId="_s + ipe; }));
    clickOnceEnabled(shown<ui::IconButton>(u"reviewCreateStar4"_s));
    auto *comment = shown<ui::TextArea>(u"reviewCreateComment"_s);
    ASSERT_NE(comment, nullptr);
    comment->setFocus();
    type(comment->textEdit(), u"Instalação impecável, 12 módulos no prazo."_s);
    clickOnceEnabled(shown<SaveButtonBar>(u"reviewCreateSaveBar"_s)->button());
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::reviews) + u"?companyId="_s + ipe;
    })) << notice().toStdString();
    const Json written = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/companies/"_s + ipe + u"/reviews"_s))
                             .data["reviews"];
    ASSERT_EQ(written.size(), 1u) << written.dump();
    EXPECT_EQ(written[0]["rating"], 4);
    EXPECT_EQ(written[0]["comment"], "Instalação impecável, 12 módulos no prazo.");

    open(ReviewsListScreen::buildCreateRoute(ownCompany), QLocale(QLocale::English),
        QSize(1280, 900));
    clickOnceEnabled(shown<ui::IconButton>(u"reviewCreateStar5"_s));
    clickOnceEnabled(shown<SaveButtonBar>(u"reviewCreateSaveBar"_s)->button());
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"You cannot review your own company"_s);
    EXPECT_EQ(location(), ReviewsListScreen::buildCreateRoute(ownCompany));
}

} // namespace clientreviewschaintest
