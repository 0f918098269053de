#pragma once

#include "support/mail_file.h"

// A new shop's first steps against a fresh backend stand-in, taken with the mouse: signing up,
// the company, the first account, client and project, and the quote mailed to the client, who
// approves it in a browser through the mailed link.

#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"

#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"

#include "l10n/localization_scope.h"

#include "quote_page/quote_page_fixture.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"
#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrlQuery>

namespace newshoproadtest {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using authtest::Json;

/// Where a shop is set up: the language its owner signs up in, the address typed, the
/// suggestion chosen and its city.
struct ShopPlace {
    QLocale language = QLocale(QLocale::English);
    QString typed = u"1585 Broadway"_s;
    QString suggestion = u"us-broadway-1585"_s;
    QString city = u"New York"_s;
};

class NewShopRoad : public quotedetailscreentest::QuoteDetailScreens {
protected:
    // From a fresh stand-in, with nobody signed in.
    void SetUp() override { ASSERT_TRUE(useBackend()); }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    /// Fills the open project form with `title` and the shop's first project type, made on the
    /// spot, saves it and opens the project's page.
    void saveTheFirstProject(const QString &title)
    {
        type(u"projectFormTitleInput"_s, title);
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
    }

    /// Types `typed` into the address field named `field` and clicks the suggestion named
    /// `suggestion` once it shows.
    void pickAddress(const QString &field, const QString &typed, const QString &suggestion)
    {
        auto *address = shown<AddressAutocompleteField>(field);
        ASSERT_NE(address, nullptr);
        QTest::mouseClick(address->textField()->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(address->textField()->lineEdit(), typed);
        QAbstractButton *offered = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            offered = address->layer() ? address->layer()->findChild<QAbstractButton *>(suggestion)
                                       : nullptr;
            return offered && offered->isVisible();
        }));
        QTest::mouseClick(offered, Qt::LeftButton);
    }

    /// Signs up as Rita with the mouse on the sign-up page read in `locale`; the company set-up
    /// opens, its name typed: Oak Kitchens.
    void signUp(const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/register"_s, locale, QSize(1280, 900));
        type(u"registerName"_s, u"Rita Lima"_s);
        type(u"registerEmail"_s, u"rita@oak.com"_s);
        type(u"registerPassword"_s, u"cabinets-1"_s);
        QTest::mouseClick(find<ui::Checkbox>("acceptTermsCheckbox"), Qt::LeftButton);
        click(u"createAccountButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
            << location().toStdString();
        type(u"setupNameField"_s, u"Oak Kitchens"_s);
    }

    /// Signs up as Rita with the mouse and sets up Oak Kitchens at `place` (1585 Broadway, New
    /// York, NY 10036), the address chosen from the suggestions.
    void signUpAndSetUpTheCompany(const ShopPlace &place = {})
    {
        ASSERT_NO_FATAL_FAILURE(signUp(place.language));
        ASSERT_NO_FATAL_FAILURE(pickAddress(u"setupAddressField"_s, place.typed, place.suggestion));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return shown<ui::TextField>(u"setupCityField"_s)->text() == place.city; }));
        ASSERT_NO_FATAL_FAILURE(saveTheSetUp());
    }

    /// Goes on through the company set-up as filled until the company is the session's.
    void saveTheSetUp()
    {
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
        })) << notice().toStdString();
    }

    /// Chooses the language `code` ("pt-BR") on the preferences page, as the user does; the
    /// window takes it as the program's root view does.
    void chooseTheLanguage(const QString &code)
    {
        appRouter->go(u"/settings/preferences"_s);
        QWidget *row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (row = shown<QWidget>(u"preferencesLanguageRow"_s)); }));
        testsupport::whenShown<ChoiceDialog>([code](ChoiceDialog *dialog) {
            auto *choice = dialog->findChild<QAbstractButton *>(u"choice_"_s + code);
            ASSERT_NE(choice, nullptr) << code.toStdString();
            QTest::mouseClick(choice, Qt::LeftButton);
        });
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto settings = container.read(userSettingsProvider).valueOrNull();
            return settings && settings->locale == code
                && container.read(localeProvider).locale == LocaleCode::parse(code);
        })) << code.toStdString();
        LocalizationScope::find(window)->setLocale(language());
    }

    /// The language the user chose, which the window shows.
    QLocale language() { return container.read(localeProvider).locale.toQLocale(); }

    /// The quote's page in a window of 1280 by 720 in the user's language.
    void openQuote() { QuoteDetailScreens::openQuote(1280, 720, language()); }

    /// The account `account` (Lee Builders) made in the account form from the list of accounts;
    /// the client `client` (Ann Lee) in the client form, billed through that account; and from the
    /// client's "new project" the project `title` (Lee kitchen remodel).
    void makeTheAccountClientAndProject(const QString &account = u"Lee Builders"_s,
        const QString &client = u"Ann Lee"_s, const QString &email = u"ann@lee.com"_s,
        const QString &title = u"Lee kitchen remodel"_s)
    {
        appRouter->go(u"/accounts"_s);
        click(u"accountsNewAccount"_s);
        type(u"accountName"_s, account);
        click(u"saveButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/accounts/detail/"_s);
        })) << location().toStdString();
        accountId = location().section(u'/', -1);

        appRouter->go(u"/clients/create"_s);
        type(u"clientName"_s, client);
        type(u"clientEmail"_s, email);
        QWidget *picker = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (picker = shown<QWidget>(u"clientAccountPicker"_s)); }));
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
        QWidget *row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (row = shown<QWidget>(u"accountSelectorRow_"_s + accountId)); }));
        QTest::mouseClick(row, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto *chosen = shown<QLabel>(u"clientAccountShown"_s);
            return chosen && chosen->text() == account;
        }));
        click(u"saveButton"_s);
        click(u"afterCreateProject"_s);

        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/projects/create"_s);
        })) << location().toStdString();
        ASSERT_NO_FATAL_FAILURE(saveTheFirstProject(title));
        const Json projects = get(u"/projects"_s);
        ASSERT_EQ(projects.size(), 1u);
        projectId = idText(projects[0]);
        EXPECT_EQ(projects[0]["title"], title.toStdString());
        EXPECT_EQ(
            idText(Json { { "id", projects[0]["client_id"] } }), idText(get(u"/clients"_s)[0]));
    }

    /// The quote Main offer made in the editor of the project's new quote: two lines, paid in
    /// cash, billed to the client's account, with `discountPercent` off when one is given and
    /// both lines marked taxable when `taxed`; the stand-in keeps `total`.
    void makeTheQuote(const QString &discountPercent = {}, double total = 1200, bool taxed = false)
    {
        typeTheQuote();
        for (int line = 0; taxed && line < 2; ++line) {
            auto *switched = shown<QAbstractButton>(u"quoteLineTaxable%1"_s.arg(line));
            ASSERT_NE(switched, nullptr) << line;
            // The row just added is laid out before it takes a click.
            ASSERT_TRUE(testsupport::waitUntil([&] { return switched->height() > 0; }));
            if (!switched->isChecked())
                QTest::mouseClick(switched, Qt::LeftButton);
        }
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
        ASSERT_NO_FATAL_FAILURE(waitForTheQuote(stored));
        EXPECT_EQ(stored["name"], "Main offer");
        EXPECT_EQ(stored["payment_terms"], "cash");
        EXPECT_EQ(stored["bill_to_type"], "account");
        EXPECT_EQ(idText(Json { { "id", stored["bill_to_account_id"] } }), accountId);
        EXPECT_NEAR(stored["total"].get<double>(), total, 0.005);
    }

    /// Opens the editor of the project's new quote and types Main offer: two base cabinets at
    /// 450.00 and a wall one at 300.00.
    void typeTheQuote()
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
    }

    /// Waits for the stand-in to hold the first quote, puts it in `stored` and its id in
    /// `quoteId`.
    void waitForTheQuote(Json &stored)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const Json quotes = get(u"/quotes"_s);
            if (!quotes.empty())
                stored = quotes[0];
            return !stored.is_null();
        })) << notice().toStdString();
        quoteId = idText(stored);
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

    /// The text of the document the mail `html` links, as pdftotext reads it.
    void readTheLinkedPdf(const QString &html, QString &text)
    {
        const QString pdfLink
            = QRegularExpression(u"href=\"([^\"]+/quote-links/pdf/[A-Za-z0-9_-]+)\""_s)
                  .match(html)
                  .captured(1);
        ASSERT_FALSE(pdfLink.isEmpty()) << html.toStdString();
        const testsupport::TemporaryDataFolder folder;
        const QString pdfFile = folder.path() + u"/mailed.pdf"_s;
        ASSERT_NO_FATAL_FAILURE(download(pdfLink, pdfFile));
        text = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, pdfFile, u"-"_s }).out;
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

    /// The last mail the stand-in sent to `recipient`, as its outbox keeps it (the log keeps its
    /// links masked): its subject, a line break and its HTML, in the company's frame.
    QString lastMailTo(const QString &recipient)
    {
        const auto mails = testsupport::mailsTo(backend->dataFolder() + u"/outbox"_s, recipient);
        return mails.isEmpty() ? QString() : mails.back().subject + u"\n"_s + mails.back().html;
    }

    /// Sends the quote with its link from its page, and reads the client's approval page in a
    /// browser: the lines add up to the subtotal, the 10 % discount under it.
    void sendAndReadTheApprovalPage()
    {
        // Sent with its link.
        ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
        ASSERT_NO_FATAL_FAILURE(sendTheQuote());
        const QString link = approvalLink(lastMailTo(u"ann@lee.com"_s));
        ASSERT_FALSE(link.isEmpty());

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

    /// Sends the quote with its link from its page, once the shop's address is verified.
    void sendTheQuote()
    {
        openQuote();
        clickCard(u"quoteAction_sendToClient"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
        click(u"sendQuoteSend"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }, 60s));
    }

    /// The approval page's link in the quote's `mail`, or none.
    static QString approvalLink(const QString &mail)
    {
        return QRegularExpression(u"href=\"([^\"]+/quote-links/view/[A-Za-z0-9_-]+)\""_s)
            .match(mail)
            .captured(1);
    }

    /// The client opens the quote's mailed `link` in a browser and approves it as `signer`.
    void approveThroughTheMailedLink(const QString &link, const QString &signer)
    {
        const auto [pageStatus, page] = browse("GET", link, {});
        ASSERT_EQ(pageStatus, 200);
        const QRegularExpressionMatch form
            = QRegularExpression(u"<form[^>]*action=\"([^\"]*/approve)\""_s).match(page);
        ASSERT_TRUE(form.hasMatch()) << page.toStdString();
        EXPECT_TRUE(
            page.contains(u"name=\"signer_name\""_s) || page.contains(u"name=signer_name"_s));
        const QUrl approve = QUrl(link).resolved(QUrl(form.captured(1)));
        QUrlQuery fields;
        fields.addQueryItem(u"signer_name"_s, signer);
        const auto [approvedStatus, approved]
            = browse("POST", approve.toString(), fields.toString(QUrl::FullyEncoded).toUtf8());
        ASSERT_EQ(approvedStatus, 200) << approved.toStdString();
        EXPECT_EQ(fetchQuote()["status"], "accepted");
    }

    QString accountId; // the account, once made
};

} // namespace newshoproadtest
