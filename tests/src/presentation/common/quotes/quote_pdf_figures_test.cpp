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
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"quote.pdf"_s, built.bytes);
    if (info)
        *info = testsupport::runProgram(u"pdfinfo"_s, { path }).out;
    return testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out.simplified();
}

QString dollars(std::int64_t cents)
{
    return QLocale(u"en_US"_s).toCurrencyString(double(cents) / 100, u"$"_s);
}

class QuotePdfFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(QuotePdfFigures, PrintTheStoredQuotesMoney)
{
    const FigureCase &c = GetParam();
    const QString text = pdfText(Quote::fromJson(quotefigurecases::storedRow(c)), "en");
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

TEST(QuotePdfFigures, PrintAmountsInTheLanguagesFormTermsByTheirNameAndATitle)
{
    const FigureCase &c = quotefigurecases::figureCases().at(3); // a typed deposit, paid
    QString info;
    const QString text = pdfText(Quote::fromJson(quotefigurecases::storedRow(c)), "pt_BR", &info);
    EXPECT_TRUE(QRegularExpression(u"Title:\\s+\\S.*Q-1001"_s).match(info).hasMatch())
        << "readers show the heading and number: " << info.toStdString();
    for (const QString &expected : { u"980,00"_s, u"300,00"_s, u"680,00"_s, u"Personalizado"_s })
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u"custom"_s)) << "the kind's key is never printed";
}

} // namespace quotepdffigurestest
