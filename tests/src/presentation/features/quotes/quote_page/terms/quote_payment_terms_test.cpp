#include "../quote_page_fixture.h"

#include "support/render_folder.h"
#include "support/windows_shown.h"

#include "ui/buttons/segmented_button.h"
#include "ui/dropdown.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

/// The terms card and its dialogs on the page of the fixture's draft (total 1890, no terms).
class QuotePaymentTerms : public QuoteDetailScreens {
protected:
    QString pricingPath()
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id
            + u"/pricing/settings"_s;
    }

    Json pricing()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(pricingPath(), {}, http::RequestOptions {}))
            .data["data"];
    }

    void chooseSegment(const QString &name, int index)
    {
        ui::SegmentedButton *segments = nullptr;
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return segments = shown<ui::SegmentedButton>(name); }));
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(index).center());
    }
};

TEST_F(QuotePaymentTerms, ADraftTakesTheCompanyDefaultsOnceByItself)
{
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(pricingPath(),
                Json { { "default_payment_type", "custom" }, { "default_deposit_required", true },
                    { "default_deposit_percentage", 30 }, { "default_payment_auto_apply", true },
                    { "default_payment_description", "30% on approval\n\nRest on delivery" } }));
    openQuote();
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QLabel>(u"quoteTermsKind"_s) != nullptr; }));
    const Json quote = fetchQuote();
    EXPECT_EQ(quote["payment_terms"], "custom");
    EXPECT_EQ(quote["deposit_percentage"], 30);
    // 30 % of the total of 1890, to the cent.
    EXPECT_EQ(quote["deposit_amount"], 567);
    EXPECT_EQ(shown<QLabel>(u"quoteTermsKind"_s)->text(), u"Custom"_s);
    EXPECT_EQ(shownTexts(u"quoteTermsBreakdownLine"_s),
        (QStringList { u"30% on approval"_s, u"Rest on delivery"_s }));
    renderSettled(u"quote-terms-card"_s);
}

// Only a draft takes the defaults by itself: a quote past it that has no terms keeps asking
// for them, as it cannot be sent again or ordered without.
TEST_F(QuotePaymentTerms, AnAcceptedQuoteWithoutTermsAsksForThem)
{
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(pricingPath(),
                                   Json { { "default_payment_type", "cash" },
                                       { "default_payment_auto_apply", true } }));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *missing = shown<QLabel>(u"quoteTermsMissing"_s);
        return missing && missing->text() == u"Define payment terms before sending"_s;
    }));
    EXPECT_FALSE(shown<QWidget>(u"quoteTermsApplying"_s));
    const Json quote = fetchQuote();
    EXPECT_EQ(quote["status"], "accepted");
    EXPECT_TRUE(quote.value("payment_terms", Json()).is_null()) << quote["payment_terms"].dump();
}

TEST_F(QuotePaymentTerms, TheEditorSavesInstalmentsThatShareTheBalance)
{
    openQuote();
    click(u"quoteTermsAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    chooseSegment(u"quoteTermsEditorKind"_s, 2);
    click(u"quoteTermsEditorAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quoteTermsEditorInstalment1"_s) != nullptr; }));
    renderDialog(u"quoteTermsEditor"_s, u"quote-terms-editor"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteTermsEditor"_s); }));
    const Json quote = fetchQuote();
    EXPECT_EQ(quote["payment_terms"], "installments");
    EXPECT_EQ(quote["installments_count"], 2);
    // Half of 1890 is the deposit; the other 945 in two parts, the odd cent on the last.
    EXPECT_EQ(quote["deposit_amount"], 945);
    ASSERT_EQ(quote["installments_schedule"].size(), 2u);
    EXPECT_EQ(quote["installments_schedule"][0]["amount"], 472.5);
    EXPECT_EQ(quote["installments_schedule"][1]["amount"], 472.5);
    const QString description
        = QString::fromStdString(quote["payment_terms_description"].get<std::string>());
    EXPECT_TRUE(description.startsWith(u"Deposit Amount: $945.00\nInstallment 1: $472.50 ("_s))
        << description.toStdString();
}

// The hint under an invoicing of the quote's own stays in the editor as the editor is drawn
// anew after a choice, never shown before as a window of its own.
TEST_F(QuotePaymentTerms, TheInvoicingHintIsDrawnAnewInTheEditor)
{
    openQuote();
    click(u"quoteTermsAdd"_s);
    ui::Dropdown *invoicing = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return invoicing = shown<ui::Dropdown>(u"quoteTermsEditorInvoicing"_s); }));
    invoicing->setCurrentIndex(1);
    const testsupport::WindowsShown windows;
    chooseSegment(u"quoteTermsEditorKind"_s, 2);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditorAdd"_s); }));
    EXPECT_EQ(windows.names(), QStringList());
}

TEST_F(QuotePaymentTerms, ARefusedSaveKeepsTheEditorWithItsValues)
{
    openQuote();
    click(u"quoteTermsAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    chooseSegment(u"quoteTermsEditorKind"_s, 2);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quoteTermsEditorInstalment0"_s) != nullptr; }));
    // The quote is gone meanwhile, so the backend refuses the terms.
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/quotes/"_s + quoteId));
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *save = shown<QAbstractButton>(u"quoteTermsEditorSave"_s);
        return save && save->isEnabled() && notice().size() > 0;
    }));
    EXPECT_TRUE(shown<QWidget>(u"quoteTermsEditor"_s));
    EXPECT_TRUE(shown<QWidget>(u"quoteTermsEditorInstalment0"_s));
}

/// The fixture's quote asking a deposit of 300, with its editor open and the deposit ticked
/// paid, and the deposits recorded on it.
class QuoteDepositSave : public QuotePaymentTerms {
protected:
    void SetUp() override
    {
        QuotePaymentTerms::SetUp();
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId,
                    Json { { "payment_terms", "custom" }, { "deposit_required", true },
                        { "deposit_amount", 300 } }));
        openQuote();
        click(u"quoteTermsEdit"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
        click(u"quoteTermsEditorPaid"_s);
    }

    void describe(const QString &text)
    {
        ui::TextArea *area = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return area = shown<ui::TextArea>(u"quoteTermsEditorDescription"_s); }));
        area->textEdit()->setPlainText(text);
    }

    void recordElsewhere(double amount)
    {
        post(u"/quotes/"_s + quoteId + u"/record-deposit"_s,
            Json { { "payment_method", "cash" }, { "payment_date", "2026-03-05" },
                { "amount", amount } });
    }

    int deposits()
    {
        return int(testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/payments?quote_id="_s + quoteId, {}, http::RequestOptions {}))
                       .data["data"]
                       .size());
    }

    bool refusedAndKept()
    {
        auto *save = shown<QAbstractButton>(u"quoteTermsEditorSave"_s);
        return save && save->isEnabled() && !notice().isEmpty();
    }

    /// The open editor as the user sees it, in both themes, under build/ui-renders.
    void saveEditorRender(const QString &name)
    {
        auto *editor = shown<QWidget>(u"quoteTermsEditor"_s);
        ASSERT_NE(editor, nullptr);
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            QApplication::processEvents();
            EXPECT_TRUE(editor->grab().save(
                QDir(testsupport::renderFolder())
                    .absoluteFilePath(name + (dark ? u"-dark.png"_s : u"-light.png"_s))));
        }
        ui::applyTheme(ui::Theme::light());
    }
};

// The deposit raised from 300 to 450 and ticked paid: the terms that raise it are saved first,
// then the 450 is recorded. Recorded first, the 450 was refused as more than the 300 asked.
TEST_F(QuoteDepositSave, ARaisedDepositTickedPaidIsSavedThenRecorded)
{
    auto *amount = shown<ui::TextField>(u"quoteTermsEditorAmount"_s);
    ASSERT_NE(amount, nullptr);
    amount->lineEdit()->selectAll();
    // Money is typed from the cents up.
    QTest::keyClicks(amount->lineEdit(), u"45000"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_paid"] == true; }))
        << fetchQuote().dump() << " " << notice().toStdString();
    EXPECT_EQ(fetchQuote()["deposit_amount"], 450.0);
    EXPECT_EQ(deposits(), 1);
    // The editor closes once the page has the answer, which may come after the record.
    EXPECT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteTermsEditor"_s); }));
}

// Another device recorded the deposit since the editor opened: the terms are saved, the deposit
// is refused, and the editor says why, with what was typed.
TEST_F(QuoteDepositSave, ARefusedDepositIsToldInTheEditorAndTheTermsStaySaved)
{
    recordElsewhere(300);
    describe(u"Half on delivery"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return refusedAndKept(); }));
    const auto *refusal = shown<QLabel>(u"quoteTermsEditorRefusal"_s);
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->text().contains(u"deposit is paid"_s)) << refusal->text().toStdString();
    EXPECT_EQ(shown<ui::TextArea>(u"quoteTermsEditorDescription"_s)->textEdit()->toPlainText(),
        u"Half on delivery"_s);
    EXPECT_TRUE(shown<ui::Switch>(u"quoteTermsEditorPaid"_s)->isChecked());
    EXPECT_EQ(fetchQuote()["payment_terms_description"], "Half on delivery") << fetchQuote().dump();
    EXPECT_EQ(deposits(), 1);
    saveEditorRender(u"quote-terms-editor-refused"_s);
}

// Terms the quote refuses record no deposit; saved once mended, they are followed by it once.
TEST_F(QuoteDepositSave, RefusedTermsRecordNoDepositUntilTheyAreSaved)
{
    describe(QString(2001, u'x'));
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return refusedAndKept(); }));
    EXPECT_TRUE(shown<QLabel>(u"quoteTermsEditorRefusal"_s));
    EXPECT_EQ(deposits(), 0);

    describe(u"Half on delivery"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_paid"] == true; }))
        << fetchQuote().dump();
    EXPECT_EQ(fetchQuote()["payment_terms_description"], "Half on delivery");
    EXPECT_EQ(deposits(), 1);
}

TEST_F(QuotePaymentTerms, TheCompanyDefaultsAreSetFromTheCard)
{
    openQuote();
    click(u"quoteTermsConfigure"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"defaultTermsDialog"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"defaultTermsSave"_s)->isEnabled());
    chooseSegment(u"defaultTermsKind"_s, 0);
    click(u"defaultTermsPresetFormal"_s);
    renderDialog(u"defaultTermsDialog"_s, u"quote-default-terms"_s);
    click(u"defaultTermsSave"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return pricing().contains("deposit_workflow_mode"); }));
    const Json settings = pricing();
    EXPECT_EQ(settings["default_payment_type"], "cash");
    EXPECT_EQ(settings["deposit_workflow_mode"], "strict");
    EXPECT_EQ(settings["prompt_contract_before_order"], true);
    EXPECT_EQ(settings["default_deposit_percentage"], nullptr);
}

// A choice that shows or hides a field leaves the dialog where it stands: Save stays under the
// pointer, and the click meant for it saves, where a dialog centred again took it as a click
// outside and dismissed it with the choice.
TEST_F(QuotePaymentTerms, TheCompanyDefaultsDialogKeepsItsPlaceOnAChoice)
{
    openQuote();
    click(u"quoteTermsConfigure"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"defaultTermsDialog"_s); }));
    QWidget *dialog = shown<QWidget>(u"defaultTermsDialog"_s);
    chooseSegment(u"defaultTermsKind"_s, 1);
    testsupport::settleWindow(*dialog);
    QWidget *save = shown<QWidget>(u"defaultTermsSave"_s);
    const QPoint aimed = save->mapToGlobal(save->rect().center());
    for (const int kind : { 0, 2, 1, 0 }) {
        chooseSegment(u"defaultTermsKind"_s, kind);
        testsupport::settleWindow(*dialog);
        EXPECT_EQ(save->mapToGlobal(save->rect().center()), aimed) << "after kind " << kind;
    }
    // Whatever now stands where Save stood takes the click, the dialog's scrim if nothing does.
    QWidget *under = dialog->childAt(dialog->mapFromGlobal(aimed));
    QWidget *clicked = under ? under : dialog;
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFromGlobal(aimed));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return pricing()["default_payment_type"] == "cash";
    })) << pricing().dump();
}

// The card, the editor, the company's defaults and the order's confirmation, read in the other
// two languages, light and dark.
TEST_F(QuotePaymentTerms, ReadInEachLanguage)
{
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    for (const char *language : { "pt_BR", "es" }) {
        delete window;
        window = nullptr;
        const QString suffix = QString::fromLatin1(language);
        openQuote(1280, 720, QLocale(suffix));
        renderSettled(u"quote-terms-card-"_s + suffix);
        click(u"quoteTermsAdd"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
        renderDialog(u"quoteTermsEditor"_s, u"quote-terms-editor-"_s + suffix);
        click(u"quoteTermsEditorCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteTermsEditor"_s); }));
        click(u"quoteTermsConfigure"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"defaultTermsDialog"_s); }));
        chooseSegment(u"defaultTermsKind"_s, 1);
        renderDialog(u"defaultTermsDialog"_s, u"quote-default-terms-"_s + suffix);
        click(u"defaultTermsCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"defaultTermsDialog"_s); }));
        clickCard(u"quoteAction_createOrder"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
        renderDialog(u"createOrderDialog"_s, u"quote-create-order-"_s + suffix);
        click(u"createOrderCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"createOrderDialog"_s); }));
    }
}

} // namespace quotedetailscreentest
