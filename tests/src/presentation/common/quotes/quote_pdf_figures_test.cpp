/*
 * Builds quote documents as PDF bytes, reads them back as text with outside programs and looks for
 * the money a reader would see. A stored row or a written-out quote goes through Quote::fromJson
 * into pdfText, which builds the detailed form and returns its words as one long line. The tests
 * search that line for whole pieces, so they pin labels, signs and number form along with the
 * amounts.
 */
#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "support/outside_program.h"
#include "support/quote_figure_cases.h"
#include "support/temporary_data_folder.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using quotefigurecases::FigureCase;

namespace quotepdffigurestest {

// The document's text as pdftotext reads it, blanks folded; with `info`, pdfinfo's lines.
QString pdfText(const Quote &quote, const char *language, QString *info = nullptr)
{
    QuotePdfInputs inputs;
    inputs.quote = quote;
    inputs.pricingMode = u"detailed"_s;
    const QuotePdfBuildResult built = buildQuotePdf(inputs,
        AppLocalizations(QLocale(QString::fromLatin1(language))), PdfFonts::shared().loadTheme());
    // The folder stays in scope until the programs have run, since they read the document from its
    // file and not from memory.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"quote.pdf"_s, built.bytes);
    if (info)
        *info = testsupport::runProgram(u"pdfinfo"_s, { path }).out;
    // The lone dash sends the text to standard output, and -layout keeps a label and its amount on
    // one row. Folding line breaks as well as blanks lets a label match its amount however wide
    // the gap between them.
    return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out.simplified();
}

QString dollars(std::int64_t cents)
{
    // Dividing as a double keeps the cents: 12345 gives $123.45, where whole-number division would
    // give $123.00.
    return QLocale(u"en_US"_s).toCurrencyString(double(cents) / 100, u"$"_s);
}

class QuotePdfFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(QuotePdfFigures, PrintTheStoredQuotesMoney)
{
    const FigureCase &c = GetParam();
    const QString text = pdfText(Quote::fromJson(quotefigurecases::storedRow(c)), "en");
    // The search minds case, so "Total: " is not found inside "Subtotal: ". Parts that are zero
    // are not looked for, and their absence is not checked either.
    QStringList expected { u"Total: "_s + dollars(c.total) };
    if (c.discount > 0)
        expected << u"-"_s + dollars(c.discount) << dollars(c.subtotal);
    if (c.tax > 0)
        expected << dollars(c.tax);
    if (c.deposit > 0)
        expected << dollars(c.deposit);
    if (c.paid > 0)
        expected << dollars(c.paid) << u"Balance Due: "_s + dollars(c.balance);
    for (const QString &amount : expected)
        EXPECT_TRUE(text.contains(amount)) << amount.toStdString() << " in " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(QuoteFigures, QuotePdfFigures,
    testing::ValuesIn(quotefigurecases::figureCases()),
    [](const auto &info) { return std::string(info.param.name); });

// Lines as the stand-in stores them, each with its total after its own discount: the line
// stands at its quantity times its price with its discount under it, taken once. Taken again off
// the stored total, 26.75 at 874.16 less 33.625 % printed 15,520.98 less 5,218.93, and the lines'
// subtotal fell 5,218.93 below the quote's.
TEST(QuotePdfFigures, ALineDiscountIsTakenOnceUnderItsLine)
{
    // The first line is 26.75 x 874.16 = 23,383.78, less 33.625 % (7,862.80) = 15,520.98. The
    // second is 901.00 - 25.25 = 875.75 and the third comes to nothing, so the subtotal is
    // 15,520.98 + 875.75 = 16,396.73.
    const Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(R"({"id":"q1",
        "company_id":"1","number":"Q-1002","currency":"USD","line_items":[
        {"name":"Wall cabinet","qty":26.75,"unit_price":874.16,"discount_type":"percentage",
         "discount_value":33.625,"total":15520.98,"tax_category":"material"},
        {"name":"Base cabinet","qty":2,"unit_price":450.5,"discount_type":"fixed",
         "discount_value":25.25,"total":875.75,"tax_category":"material"},
        {"name":"Filler","qty":3,"unit_price":12.5,"discount_type":"percentage",
         "discount_value":100,"total":0,"tax_category":"material"}],
        "subtotal":16396.73,"tax":0,"total":16396.73,"discount_amount":0})"));
    const QString text = pdfText(quote, "en");
    // The last piece needs the lines' subtotal and the quote's side by side and equal.
    for (const QString &expected :
        { u"26.75 Wall cabinet $23,383.78"_s, u"Discount (33.625%) -$7,862.80"_s,
            u"2 Base cabinet $901.00"_s, u"Discount -$25.25"_s, u"3 Filler $37.50"_s,
            u"Discount (100%) -$37.50"_s, u"Subtotal: $16,396.73 Subtotal: $16,396.73"_s })
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " in " << text.toStdString();
}

TEST(QuotePdfFigures, PrintAmountsInTheLanguagesFormTermsByTheirNameAndATitle)
{
    const FigureCase &c = quotefigurecases::figureCases().at(3); // a typed deposit, paid
    QString info;
    const QString text = pdfText(Quote::fromJson(quotefigurecases::storedRow(c)), "pt_BR", &info);
    // The pattern wants something before the number, so a title of "Q-1001" alone does not match.
    EXPECT_TRUE(QRegularExpression(u"Title:\\s+\\S.*Q-1001"_s).match(info).hasMatch())
        << "readers show the heading and number: " << info.toStdString();
    // 980,00 less 300,00 leaves 680,00, each with the decimal comma of Brazilian Portuguese.
    for (const QString &expected : { u"980,00"_s, u"300,00"_s, u"680,00"_s, u"Personalizado"_s })
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u"custom"_s)) << "the kind's key is never printed";
}

} // namespace quotepdffigurestest
