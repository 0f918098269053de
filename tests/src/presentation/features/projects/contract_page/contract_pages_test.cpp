#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/projects/contract_page/contract_detail_screen.h"
#include "presentation/features/projects/contract_page/contract_send_dialog.h"
#include "presentation/features/projects/project_page/create_project_contract.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/shown_child.h"
#include "support/when_shown.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace contractpagestest {

using authtest::Json;

/// The project page's contracts and the contract's own page against the backend stand-in, as
/// a company's owner, over a project of a client with an e-mail address.
class ContractPages : public authtest::AuthScreenTest {
protected:
    // The order is fixed: the backend has to run before the sign-in, the records are made as the
    // signed-in owner, and the project needs the client's id.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        clientId = idText(
            send("POST", u"/clients"_s, Json { { "name", "Ann Lee" }, { "email", "ann@x.test" } }));
        projectId = idText(send("POST", u"/projects"_s,
            Json { { "title", "Smith kitchen" }, { "client_id", clientId.toStdString() } }));
    }

    // Waits for the request to finish and returns what stands under "data" in the response body.
    // GET ignores the body, and a verb other than GET or PUT is sent as POST.
    Json send(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        const QString verb = QString::fromLatin1(method);
        if (verb == u"GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        if (verb == u"PUT")
            return testsupport::awaitTask(client->put(path, body)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    // Ids are strings in the backend's JSON; reading one of another type as a string throws.
    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].get<std::string>());
    }

    // The name is used for the slug as well. Returns the new template's id, which also names its
    // button in the template choice.
    QString addTemplate(const std::string &name, const std::string &body)
    {
        return idText(send("POST", u"/contract-templates"_s,
            Json { { "name", name }, { "slug", name }, { "body_html", body } }));
    }

    /// A contract of the project, stored with `fields` over what the template gave it.
    QString addContract(const Json &fields = Json::object())
    {
        // Each call makes its own template, so a test with two contracts has two templates called
        // Standard.
        const QString templ = addTemplate("Standard", "<p>Dear {{client_name}}</p>");
        const QString id = idText(send("POST", u"/contracts"_s,
            Json { { "contract_template_id", templ.toStdString() },
                { "project_id", projectId.toStdString() } }));
        // Creation takes only the template and the project, so a status or signature is written by
        // an update afterwards. With no fields the contract stays as it was created, a draft.
        if (!fields.empty())
            send("PUT", u"/contracts/"_s + id, fields);
        return id;
    }

    // Searches the current window on each call, so it still works after a test has deleted one
    // window and opened another. Null means not shown, which tests check directly; a window has to
    // be open.
    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    // Waits for the button to be shown and enabled, looking it up afresh each time because the
    // page may be rebuilt meanwhile. If the wait runs out, only this method ends; the test goes on
    // with its failure recorded.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// The project page scrolled to its contracts card.
    void openContractsCard()
    {
        open(u"/projects/detail/"_s + projectId);
        window->resize(1280, 900);
        // Waits for the project's data as well as the scroll area, since the page can be shown
        // while the data is still loading.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return !container.read(projectDetailsBundleProvider(projectId)).isLoading()
                && shown<QScrollArea>(u"projectDetailScroll"_s);
        }));
        // The page may lay its cards out again when the project's data arrives: each look
        // scrolls to the contracts' place as it stands then.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            // Looked up whether visible or not, because the section has to be found before it is
            // scrolled into view. The wait ends when the card's own button shows.
            if (auto *lazy = window->findChild<QWidget *>(u"lazy_contracts_signoffs"_s))
                shown<QScrollArea>(u"projectDetailScroll"_s)->ensureWidgetVisible(lazy);
            return shown<QWidget>(u"projectNewContract"_s) != nullptr;
        }));
    }

    // The default width gives the layout with the document beside the cards. The info panel marks
    // the page as loaded, so tests can look at its widgets right after this returns.
    void openContract(const QString &id, int width = 1280)
    {
        open(u"/contracts/detail?id="_s + id);
        window->resize(width, 800);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"contractInfoPanel"_s); }));
    }

    // Recipients of contract mails, one entry for each mail logged. Mails of other types are left
    // out, so they do not disturb the counts.
    [[nodiscard]] QStringList contractMails()
    {
        QStringList recipients;
        for (const Json &entry : send("GET", u"/email-logs"_s))
            if (entry["type"] == "contract")
                recipients.append(
                    QString::fromStdString(entry["recipient_email"].get<std::string>()));
        return recipients;
    }

    // Backend ids as text, ready for routes and widget names; they become standard strings where
    // they go into JSON.
    QString clientId;
    QString projectId;
};

// Told where the templates are made, with the way there.
TEST_F(ContractPages, ACompanyWithoutTemplatesIsToldWhereTheyAreMadeAndGetsNoDialog)
{
    ASSERT_NO_FATAL_FAILURE(openContractsCard());
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"projectContractsEmpty"_s); }));
    click(u"projectNewContract"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return notice()
            == u"No contract templates yet: they are made in Settings, under Contract Templates."_s;
    })) << notice().toStdString();
    // The click led to the notice instead of a dialog with nothing to choose from.
    EXPECT_FALSE(window->findChild<SelectTemplateDialog *>());
    auto *there = window->findChild<QAbstractButton *>(u"snackBarAction"_s);
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->text(), u"Contract Templates"_s);
    QTest::mouseClick(there, Qt::LeftButton);
    // Clicking the notice's action has to lead to the settings page that the text names.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return location() == locationOf(routeids::contractTemplateSettings);
    })) << location().toStdString();
}

TEST_F(ContractPages, CancellingTheTemplateChoiceCreatesNothing)
{
    // A template has to exist, or the button would show the notice of the test above and there
    // would be no dialog to cancel.
    addTemplate("Standard", "<p>x</p>");
    ASSERT_NO_FATAL_FAILURE(openContractsCard());
    click(u"projectNewContract"_s);
    click(u"selectContractTemplateCancel"_s);
    // The dialog is found as long as it exists, hidden or not, so this waits until it has been
    // deleted.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !window->findChild<SelectTemplateDialog *>(); }));
    EXPECT_TRUE(send("GET", u"/contracts"_s).empty());
    EXPECT_TRUE(shown<QWidget>(u"projectContractsEmpty"_s));
}

TEST_F(ContractPages, AContractMadeFromATemplateIsListedOpenedAndSentToTheClient)
{
    const QString templ = addTemplate("Kitchen terms", "<p>Dear {{client_name}}</p>");
    ASSERT_NO_FATAL_FAILURE(openContractsCard());
    click(u"projectNewContract"_s);
    click(u"contractTemplate_"_s + templ);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return notice() == u"Contract created successfully"_s;
    })) << notice().toStdString();
    // Read from the backend to prove that exactly one contract was stored, and to learn the id by
    // which the page names the preview card.
    const Json stored = send("GET", u"/contracts"_s);
    ASSERT_EQ(stored.size(), 1U);
    const QString contract = idText(stored[0]);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return shown<QWidget>(u"contractPreview_"_s + contract); }));
    EXPECT_EQ(shown<QWidget>(u"contractPreview_"_s + contract)
                  ->findChild<QLabel *>(u"contractPreviewStatus"_s)
                  ->text(),
        u"Draft"_s);

    click(u"contractPreview_"_s + contract);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"contractSend"_s); }));
    EXPECT_EQ(location(), u"/contracts/detail?id="_s + contract);
    EXPECT_TRUE(shown<QWidget>(u"contractDelete"_s));
    // A draft has never been sent, so it offers sending but not sending again.
    EXPECT_FALSE(shown<QWidget>(u"contractResend"_s));

    QString prefilled;
    // Registered before the click, because the dialog may hold up the click until it closes. The
    // address is read before confirming, while the dialog surely still exists.
    testsupport::whenShown<ContractSendDialog>([&prefilled](ContractSendDialog *dialog) {
        prefilled = dialog->findChild<ui::TextField *>(u"contractSendEmail"_s)->text();
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"contractSendConfirm"_s), Qt::LeftButton);
    });
    click(u"contractSend"_s);
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Contract sent successfully"_s; }));
    EXPECT_EQ(prefilled, u"ann@x.test"_s);
    // Resend appears once the page has taken up the new status, so the badge and the mail log are
    // read only after it.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"contractResend"_s); }));
    EXPECT_EQ(shown<StatusBadge>(u"contractStatusBadge"_s)->text(), u"SENT"_s);
    EXPECT_EQ(contractMails(), QStringList { u"ann@x.test"_s });
    render(u"contract-detail-sent"_s);
}

TEST_F(ContractPages, AnAddressOfBlanksSendsToTheClientAndDismissingSendsNothing)
{
    const QString contract = addContract();
    ASSERT_NO_FATAL_FAILURE(openContract(contract));
    // The first round leaves the dialog with Escape, and the log has to stay empty.
    testsupport::whenShown<ContractSendDialog>(
        [](ContractSendDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    click(u"contractSend"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !window->findChild<ContractSendDialog *>(); }));
    EXPECT_TRUE(contractMails().isEmpty());

    testsupport::whenShown<ContractSendDialog>([](ContractSendDialog *dialog) {
        // Three blanks count as no address, so the mail goes to the client's own. The single entry
        // at the end also shows that the dismissed dialog sent nothing.
        dialog->findChild<ui::TextField *>(u"contractSendEmail"_s)->setText(u"   "_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"contractSendConfirm"_s), Qt::LeftButton);
    });
    click(u"contractSend"_s);
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Contract sent successfully"_s; }));
    EXPECT_EQ(contractMails(), QStringList { u"ann@x.test"_s });
}

// A contract status and which of the two sending buttons the page shows for it.
struct ActionsCase {
    const char *status;
    bool offersSend;
    bool offersResend;
};

class ContractActions : public ContractPages, public testing::WithParamInterface<ActionsCase> { };

TEST_P(ContractActions, FollowTheStatus)
{
    const ActionsCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openContract(addContract(Json { { "status", c.status } })));
    EXPECT_EQ(shown<QWidget>(u"contractSend"_s) != nullptr, c.offersSend);
    EXPECT_EQ(shown<QWidget>(u"contractResend"_s) != nullptr, c.offersResend);
    // Deleting is offered whatever the status, so it is not part of the case.
    EXPECT_TRUE(shown<QWidget>(u"contractDelete"_s));
}

// Only a draft can be sent first; sent and viewed contracts can be sent again; signed, expired and
// voided ones offer neither. The status also serves as the test's name, so it has to be a plain
// word.
INSTANTIATE_TEST_SUITE_P(Statuses, ContractActions,
    testing::Values(ActionsCase { "draft", true, false }, ActionsCase { "sent", false, true },
        ActionsCase { "viewed", false, true }, ActionsCase { "signed", false, false },
        ActionsCase { "expired", false, false }, ActionsCase { "voided", false, false }),
    [](const auto &info) { return std::string(info.param.status); });

TEST_F(ContractPages, TheSignedPdfReplacesTheBodyOnlyWhenTheBackendHoldsOne)
{
    // Signed, but without the mark for a stored PDF: the page keeps the HTML body and adds the
    // signature card.
    const QString signedOnly = addContract(Json { { "status", "signed" },
        { "signed_at", "2026-03-01T10:05:00Z" }, { "signed_by_name", "Ann Lee" } });
    ASSERT_NO_FATAL_FAILURE(openContract(signedOnly));
    EXPECT_TRUE(shown<QWidget>(u"contractHtmlPreview"_s));
    EXPECT_TRUE(shown<QWidget>(u"contractSignatureCard"_s));
    EXPECT_FALSE(shown<QWidget>(u"signedContractPdf"_s));

    // The first page's window has to go before another is opened, or lookups could meet the old
    // page.
    delete window;
    const QString withPdf = addContract(Json { { "status", "signed" },
        { "signed_at", "2026-03-01T10:05:00Z" }, { "has_signed_pdf", true } });
    ASSERT_NO_FATAL_FAILURE(openContract(withPdf));
    EXPECT_FALSE(shown<QWidget>(u"contractHtmlPreview"_s));
    // The pages are waited for because the PDF is fetched and drawn after the page itself is
    // shown.
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"signedContractPdfPages"_s); }));
    render(u"contract-detail-signed-pdf"_s);
}

TEST_F(ContractPages, AMissingSignedPdfSaysSoInPlaceOfTheDocument)
{
    // Marked as holding a PDF but never signed: the backend has no PDF to give.
    const QString contract = addContract(Json { { "has_signed_pdf", true } });
    ASSERT_NO_FATAL_FAILURE(openContract(contract));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QLabel>(u"signedContractPdfError"_s); }));
    // Only the beginning is compared, since the reason that follows comes from the failed request.
    EXPECT_TRUE(shown<QLabel>(u"signedContractPdfError"_s)
                    ->text()
                    .startsWith(u"Error loading signed PDF: "_s));
    EXPECT_TRUE(shown<QWidget>(u"contractDelete"_s));
}

TEST_F(ContractPages, TheBodyIsShownSanitised)
{
    // The word "alert" stands both in the script and in the image's handler, so one search of the
    // shown HTML covers both.
    const QString contract = addContract(Json { { "body_html",
        "<p>Terms</p><script>alert('x')</script><img src=\"http://evil.test/t.png\" "
        "onerror=\"alert(1)\">" } });
    ASSERT_NO_FATAL_FAILURE(openContract(contract));
    auto *preview = shown<HtmlPreviewWidget>(u"contractHtmlPreview"_s);
    ASSERT_TRUE(preview);
    // Before the HTML arrives the browser is empty and the checks for absent text would pass
    // without proving anything. Finding "Terms" shows that the body really is there.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !preview->isWaitingForHtml(); }));
    const QString shownHtml = preview->browser()->toHtml();
    EXPECT_TRUE(preview->browser()->toPlainText().contains(u"Terms"_s));
    EXPECT_FALSE(shownHtml.contains(u"alert"_s)) << shownHtml.toStdString();
    EXPECT_FALSE(shownHtml.contains(u"onerror"_s));
}

TEST_F(ContractPages, TheDocumentStandsBesideTheCardsFromNineHundredWideAndBelowThemUnder)
{
    const QString contract = addContract();
    ASSERT_NO_FATAL_FAILURE(openContract(contract, 1280));
    EXPECT_TRUE(shown<QWidget>(u"contractDetailWide"_s));
    // Narrows the same page from 1280 to 700, across the limit of 900, so the layout has to change
    // without the page being opened again.
    window->resize(700, 800);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"contractDetailNarrow"_s); }));
    // Below the cards the document gets a fixed height of 500, set on the widget that holds the
    // preview.
    EXPECT_EQ(shown<QWidget>(u"contractPreview"_s)->parentWidget()->height(), 500);
    render(u"contract-detail-narrow"_s);
}

TEST_F(ContractPages, DeletingAContractOpenedDirectlyArchivesItAndLandsOnItsProject)
{
    const QString contract = addContract();
    ASSERT_NO_FATAL_FAILURE(openContract(contract));
    // The confirmation is answered by this handler, which has to be in place before Delete is
    // clicked.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    click(u"contractDelete"_s);
    // The contract was opened by its route and not from the project, so there is no earlier page
    // to return to and the project's page is the goal.
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return location() == u"/projects/detail/"_s + projectId; }));
    EXPECT_EQ(notice(), u"Contract deleted successfully"_s);
    EXPECT_TRUE(send("GET", u"/contracts"_s).empty());
}

TEST_F(ContractPages, ReadsInEachLanguage)
{
    const QString contract = addContract(Json { { "status", "signed" },
        { "signed_at", "2026-03-01T10:05:00Z" }, { "signed_by_name", "Ann Lee" } });
    const std::pair<const char *, const char *> languages[]
        = { { "pt_BR", "Detalhes do Contrato" }, { "es", "Detalles del Contrato" } };
    for (const auto &[language, title] : languages) {
        // The language is given when the page is opened, so each one gets a new window.
        delete window;
        open(u"/contracts/detail?id="_s + contract, QLocale(QString::fromLatin1(language)));
        window->resize(1280, 800);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"contractSignatureCard"_s); }));
        EXPECT_EQ(shown<QLabel>(u"contractDetailTitle"_s)->text(), QString::fromUtf8(title));
        render(u"contract-detail-"_s + QString::fromLatin1(language));
    }
}

TEST_F(ContractPages, SignOffsShowTheClientsDecision)
{
    int hour = 8;
    // Stores a sign-off with an activity of its own and then writes the decision by an update. The
    // hour is raised first, so the activities start at 09:00, 10:00 and 11:00 and do not share a
    // time.
    const auto signOff = [&](const Json &fields) {
        const QString activity = idText(send("POST", u"/activities"_s,
            Json { { "project_id", projectId.toStdString() }, { "type", "installation" },
                { "status", "scheduled" }, { "scheduled_date", "2026-03-02" },
                { "scheduled_time",
                    QString::number(++hour).rightJustified(2, u'0').toStdString() + ":00" } }));
        const QString id = idText(send("POST", u"/install-sign-offs"_s,
            Json { { "scheduled_activity_id", activity.toStdString() } }));
        send("PUT", u"/install-sign-offs/"_s + id, fields);
        return id;
    };
    // The two fields disagree on purpose: acceptance has to win over a status of rejected.
    const QString accepted = signOff(Json { { "is_accepted", true }, { "status", "rejected" } });
    const QString rejected = signOff(Json { { "status", "rejected" } });
    // Neither accepted nor rejected, so its row may carry no mark. Within this test the name hides
    // the fixture's open() method.
    const QString open = signOff(Json { { "status", "sent" } });
    ASSERT_NO_FATAL_FAILURE(openContractsCard());
    auto *tabs = shown<TabbedSectionCard>(u"projectContractsTabs"_s);
    ASSERT_TRUE(tabs);
    // Tabs count from 0, so this selects the second one, where the sign-offs are listed.
    tabs->select(1);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return shown<QWidget>(u"installSignOff_"_s + open); }));
    // Looks inside one sign-off's row, so a mark on another row cannot be mistaken for it. The row
    // has to be shown already.
    const auto mark = [this](const QString &id, const QString &name) {
        return shown<QWidget>(u"installSignOff_"_s + id)->findChild<QWidget *>(name) != nullptr;
    };
    EXPECT_TRUE(mark(accepted, u"installSignOffAccepted"_s));
    EXPECT_FALSE(mark(accepted, u"installSignOffRejected"_s));
    EXPECT_TRUE(mark(rejected, u"installSignOffRejected"_s));
    EXPECT_FALSE(mark(open, u"installSignOffAccepted"_s));
    EXPECT_FALSE(mark(open, u"installSignOffRejected"_s));
}

} // namespace contractpagestest
