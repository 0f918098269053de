#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "presentation/common/company/company_form_documents_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/outside_program.h"
#include "support/shown_child.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"

#include "http/request_options.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryFile>

namespace quotedetailscreentest {

using namespace Qt::StringLiterals;

using authtest::Json;

/// The quote page against the backend stand-in, signed in as a company's owner, over a quote of
/// a client's project with lines in two areas, a percentage discount and notes.
class QuoteDetailScreens : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client = idText(post(u"/clients"_s,
            Json { { "name", "Ann Lee" }, { "email", "ann@lee.com" }, { "city", "Austin" },
                { "address", "1 Main St" } }));
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Smith kitchen" }, { "client_id", client.toStdString() } }));
        Json lines = Json::array();
        lines.push_back(line("Kitchen - Base 30", 2, 450));
        lines.push_back(line("Kitchen - Wall 30", 1, 300));
        lines.push_back(line("Pantry - Tall 84", 1, 900));
        quoteId = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "name", "Main offer" },
                { "status", "draft" }, { "line_items", lines }, { "discount_type", "percentage" },
                { "discount_value", 10 }, { "notes", "Delivery in March" } }));
    }

    void TearDown() override
    {
        // What a sent quote queued (the review counts) runs while the preferences it writes
        // still exist, not in the next test.
        QCoreApplication::sendPostedEvents();
        authtest::AuthScreenTest::TearDown();
    }

    static Json line(const char *name, double qty, double price)
    {
        return Json { { "type", "product" }, { "name", name }, { "qty", qty },
            { "unit_price", price }, { "total", qty * price } };
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    /// What the stand-in holds at `path` now: a plain read, not one the client remembers.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(path, {}, http::RequestOptions {}))
            .data["data"];
    }

    /// The quote (the fixture's unless another `id` is given) as the stand-in holds it now.
    Json fetchQuote(const QString &id = QString())
    {
        return get(u"/quotes/"_s + (id.isEmpty() ? quoteId : id));
    }

    /// Dollars as the pages and documents write them in English.
    static QString dollars(double amount)
    {
        return CurrencyFormatter::format(AppCurrency::usd, LocaleCode::parse(u"en-US"_s), amount);
    }

    /// The project as the stand-in holds it now.
    Json storedProject()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
            .data["data"];
    }

    /// The slug of the board stage the project stands in on the stand-in.
    std::string boardSlug() { return storedProject()["kanban_stage"].value("slug", ""); }

    /// Types `text` into the text field `name` with the mouse and the keys, over what it held.
    void type(const QString &field, const QString &text)
    {
        ui::TextField *input = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return (input = shown<ui::TextField>(field)); }))
            << field.toStdString();
        QTest::mouseClick(input->lineEdit(), Qt::LeftButton);
        input->lineEdit()->selectAll();
        QTest::keyClicks(input->lineEdit(), text);
    }

    /// Marks the quote accepted on its page with the mouse, the stage move's own dialog confirmed
    /// when the project is to move; checks that the project lands on `after` and that the accept
    /// dialog announced that move, or none.
    void acceptAndCheckTheAnnouncedMove(const std::string &after)
    {
        const std::string before = boardSlug();
        openQuote();
        clickCard(u"quoteAction_markAccepted"_s);
        QWidget *dialog = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (dialog = shown<QWidget>(u"markAcceptedDialog"_s)) != nullptr; }));
        QStringList said;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            said.append(label->text());
        click(u"markAcceptedConfirm"_s);
        const bool moves = before != after;
        // The move's own dialog, with its automations, comes only with a move.
        if (moves)
            click(u"moveStageConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "accepted"; }))
            << "no dialog of a move is left waiting";
        EXPECT_EQ(boardSlug(), after);

        const std::optional<KanbanStage> went = moves
            ? std::optional(KanbanStage::fromJson(storedProject()["kanban_stage"]))
            : std::nullopt;
        const QString expected = acceptanceExplanation(went, AppLocalizations(u"en"_s));
        EXPECT_TRUE(said.contains(expected)) << said.join(u'\n').toStdString();
        if (went) {
            EXPECT_TRUE(said.join(u'\n').contains(u'"' + went->name + u'"'))
                << said.join(u'\n').toStdString();
        }
    }

    /// Registers Sam and lets him join the signed-in owner's company as a sales member, or in
    /// `role`; gives his token.
    QString salesMember(const char *role = "sales")
    {
        const Json registered = sendAs({}, u"/auth/register"_s,
            Json { { "name", "Sam Reed" }, { "email", "sam@shop.com" },
                { "password", "sam pass 12" }, { "password_confirmation", "sam pass 12" },
                { "user_type", "fabricator" } });
        const QString token
            = QString::fromStdString(registered["data"]["token"].get<std::string>());
        const QString company
            = QString::fromStdString(container.read(authProvider).user->company->id.toStdString());
        post(u"/companies/"_s + company + u"/team"_s,
            Json { { "email", "sam@shop.com" }, { "role", role } });
        const QString invitation = backend->invitationToken(u"sam@shop.com"_s);
        sendAs(token, u"/invitations/"_s + invitation + u"/accept"_s, Json::object());
        return token;
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    /// A quote of 1,000 on the current project, sent, accepted and with 300 paid; gives its id.
    QString paidAcceptedQuote()
    {
        Json lines = Json::array();
        lines.push_back(line("Kitchen - Base 30", 1, 1000));
        const QString id = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "status", "sent" },
                { "line_items", lines } }));
        post(u"/quotes/"_s + id + u"/mark-accepted"_s, Json::object());
        post(u"/quotes/"_s + id + u"/record-deposit"_s,
            Json { { "payment_method", "cash" }, { "payment_date", "2026-03-05" },
                { "amount", 300 } });
        return id;
    }

    /// Signs Fay in, in place of the owner, as a new member of the owner's company in `role`.
    void signInAsMember(const char *role)
    {
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", role }, { "facility_ids", Json::array() } });
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    }

    /// Opens the quote and accepts it beside the project's accepted one, up to the question of
    /// what becomes of the payment on that one.
    void acceptUpToTheSupersedeDialog()
    {
        openQuote();
        clickCard(u"quoteAction_markAccepted"_s);
        click(u"markAcceptedConfirm"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"supersedeQuoteDialog"_s); }));
    }

    void openQuote(
        int width = 1280, int height = 720, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/quotes/detail/"_s + quoteId, locale, QSize(width, height));
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteHeaderCard"_s); }));
    }

    /// Opens the quote, its terms cash, and its send dialog with the mouse.
    void openTheSendDialog()
    {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
        openQuote();
        clickCard(u"quoteAction_sendToClient"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    }

    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    /// Opens the approval submission of a quote with payment terms, with an admin besides the
    /// owner to approve it.
    void openSubmissionWithAnApprover()
    {
        salesMember("admin");
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
        openQuote();
        clickCard(u"quoteAction_submitForApproval"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<QWidget>(u"submitForApprovalDialog"_s); }));
    }

    /// The texts of the labels inside the shown widget `name`.
    QStringList textsIn(const QString &name) const
    {
        QStringList texts;
        if (auto *widget = shown<QWidget>(name))
            for (const QLabel *label : widget->findChildren<QLabel *>())
                texts << label->text();
        return texts;
    }

    /// The text of the shown label `name`; empty while none is shown.
    QString labelText(const QString &name) const
    {
        const auto *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }

    QStringList shownTexts(const QString &name) const
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>(name))
            if (label->isVisible())
                texts.append(label->text());
        return texts;
    }

    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// Clicks the action panel's card `name`.
    void clickCard(const QString &name)
    {
        ui::Card *card = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            card = shown<ui::Card>(name);
            return card && card->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(card, Qt::LeftButton);
    }

    /// Makes the order of the open quote's page with its own action and puts its id, once its
    /// page is open, in `orderId`.
    void createTheOrderOnThePage(QString &orderId)
    {
        clickCard(u"quoteAction_createOrder"_s);
        click(u"createOrderConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/orders/detail/"_s);
        })) << location().toStdString()
            << " " << notice().toStdString();
        orderId = location().section(u'/', -1);
    }

    /// Saves the dialog `name` (a window of its own), light and dark, and checks its texts can
    /// be read.
    void renderDialog(const QString &name, const QString &file)
    {
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        QWidget *dialog = shown<QWidget>(name);
        ASSERT_TRUE(dialog) << name.toStdString();
        render(file, dialog);
    }

    void renderSettled(const QString &name)
    {
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(name);
    }

    /// Saves the page 500 wide, in its narrow layout, then lays it out 1280 wide again.
    void renderNarrow(const QString &name)
    {
        const QSize wide = window->size();
        window->resize(500, 900);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *header = shown<QWidget>(u"quoteHeaderCard"_s);
            return header && !shown<QWidget>(u"quoteCurrency"_s);
        }));
        renderSettled(name);
        window->resize(wide);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteCurrency"_s); }));
    }

    /// The text of a PDF document as pdftotext reads it, its blanks simplified.
    static QString pdfTextOf(const QByteArray &bytes)
    {
        const testsupport::TemporaryDataFolder folder;
        return testsupport::runProgram(
            u"pdftotext"_s, { u"-layout"_s, folder.write(u"document.pdf"_s, bytes), u"-"_s })
            .out.simplified();
    }

    /// The text of the stored quote's PDF, priced in detail, in English.
    QString quotePdfText()
    {
        QuotePdfInputs inputs;
        inputs.quote = Quote::fromJson(fetchQuote());
        inputs.pricingMode = u"detailed"_s;
        return pdfTextOf(buildQuotePdf(
            inputs, AppLocalizations(QLocale(QLocale::English)), PdfFonts::shared().loadTheme())
                             .bytes);
    }

    /// The text of the PDF of the invoice `invoiceId`, priced in detail, in English.
    QString invoicePdfText(const QString &invoiceId)
    {
        return pdfTextOf(
            testsupport::awaitTask(buildInvoicePdf(container, AppLocalizations(u"en"_s), invoiceId,
                                       { .pricingMode = u"detailed"_s }))
                .bytes);
    }

    /// Types `cents` into the money field `name` of the shown dialog or page, over what it held.
    void typeMoney(const QString &name, const QString &cents)
    {
        ui::TextField *field = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return (field = shown<ui::TextField>(name)); }))
            << name.toStdString();
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), cents);
    }

    /// Pays `cents` on the page of the invoice `invoiceId`, by the method it offers first.
    void payOnTheInvoice(const QString &invoiceId, const QString &cents)
    {
        open(u"/invoices/detail/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
        click(u"invoiceRecordPaymentButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *method = shown<PaymentMethodSelectorField>(u"paymentMethod"_s);
            auto *amount = shown<ui::TextField>(u"paymentAmount"_s);
            return method && method->value().has_value() && amount && !amount->text().isEmpty();
        }));
        typeMoney(u"paymentAmount"_s, cents);
        click(u"paymentScreenSave"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/invoices/detail/"_s);
        })) << location().toStdString()
            << " " << notice().toStdString();
    }

    /// Chooses the page's menu entry `value`.
    void chooseMenuEntry(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(u"quoteDetailMenu"_s);
    }

    /// The values of the page's menu entries, the menu closed again.
    QStringList menuEntries()
    {
        QStringList offered;
        testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                offered.append(action->data().toString());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        click(u"quoteDetailMenu"_s);
        return offered;
    }

    /// The share dialog's link as it would be copied.
    QString shownLink() const
    {
        return shown<QLabel>(u"quoteShareLinkText"_s)->text().remove(QChar(0x200B));
    }

    /// Reads `link` as a visitor without a session would.
    static QByteArray openAsVisitor(const QString &link)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(link)));
        testsupport::waitUntil([reply] { return reply->isFinished(); });
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    QString projectId;
    QString quoteId;
};

} // namespace quotedetailscreentest
