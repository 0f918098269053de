// Writes the pages of quote and invoice documents in each language and pricing mode as pictures
// for people to look at: build/ui-renders/pdf-pages-<case>-<page>.png.

#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"

#include "support/render_folder.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quotepdfpagesrendertest {

// The name goes into both the picture files and the test's name, so it must differ from case to
// case; two equal names would overwrite each other's pictures.
struct PagesCase {
    const char *name;
    PdfDocumentKind kind;
    const char *mode;
    const char *language;
    bool table;
};

// A quote of three areas whose 40 lines run over more than one page, with a deposit paid.
Quote pagedQuote()
{
    Json items = Json::array();
    const char *areas[] = { "Kitchen", "Island", "Pantry" };
    // The areas take turns, so lines of one area never follow each other in the stored order.
    // Every fifth line is an installation. For i = 4 that gives an installation in "Island" with
    // quantity 3 at 189.5, total 568.5.
    for (int i = 0; i < 40; ++i)
        items.push_back(Json { { "type", i % 5 == 4 ? "installation" : "material" },
            { "name", "Shaker base cabinet " + std::to_string(i + 1) }, { "qty", 2 + i % 3 },
            { "unit_price", 185.5 + i }, { "total", (2 + i % 3) * (185.5 + i) }, { "unit", "each" },
            { "area_name", areas[i % 3] } });
    // The sums are fixed, 18000 + 1440 = 19440, and do not follow the lines when those are
    // changed. Json::array keeps the single payment in a list, since braces around one value can
    // be taken as that value itself.
    return Quote::fromJson(Json { { "id", "q1" }, { "company_id", "c1" }, { "project_id", "p1" },
        { "number", "Q-1024" }, { "currency", "USD" }, { "subtotal", 18000 }, { "tax", 1440 },
        { "total", 19440 }, { "status", "sent" }, { "deposit_percentage", 50 },
        { "notes", "Templates are cut within ten days of the signed drawing." },
        { "project", { { "id", "p1" }, { "company_id", "c1" }, { "title", "Oak kitchen" } } },
        { "payments",
            Json::array({ { { "amount", 5000 }, { "refunded_amount", 0 },
                { "method", "credit_card" }, { "payment_date", "2026-03-02T10:00:00Z" } } }) },
        { "line_items", items } });
}

class QuotePdfPagesRender : public testing::TestWithParam<PagesCase> { };

TEST_P(QuotePdfPagesRender, EveryPageIntoAPngFile)
{
    const PagesCase &c = GetParam();
    QuotePdfInputs inputs;
    inputs.quote = pagedQuote();
    inputs.kind = c.kind;
    inputs.pricingMode = QString::fromLatin1(c.mode);
    inputs.settings.itemsAsTable = c.table;
    // The buffer reads from these bytes without copying them and the document reads from the
    // buffer, so the three are declared in this order and live to the end of the test.
    QByteArray bytes = buildQuotePdf(
        inputs, AppLocalizations(QString::fromLatin1(c.language)), PdfFonts::shared().loadTheme())
                           .bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QPdfDocument document;
    document.load(&buffer);
    // Loading from a device returns nothing, so the status is the way to learn whether it worked.
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    // A second page is required in each pricing mode, so that page breaks are among the pictures.
    ASSERT_GE(document.pageCount(), 2);
    for (int page = 0; page < document.pageCount(); ++page) {
        const QSizeF points = document.pagePointSize(page);
        // The width is fixed and the height keeps the page's shape: 612 by 792 points would become
        // 850 by 1100 pixels.
        const QImage picture
            = document.render(page, QSize(850, qRound(850 * points.height() / points.width())));
        const QString file = u"%1/pdf-pages-%2-%3.png"_s.arg(
            testsupport::renderFolder(), QString::fromLatin1(c.name), QString::number(page + 1));
        // A picture that cannot be saved fails the test but does not keep the later pages from
        // being written.
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }
    document.close();
}

// Each kind of document meets each pricing mode once and each language once, with lists and tables
// mixed.
INSTANTIATE_TEST_SUITE_P(Documents, QuotePdfPagesRender,
    testing::Values(
        PagesCase { "quote-detailed-list-en", PdfDocumentKind::quote, "detailed", "en", false },
        PagesCase { "quote-per-area-table-pt_BR", PdfDocumentKind::quote, "per_area", "pt", true },
        PagesCase { "quote-total-only-es", PdfDocumentKind::quote, "total_only", "es", false },
        PagesCase { "invoice-detailed-table-es", PdfDocumentKind::invoice, "detailed", "es", true },
        PagesCase { "invoice-per-area-pt_BR", PdfDocumentKind::invoice, "per_area", "pt", false },
        PagesCase { "invoice-total-only-en", PdfDocumentKind::invoice, "total_only", "en", true }),
    [](const auto &info) {
        // Test names in gtest may hold only letters, digits and underscores, so the dashes are
        // replaced here while the file names keep them.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace quotepdfpagesrendertest
