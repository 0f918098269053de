#include "quote_page_fixture.h"

#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_amount.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"

namespace quotedetailscreentest {

// A taxed quote (cabinets 1,000 at 8 % and installation 500 at 5 %) changed with the mouse on
// its page: each change is read back equal on the page, in the PDF and in the stand-in's row.
class QuoteFiguresEndToEnd : public QuoteDetailScreens {
protected:
    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        Json lines = Json::array();
        lines.push_back(Json { { "name", "Cabinets" }, { "qty", 1 }, { "unit_price", 1000 },
            { "tax_rate", 8 }, { "tax_category", "material" } });
        lines.push_back(Json { { "name", "Installation" }, { "qty", 1 }, { "unit_price", 500 },
            { "tax_rate", 5 }, { "tax_category", "installation" } });
        quoteId = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
                { "line_items", lines } }));
    }

    void chooseSegment(const QString &name, int index)
    {
        ui::SegmentedButton *segments = nullptr;
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return segments = shown<ui::SegmentedButton>(name); }));
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(index).center());
    }

    void type(const QString &field, const QString &text)
    {
        ui::TextField *input = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return input = shown<ui::TextField>(field); }));
        input->lineEdit()->selectAll();
        QTest::keyClicks(input->lineEdit(), text);
    }

    QString pdfText()
    {
        QuotePdfInputs inputs;
        inputs.quote = Quote::fromJson(fetchQuote());
        inputs.pricingMode = u"detailed"_s;
        const QByteArray bytes = buildQuotePdf(
            inputs, AppLocalizations(QLocale(QLocale::English)), PdfFonts::shared().loadTheme())
                                     .bytes;
        const testsupport::TemporaryDataFolder folder;
        const QString path = folder.write(u"quote.pdf"_s, bytes);
        return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s })
            .out.simplified();
    }

    QString pageTotal() const
    {
        QLabel *amount = shown<QLabel>(u"quoteTotalAmount"_s);
        return amount ? amount->text() : QString();
    }
};

TEST_F(QuoteFiguresEndToEnd, DiscountOnTaxHalfDepositAndATypedPaidDepositReadBackEqual)
{
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return pageTotal() == u"$1,605.00"_s; }))
        << pageTotal().toStdString();

    // 10 % off, on the tax as well, as a quote that does not say starts: 150 off, tax 94.50,
    // total 1,444.50.
    click(u"quoteAddDiscount"_s);
    type(u"quoteDiscountValue"_s, u"10"_s);
    ASSERT_TRUE(shown<ui::Checkbox>(u"quoteDiscountOnTax"_s));
    EXPECT_EQ(shown<ui::Checkbox>(u"quoteDiscountOnTax"_s)->checkState(), Qt::Checked);
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["total"] == 1444.5; }))
        << fetchQuote().dump();
    Json row = fetchQuote();
    EXPECT_EQ(row["discount_amount"], 150.0);
    EXPECT_EQ(row["subtotal"], 1350.0);
    EXPECT_EQ(row["tax"], 94.5);
    EXPECT_EQ(row["line_items"][0]["tax_amount"], 72.0);
    EXPECT_EQ(row["line_items"][1]["tax_amount"], 22.5);
    ASSERT_TRUE(testsupport::waitUntil([this] { return pageTotal() == u"$1,444.50"_s; }));
    QString pdf = pdfText();
    for (const QString &expected : { u"-$150.00"_s, u"$94.50"_s, u"Total: $1,444.50"_s })
        EXPECT_TRUE(pdf.contains(expected))
            << expected.toStdString() << " in " << pdf.toStdString();

    // Terms for the first time: half of the total, tax included, as the deposit.
    click(u"quoteTermsAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_amount"] == 722.25; }))
        << fetchQuote().dump();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const QStringList texts = shownTexts(u"quoteTermsDeposit"_s);
        return texts.join(u' ').contains(u"$722.25"_s);
    })) << shownTexts(u"quoteTermsDeposit"_s).join(u'|').toStdString();
    // The percentage says what it is taken of.
    EXPECT_TRUE(pdfText().contains(u"50% of the total ($722.25)"_s)) << pdfText().toStdString();

    // A typed deposit of 300, marked paid: kept as typed, and what is left is owed.
    click(u"quoteTermsEdit"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    chooseSegment(u"quoteTermsEditorDepositMode"_s, 0);
    // The amount field reads the digits as cents.
    type(u"quoteTermsEditorAmount"_s, u"30000"_s);
    click(u"quoteTermsEditorPaid"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_paid"] == true; }))
        << fetchQuote().dump();
    row = fetchQuote();
    EXPECT_EQ(row["deposit_amount"], 300.0);
    EXPECT_EQ(row["total"], 1444.5);
    pdf = pdfText();
    for (const QString &expected : { u"Paid: $300.00"_s, u"Balance Due: $1,144.50"_s })
        EXPECT_TRUE(pdf.contains(expected))
            << expected.toStdString() << " in " << pdf.toStdString();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return shownTexts(u"quoteTermsDeposit"_s).join(u' ').contains(u"$300.00"_s);
    })) << shownTexts(u"quoteTermsDeposit"_s).join(u'|').toStdString();

    // The paid deposit is a recorded payment now: the editor shows it, no longer to be undone.
    // The page knows the deposit paid once its card says so (the amount may show before).
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsDepositPaid"_s); }));
    click(u"quoteTermsEdit"_s);
    ui::Switch *paid = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return paid = shown<ui::Switch>(u"quoteTermsEditorPaid"_s); }));
    EXPECT_TRUE(paid->isChecked());
    EXPECT_FALSE(paid->isEnabled());
}

// Lines of fractional prices at two rates, one refusing the discount: 7.5 % off on the tax as
// well lays the discount on the lines that take it, each taxed on what is left of it, and the
// dialog shows before saving the figures the stand-in then stores, lines adding up to the tax.
TEST_F(QuoteFiguresEndToEnd, TheDiscountDialogPreviewsWhatIsStored)
{
    Json lines = Json::array();
    lines.push_back(Json { { "name", "Base cabinet" }, { "qty", 3 }, { "unit_price", 33.33 },
        { "tax_rate", 8.25 }, { "tax_category", "material" } });
    lines.push_back(Json { { "name", "Installation" }, { "qty", 2 }, { "unit_price", 19.99 },
        { "tax_rate", 6 }, { "tax_category", "installation" } });
    lines.push_back(Json { { "name", "Base cabinet" }, { "qty", 1 }, { "unit_price", 45.5 },
        { "tax_rate", 8.25 }, { "tax_category", "material" }, { "allow_discount", false } });
    quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
            { "line_items", lines } }));
    openQuote();
    click(u"quoteAddDiscount"_s);
    type(u"quoteDiscountValue"_s, u"7.5"_s);
    const struct {
        const char *label;
        const char *field;
        double stored;
        QString shown;
    } rows[] = {
        { "quoteDiscountAmount", "discount_amount", 10.5, u"-$10.50"_s },
        { "quoteDiscountTax", "tax", 13.6, u"$13.60"_s },
        { "quoteDiscountNewTotal", "total", 188.57, u"$188.57"_s },
    };
    for (const auto &row : rows) {
        QLabel *label = shown<QLabel>(QString::fromLatin1(row.label));
        ASSERT_TRUE(label) << row.label;
        EXPECT_EQ(label->text(), row.shown) << row.label;
    }
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["discount_amount"] == 10.5; }))
        << fetchQuote().dump();
    const Json stored = fetchQuote();
    for (const auto &row : rows)
        EXPECT_EQ(stored[row.field], row.stored) << row.field << stored.dump();
    std::int64_t lineTax = 0;
    for (const Json &line : stored["line_items"])
        lineTax += std::llround(line["tax_amount"].get<double>() * 100);
    EXPECT_EQ(lineTax, 1360) << stored.dump();
}

// A deposit typed in the terms, then a discount from the totals card: the total follows the
// discount, the deposit stays the amount typed, on the page, in the stand-in's row and in the
// PDF.
TEST_F(QuoteFiguresEndToEnd, ATypedDepositIsKeptThroughADiscount)
{
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return pageTotal() == u"$1,605.00"_s; }))
        << pageTotal().toStdString();
    click(u"quoteTermsAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    chooseSegment(u"quoteTermsEditorDepositMode"_s, 0);
    type(u"quoteTermsEditorAmount"_s, u"32575"_s);
    click(u"quoteTermsEditorSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["deposit_amount"] == 325.75; }))
        << fetchQuote().dump();

    // 12.5 % off the 1,500 of the lines: 187.50.
    click(u"quoteAddDiscount"_s);
    type(u"quoteDiscountValue"_s, u"12.5"_s);
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["discount_amount"] == 187.5; }))
        << fetchQuote().dump();
    const Json row = fetchQuote();
    EXPECT_EQ(row["deposit_amount"], 325.75) << row.dump();
    ASSERT_TRUE(testsupport::waitUntil([this, &row] {
        return pageTotal()
            == QLocale(QLocale::English).toCurrencyString(row["total"].get<double>(), u"$"_s);
    })) << pageTotal().toStdString()
        << " for " << row.dump();
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return shownTexts(u"quoteTermsDeposit"_s).join(u' ').contains(u"$325.75"_s);
    })) << shownTexts(u"quoteTermsDeposit"_s).join(u'|').toStdString();
    const QString pdf = pdfText();
    EXPECT_TRUE(pdf.contains(u"$325.75"_s)) << pdf.toStdString();
}

// A deposit typed as 1,000 and a discount of half that would take the total to 802.50: the
// discount is refused with the reason, and the quote keeps its figures; no instalment is left
// below nothing.
TEST_F(QuoteFiguresEndToEnd, ADiscountThatTakesTheTotalUnderTheDepositIsRefusedWithTheReason)
{
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/quotes/"_s + quoteId,
                                   Json { { "payment_terms", "custom" },
                                       { "deposit_required", true }, { "deposit_amount", 1000 } }));
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return pageTotal() == u"$1,605.00"_s; }));
    click(u"quoteAddDiscount"_s);
    type(u"quoteDiscountValue"_s, u"50"_s);
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice().contains(u"deposit"_s); }))
        << notice().toStdString();
    EXPECT_TRUE(notice().contains(u"1000.00"_s)) << notice().toStdString();
    const Json quote = fetchQuote();
    EXPECT_EQ(quote["total"], 1605.0) << quote.dump();
    EXPECT_EQ(quote["deposit_amount"], 1000.0) << quote.dump();
    EXPECT_EQ(pageTotal(), u"$1,605.00"_s);
}

} // namespace quotedetailscreentest

namespace quotedetailscreentest {

// A line posted under the older name of its quantity, as the stand-in's description offers it,
// is read by the program at the quantity the stand-in prices it by: 3 at 420.50 makes 1,261.50 on
// the page and in the PDF, where it once read 1 × $420.50 beside $1,261.50.
TEST_F(QuoteDetailScreens, ALinePostedByTheOlderNameOfItsQuantityShowsAndPrintsThatQuantity)
{
    quoteId = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "draft" },
            { "line_items",
                Json::array({ Json { { "name", "Shaker base 36" }, { "quantity", 3 },
                    { "unit_price", 420.5 } } }) } }));
    const Json stored = fetchQuote();
    EXPECT_EQ(stored["total"], 1261.5) << stored.dump();
    const Quote quote = Quote::fromJson(stored);
    ASSERT_EQ(quote.lineItems.size(), 1);
    EXPECT_EQ(quote.lineItems.front().qty, 3.0);

    openQuote();
    QWidget *row = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return row = shown<QWidget>(u"quoteLineItemRow"_s); }));
    QStringList amounts;
    for (const auto *amount : row->findChildren<QuoteLineAmount *>())
        amounts << amount->text();
    EXPECT_EQ(amounts, (QStringList { u"Shaker base 36"_s, u"3 × $420.50"_s, u"$1,261.50"_s }));
    const QString printed = quotePdfText();
    EXPECT_TRUE(printed.contains(u"3 Shaker base 36 $1,261.50"_s)) << printed.toStdString();
}

} // namespace quotedetailscreentest
