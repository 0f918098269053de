// A new shop's first road, clicked through against a fresh backend stand-in: signing up, the
// company with its postal code, the first client and project, a quote made in the editor and
// mailed to the client, who approves it in a browser through the mailed link, or which the shop
// marks accepted on the quote page.

#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"

#include "presentation/common/projects/stage_move/stage_move_notice.h"

#include "quote_page/quote_page_fixture.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace newshoproadtest {

using authtest::Json;

class NewShopRoad : public quotedetailscreentest::QuoteDetailScreens {
protected:
    // From a fresh stand-in, with nobody signed in.
    void SetUp() override { ASSERT_TRUE(useBackend()); }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    /// Signs up as Rita with the mouse and sets up Oak Kitchens at 1585 Broadway, New York, NY
    /// 10036, the address chosen from the suggestions.
    void signUpAndSetUpTheCompany()
    {
        open(u"/register"_s, QLocale(QLocale::English), QSize(1280, 900));
        type(u"registerName"_s, u"Rita Lima"_s);
        type(u"registerEmail"_s, u"rita@oak.com"_s);
        type(u"registerPassword"_s, u"cabinets-1"_s);
        QTest::mouseClick(find<ui::Checkbox>("acceptTermsCheckbox"), Qt::LeftButton);
        click(u"createAccountButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
            << location().toStdString();
        type(u"setupNameField"_s, u"Oak Kitchens"_s);
        auto *address = shown<AddressAutocompleteField>(u"setupAddressField"_s);
        ASSERT_NE(address, nullptr);
        QTest::mouseClick(address->textField()->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(address->textField()->lineEdit(), u"1585 Broadway"_s);
        QAbstractButton *suggestion = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            suggestion = address->layer()
                ? address->layer()->findChild<QAbstractButton *>(u"us-broadway-1585"_s)
                : nullptr;
            return suggestion && suggestion->isVisible();
        }));
        QTest::mouseClick(suggestion, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<ui::TextField>(u"setupCityField"_s)->text() == u"New York"_s; }));
        for (int step = 0; step < 8 && location().startsWith(u"/company/setup"_s); ++step) {
            click(u"setupNext"_s);
            testsupport::waitUntil([&] {
                const auto *next = shown<QAbstractButton>(u"setupNext"_s);
                return !location().startsWith(u"/company/setup"_s) || (next && next->isEnabled());
            });
        }
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const AuthState session = container.read(authProvider);
            return session.user && session.user->company;
        }));
    }

    /// Lee Builders made in the account form from the list of accounts; Ann Lee in the client form,
    /// billed through that account; and from her "new project" the project Lee kitchen remodel.
    void makeTheAccountClientAndProject()
    {
        appRouter->go(u"/accounts"_s);
        click(u"accountsNewAccount"_s);
        type(u"accountName"_s, u"Lee Builders"_s);
        click(u"saveButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/accounts/detail/"_s);
        })) << location().toStdString();
        accountId = location().section(u'/', -1);

        appRouter->go(u"/clients/create"_s);
        type(u"clientName"_s, u"Ann Lee"_s);
        type(u"clientEmail"_s, u"ann@lee.com"_s);
        QWidget *picker = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (picker = shown<QWidget>(u"clientAccountPicker"_s)); }));
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
        QWidget *row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (row = shown<QWidget>(u"accountSelectorRow_"_s + accountId)); }));
        QTest::mouseClick(row, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            const auto *chosen = shown<QLabel>(u"clientAccountShown"_s);
            return chosen && chosen->text() == u"Lee Builders"_s;
        }));
        click(u"saveButton"_s);
        click(u"afterCreateProject"_s);

        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/projects/create"_s);
        })) << location().toStdString();
        type(u"projectFormTitleInput"_s, u"Lee kitchen remodel"_s);
        // The shop's first project brings its first project type, made on the spot.
        type(u"projectTypesInput"_s, u"Kitchen remodel"_s);
        click(u"projectTypesAdd"_s);
        click(u"projectTypeSave"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<ui::TextField>(u"projectTypesInput"_s)->text().isEmpty(); }));
        click(u"saveButton"_s);
        click(u"nextStepViewProject"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/projects/detail/"_s);
        })) << location().toStdString();
        const Json projects = get(u"/projects"_s);
        ASSERT_EQ(projects.size(), 1u);
        projectId = idText(projects[0]);
        EXPECT_EQ(projects[0]["title"], "Lee kitchen remodel");
        EXPECT_EQ(
            idText(Json { { "id", projects[0]["client_id"] } }), idText(get(u"/clients"_s)[0]));
    }

    /// The quote Main offer made in the editor of the project's new quote: two lines, paid in
    /// cash, billed to the client's account, with `discountPercent` off when one is given; the
    /// stand-in keeps `total`.
    void makeTheQuote(const QString &discountPercent = {}, double total = 1200)
    {
        appRouter->go(u"/quotes/create?projectId="_s + projectId);
        type(u"quoteFormName"_s, u"Main offer"_s);
        // Prices are typed as the money field reads them: in cents, from the right.
        type(u"quoteLineName0"_s, u"Kitchen - Base 30"_s);
        type(u"quoteLineQty0"_s, u"2"_s);
        type(u"quoteLinePrice0"_s, u"45000"_s);
        click(u"quoteFormAddLine"_s);
        type(u"quoteLineName1"_s, u"Kitchen - Wall 30"_s);
        type(u"quoteLineQty1"_s, u"1"_s);
        type(u"quoteLinePrice1"_s, u"30000"_s);
        if (!discountPercent.isEmpty()) {
            auto *kind = shown<ui::Dropdown>(u"quoteFormDiscountType"_s);
            ASSERT_NE(kind, nullptr);
            kind->setCurrentIndex(kind->comboBox()->findData(u"percentage"_s));
            type(u"quoteFormDiscount"_s, discountPercent);
        }
        auto *terms = shown<ui::Dropdown>(u"quoteFormPaymentTerms"_s);
        ASSERT_NE(terms, nullptr);
        terms->setCurrentIndex(terms->comboBox()->findData(u"cash"_s));
        // The company's rule moves the new project's quote from Lead to Design, and says so.
        ASSERT_EQ(boardSlug(), "lead");
        click(u"quoteFormSave"_s);
        QString said;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            said = notice();
            return said.startsWith(u"Quote created"_s);
        })) << said.toStdString();
        EXPECT_EQ(boardSlug(), "design");
        EXPECT_EQ(said,
            quoteCreationNotice(
                KanbanStage::fromJson(storedProject()["kanban_stage"]), AppLocalizations(u"en"_s)));
        Json stored;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const Json quotes = get(u"/quotes"_s);
            if (!quotes.empty())
                stored = quotes[0];
            return !stored.is_null();
        }));
        quoteId = idText(stored);
        EXPECT_EQ(stored["name"], "Main offer");
        EXPECT_EQ(stored["payment_terms"], "cash");
        EXPECT_EQ(stored["bill_to_type"], "account");
        EXPECT_EQ(idText(Json { { "id", stored["bill_to_account_id"] } }), accountId);
        EXPECT_NEAR(stored["total"].get<double>(), total, 0.005);
    }

    /// The first mail to a client offers the verification of the shop's address first; the
    /// mailed link verifies it, and the workspace goes on.
    void verifyTheAddressOnTheFirstMail()
    {
        openQuote();
        clickCard(u"quoteAction_sendToClient"_s);
        click(u"verifyBeforeMailingVerify"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return location() == u"/email-verification"_s; }));
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"rita@oak.com"_s));
        // "I verified my email", unless the page's own check found it first and left.
        QAbstractButton *check = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            check = shown<QAbstractButton>(u"emailVerificationCheck"_s);
            return location() == u"/dashboard"_s || (check && check->isEnabled());
        }));
        if (location() != u"/dashboard"_s)
            QTest::mouseClick(check, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }))
            << location().toStdString();
        EXPECT_TRUE(container.read(authProvider).user->emailVerifiedAt.has_value());
    }

    /// The amount the quote page shows in its row `name`.
    QString quotePageAmount(const QString &name)
    {
        const auto *amount = shown<QLabel>(name + u"Amount"_s);
        return amount ? amount->text() : QString();
    }

    /// What a browser gets for `method` on `url`: the status and the page.
    std::pair<int, QString> browse(const char *method, const QString &url, const QByteArray &form)
    {
        QNetworkAccessManager network;
        QNetworkRequest request { QUrl(url) };
        request.setRawHeader("Accept", "text/html,application/xhtml+xml");
        if (!form.isEmpty())
            request.setHeader(
                QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        QNetworkReply *reply = network.sendCustomRequest(request, method, form);
        EXPECT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }, 30s));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return { status, body };
    }

    void download(const QString &url, const QString &file)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(url)));
        ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }, 30s));
        ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reply->readAll());
        reply->deleteLater();
    }

    // A text as read: runs of white space as one, the links' tokens as the preview writes them.
    static QString comparable(QString text)
    {
        text.replace(QRegularExpression(u"/quote-links/(view|pdf)/[A-Za-z0-9_-]+"_s),
            u"/quote-links/\\1/[token]"_s);
        return text.simplified();
    }

    // The mail's HTML body as its reader sees the text.
    static QString mailedText(const QString &html)
    {
        QTextDocument document;
        document.setHtml(html);
        return comparable(document.toPlainText());
    }

    /// The last mail the stand-in wrote to its log for `recipient`: its subject and body.
    QString lastMailTo(const QString &recipient)
    {
        const QString log = backend->log();
        const QString head = u"to "_s + recipient + u": "_s;
        const qsizetype at = log.lastIndexOf(head);
        if (at < 0)
            return {};
        // The mail ends where the next line of the log begins: another mail or a request.
        static const QRegularExpression next(u"\\n(mail not delivered|\\d{4}-\\d\\d-\\d\\dT)"_s);
        const qsizetype end = log.indexOf(next, at);
        return log.mid(at + head.size(), end < 0 ? -1 : end - at - head.size());
    }

    /// Sends the quote with its link from its page, and reads the client's approval page in a
    /// browser: the lines add up to the subtotal, the 10 % discount under it.
    void sendAndReadTheApprovalPage()
    {
        // Sent with its link.
        ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
        openQuote();
        clickCard(u"quoteAction_sendToClient"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
        click(u"sendQuoteSend"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }, 60s));
        const QString mail = lastMailTo(u"ann@lee.com"_s);
        const QString link = QRegularExpression(u"View and approve online: (\\S+/quote-links/view/"
                                                "[A-Za-z0-9_-]+)"_s)
                                 .match(mail)
                                 .captured(1);
        ASSERT_FALSE(link.isEmpty()) << mail.toStdString();

        // The client's page in the browser: the lines add up to the subtotal, the discount under
        // it.
        const auto [status, page] = browse("GET", link, {});
        ASSERT_EQ(status, 200);
        for (const QString &shownFigure :
            { u"<td class=n>$900.00</td>"_s, u"<td class=n>$300.00</td>"_s,
                u"Subtotal: $1,200.00"_s, u"Discount @ -10%: -$120.00"_s, u"Total: $1,080.00"_s })
            EXPECT_TRUE(page.contains(shownFigure)) << shownFigure.toStdString() << "\n"
                                                    << page.toStdString();
    }

    QString accountId; // Lee Builders, once made
};

TEST_F(NewShopRoad, FromSigningUpToTheClientsApprovalThroughTheMailedLink)
{
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    // Right after signing up the workspace offers to verify the address.
    appRouter->go(u"/dashboard"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"emailVerificationBanner"_s); }));

    const Json company = get(u"/companies/"_s + container.read(authProvider).user->company->id);
    EXPECT_EQ(company["zip_code"], "10036");

    ASSERT_NO_FATAL_FAILURE(makeTheAccountClientAndProject());
    ASSERT_NO_FATAL_FAILURE(makeTheQuote());

    ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
    EXPECT_FALSE(shown<QWidget>(u"emailVerificationBanner"_s));

    // Sent with the link; the preview is the mail that goes out.
    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"verifyBeforeMailingDialog"_s));
    QLabel *subject = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        subject = shown<QLabel>(u"sendQuotePreviewSubject"_s);
        return subject && !subject->text().isEmpty();
    }));
    auto *previewHtml = shown<HtmlPreviewWidget>(u"sendQuotePreviewHtml"_s);
    ASSERT_NE(previewHtml, nullptr);
    const QString previewSubject = subject->text();
    const QString previewText = previewHtml->browser()->toPlainText();
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }, 60s));
    const QString mail = lastMailTo(u"ann@lee.com"_s);
    ASSERT_FALSE(mail.isEmpty()) << backend->log().toStdString();
    EXPECT_EQ(u"Email Subject: "_s + mail.section(u'\n', 0, 0), previewSubject);
    EXPECT_EQ(mailedText(mail.section(u'\n', 1)), comparable(previewText));

    // The mailed document carries the company's address with its postal code and the way the
    // client pays.
    const QString pdfLink
        = QRegularExpression(u"Quote PDF: (\\S+/quote-links/pdf/[A-Za-z0-9_-]+)"_s)
              .match(mail)
              .captured(1);
    ASSERT_FALSE(pdfLink.isEmpty()) << mail.toStdString();
    const testsupport::TemporaryDataFolder folder;
    const QString pdfFile = folder.path() + u"/mailed.pdf"_s;
    ASSERT_NO_FATAL_FAILURE(download(pdfLink, pdfFile));
    const QString pdfText
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, pdfFile, u"-"_s }).out;
    // The company with its postal code, and the account the quote is billed to.
    for (const QString &expected :
        { u"Oak Kitchens"_s, u"1585 Broadway"_s, u"10036"_s, u"Lee Builders"_s, u"Base 30"_s })
        EXPECT_TRUE(pdfText.contains(expected)) << expected.toStdString() << "\n"
                                                << pdfText.toStdString();
    // The way the client pays, as the editor set it, under its heading.
    EXPECT_TRUE(QRegularExpression(u"Payment Terms\\s+Cash\\b"_s).match(pdfText).hasMatch())
        << pdfText.toStdString();

    // The client opens the mailed link in a browser and approves with their name.
    const QString link = QRegularExpression(u"View and approve online: (\\S+/quote-links/view/"
                                            "[A-Za-z0-9_-]+)"_s)
                             .match(mail)
                             .captured(1);
    ASSERT_FALSE(link.isEmpty()) << mail.toStdString();
    const auto [pageStatus, page] = browse("GET", link, {});
    ASSERT_EQ(pageStatus, 200);
    const QRegularExpressionMatch form
        = QRegularExpression(u"<form[^>]*action=\"([^\"]*/approve)\""_s).match(page);
    ASSERT_TRUE(form.hasMatch()) << page.toStdString();
    EXPECT_TRUE(page.contains(u"name=\"signer_name\""_s) || page.contains(u"name=signer_name"_s));
    const QUrl approve = QUrl(link).resolved(QUrl(form.captured(1)));
    QUrlQuery fields;
    fields.addQueryItem(u"signer_name"_s, u"Ann Lee"_s);
    const auto [approvedStatus, approved]
        = browse("POST", approve.toString(), fields.toString(QUrl::FullyEncoded).toUtf8());
    ASSERT_EQ(approvedStatus, 200) << approved.toStdString();
    EXPECT_EQ(fetchQuote()["status"], "accepted");
    EXPECT_EQ(get(u"/projects/"_s + projectId)["stage"], "approved");

    // The order: the company's rules (the defaults) move no project on an order, and the dialog
    // announces no move.
    openQuote();
    clickCard(u"quoteAction_createOrder"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    QStringList announced;
    for (QLabel *label : shown<QWidget>(u"createOrderDialog"_s)->findChildren<QLabel *>())
        announced.append(label->text());
    EXPECT_FALSE(announced.join(u' ').contains(u"Production"_s))
        << announced.join(u' ').toStdString();
    click(u"createOrderConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !get(u"/orders"_s).empty(); }));
    EXPECT_EQ(get(u"/projects/"_s + projectId)["stage"], "approved");

    // The board counts the accepted quote in its value.
    appRouter->go(u"/projects/kanban"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *value = shown<QLabel>(u"summaryValueText"_s);
        return value && value->text().contains(u"$1,200.00"_s);
    })) << (shown<QLabel>(u"summaryValueText"_s)
            ? shown<QLabel>(u"summaryValueText"_s)->text().toStdString()
            : std::string("no value shown"));
}

// Where the road to the accept parts: whether the quote is sent (and its approval page read)
// before the shop marks it accepted, and whether the company turned its acceptance rule off.
struct AcceptRoad {
    const char *name;
    bool sent;
    bool ruleOff;
    const char *after; // the stage the acceptance leaves the project in
};

void PrintTo(const AcceptRoad &c, std::ostream *out)
{
    *out << c.name;
}

class NewShopAcceptRoad : public NewShopRoad, public testing::WithParamInterface<AcceptRoad> { };

// A shop in the United States set up through the wizard, its first client's address typed in the
// client form and its account made from there, a quote with 10 % off, sent to the client or not,
// marked accepted on the quote page with the mouse: the company is on Letter paper, the client
// page lists the address, the account is active, the client's approval page shows the figures of
// the quote page, and what the accept dialog says is where the project goes.
TEST_P(NewShopAcceptRoad, AUsShopsQuoteFromTheWizardToTheAccept)
{
    const AcceptRoad &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    const QString companyId = container.read(authProvider).user->company->id;
    EXPECT_EQ(get(u"/companies/"_s + companyId)["country"], "US");
    EXPECT_EQ(
        get(u"/companies/"_s + companyId + u"/settings/quote-pdf"_s)["page_format"], "letter");
    // The shop that accepts its quotes without a stage move turned the rule off first.
    if (c.ruleOff) {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + companyId + u"/settings/crm-workflow"_s,
                    Json { { "automatic_transitions",
                        Json { { "quote_accepted_internally",
                            Json { { "enabled", false }, { "from_slug", "quoted" },
                                { "to_slug", "approved" } } } } } }));
    }

    // The client's address chosen from the suggestions, the account made in the client form.
    appRouter->go(u"/clients/create"_s);
    type(u"clientName"_s, u"Ann Lee"_s);
    type(u"clientEmail"_s, u"ann@lee.com"_s);
    auto *street = shown<AddressAutocompleteField>(u"clientStreet"_s);
    ASSERT_NE(street, nullptr);
    QTest::mouseClick(street->textField()->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(street->textField()->lineEdit(), u"120 Main"_s);
    QAbstractButton *suggestion = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        suggestion = street->layer()
            ? street->layer()->findChild<QAbstractButton *>(u"us-main-120"_s)
            : nullptr;
        return suggestion && suggestion->isVisible();
    }));
    QTest::mouseClick(suggestion, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<ui::TextField>(u"clientCity"_s)->text() == u"Ames"_s; }));
    QWidget *picker = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (picker = shown<QWidget>(u"clientAccountPicker"_s)); }));
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
    click(u"accountSelectorNew"_s);
    type(u"accountSelectorName"_s, u"Lee Builders"_s);
    click(u"accountSelectorCreate"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *chosen = shown<QLabel>(u"clientAccountShown"_s);
        return chosen && chosen->text() == u"Lee Builders"_s;
    }));
    click(u"saveButton"_s);
    click(u"afterCreateDetail"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/clients/detail/"_s);
    })) << location().toStdString();
    const QString clientId = location().section(u'/', -1);

    // The client page lists the address typed in the form as the client's primary address.
    const Json addresses = get(u"/clients/"_s + clientId + u"/addresses"_s)["addresses"];
    ASSERT_EQ(addresses.size(), 1u) << addresses.dump();
    EXPECT_EQ(addresses[0]["address_line_1"], "120 Main Street");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QWidget>(u"clientAddress_"_s + idText(addresses[0])); }));
    EXPECT_FALSE(shown<QWidget>(u"clientAddressesEmpty"_s));
    EXPECT_TRUE(shown<QWidget>(u"clientAddressPrimaryBadge"_s));

    // The account made in the form is active, stored and shown.
    const Json account = get(u"/clients/"_s + clientId);
    accountId = idText(Json { { "id", account["account_id"] } });
    EXPECT_EQ(get(u"/accounts/"_s + accountId)["status"], "active");
    appRouter->go(u"/accounts/detail/"_s + accountId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"accountActiveBadge"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"accountInactiveBadge"_s));

    // The project and its quote, 10 % off 1,200.00.
    appRouter->go(u"/projects/create?clientId="_s + clientId);
    type(u"projectFormTitleInput"_s, u"Lee kitchen remodel"_s);
    type(u"projectTypesInput"_s, u"Kitchen remodel"_s);
    click(u"projectTypesAdd"_s);
    click(u"projectTypeSave"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<ui::TextField>(u"projectTypesInput"_s)->text().isEmpty(); }));
    click(u"saveButton"_s);
    click(u"nextStepViewProject"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/projects/detail/"_s);
    })) << location().toStdString();
    projectId = location().section(u'/', -1);
    ASSERT_NO_FATAL_FAILURE(makeTheQuote(u"10"_s, 1080));

    // The quote page's figures.
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTotal"_s); }));
    EXPECT_EQ(quotePageAmount(u"quoteSubtotal"_s), u"$1,200.00"_s);
    EXPECT_EQ(quotePageAmount(u"quoteDiscount"_s), u"-$120.00"_s);
    EXPECT_EQ(quotePageAmount(u"quoteTotal"_s), u"$1,080.00"_s);

    if (c.sent)
        ASSERT_NO_FATAL_FAILURE(sendAndReadTheApprovalPage());
    ASSERT_NO_FATAL_FAILURE(acceptAndCheckTheAnnouncedMove(c.after));
}

INSTANTIATE_TEST_SUITE_P(NewShopRoad, NewShopAcceptRoad,
    testing::Values(AcceptRoad { "AcceptedBeforeSending", false, false, "design" },
        AcceptRoad { "AcceptedAfterSending", true, false, "approved" },
        AcceptRoad { "AcceptedWithTheRuleOff", true, true, "quoted" }),
    [](const testing::TestParamInfo<AcceptRoad> &info) { return std::string(info.param.name); });

} // namespace newshoproadtest
