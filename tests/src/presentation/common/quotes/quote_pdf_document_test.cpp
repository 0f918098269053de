/*
 * Builds quote and invoice PDFs from small JSON fixtures and checks them as a reader would,
 * through outside programs. Most tests fill a QuotePdfInputs, pass it through build() to get the
 * bytes, and hand those to read(), which runs qpdf and the poppler tools on a temporary file and
 * returns the validity, page count, fonts and text. The expectations then look for words and
 * figures in that text, and the page-break tests split it at form feeds to judge each page alone.
 * A few tests skip the PDF and check file names, box specs and the reader's locale directly.
 */
#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"
#include "presentation/common/quotes/pdf/quote_pdf_layout.h"
#include "support/outside_program.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"

#include <QImage>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quotepdfdocumenttest {

// What the outside readers make of a written document.
struct Reading {
    // Starts at -1 because 0 is what qpdf returns for a valid file; a check that never ran must
    // not look like a pass.
    int checkExit = -1;
    int pages = 0;
    QString fonts;
    QString text;
};

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    const testsupport::ProgramRun done = testsupport::runProgram(program, arguments);
    // Only the qpdf call asks for the exit code. For the others a failed run shows up as missing
    // output, which the expectations on pages, fonts or text then catch.
    if (exitCode)
        *exitCode = done.exitCode;
    return done.out;
}

Reading read(const QByteArray &bytes)
{
    // The folder must outlive the four program runs below, which all read the file by its path.
    // The Reading keeps only numbers and strings, so nothing refers to the file after the return.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"doc.pdf"_s, bytes);
    Reading reading;
    run(u"qpdf"_s, { u"--check"_s, path }, &reading.checkExit);
    const auto pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(run(u"pdfinfo"_s, { path }));
    // Without a "Pages:" line the count is 0, which no test accepts as a page count.
    reading.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    reading.fonts = run(u"pdffonts"_s, { path });
    // The -layout option keeps a label and its amount on one line, as they stand on the page, and
    // "-" sends the text to standard output. pdftotext ends each page with a form feed, which the
    // page-break tests rely on.
    reading.text = run(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s });
    return reading;
}

// pdffonts lists one font a line after two heading lines; "emb" is the fifth column from the end.
bool everyFontEmbedded(const QString &fonts)
{
    const QStringList lines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    for (const QString &line : lines) {
        // Counted from the end because a font type such as "CID TrueType" has a blank in it and
        // shifts the columns after it. The object ID at the end takes two columns, then come uni,
        // sub and emb.
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 5 || columns.at(columns.size() - 5) != u"yes"_s)
            return false;
    }
    // An empty list fails, so a pdffonts run that printed nothing is not taken for a document with
    // all its fonts embedded.
    return !lines.isEmpty();
}

// "n / N" as pdftotext lays it out, with or without the blanks.
bool showsPageNumber(const QString &text, int page, int pages)
{
    // The word boundaries keep page 1 of 12 from being found in "11 / 12" or in "1 / 120".
    return QRegularExpression(u"\\b%1\\s*/\\s*%2\\b"_s.arg(page).arg(pages)).match(text).hasMatch();
}

// The JSON keeps its own copy of the name, so callers may pass the c_str() of a temporary string.
Json line(const char *name, double qty, double price, const char *area = nullptr)
{
    Json json { { "type", "material" }, { "name", name }, { "qty", qty }, { "unit_price", price },
        { "total", qty * price }, { "unit", "sqft" } };
    // Without an area the key is left out altogether, not set to null.
    if (area)
        json["area_name"] = area;
    return json;
}

// The totals are fixed and do not follow the lines: three lines add up to 630 while the subtotal
// stays 1800. Tests may therefore ask for any number of lines and still expect $1,944.00, and a
// balance of 1944 - 500 = 1444.
Quote fixtureQuote(int lines = 3)
{
    Json json { { "id", "q1" }, { "company_id", "c1" }, { "project_id", "p1" },
        { "number", "Q-1024" }, { "currency", "USD" }, { "subtotal", 1800 }, { "tax", 144 },
        { "total", 1944 }, { "status", "sent" },
        { "project", { { "id", "p1" }, { "company_id", "c1" }, { "title", "Oak kitchen" } } },
        { "payments",
            Json::array({ { { "amount", 500 }, { "refunded_amount", 0 },
                { "method", "credit_card" }, { "payment_date", "2026-03-02T10:00:00Z" } } }) } };
    Json items = Json::array();
    for (int i = 0; i < lines; ++i) {
        // Every third line is in Island. The default three lines come to 200 and 210 in Kitchen
        // and 220 in Island, figures the pricing mode test depends on.
        const char *area = i % 3 == 2 ? "Island" : "Kitchen";
        items.push_back(line(("Line " + std::to_string(i + 1)).c_str(), 10, 20 + (i % 3), area));
    }
    json["line_items"] = items;
    return Quote::fromJson(json);
}

// The language is chosen by the test; nothing here derives it from the quote's client or company.
QuotePdfBuildResult build(const QuotePdfInputs &inputs, const char *language = "en")
{
    return buildQuotePdf(
        inputs, AppLocalizations(QString::fromLatin1(language)), PdfFonts::shared().loadTheme());
}

TEST(QuotePdfDocument, WritesAValidDocumentInRobotoWithItsFigures)
{
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote();
    inputs.pricingMode = u"detailed"_s;
    const QuotePdfBuildResult result = build(inputs);
    EXPECT_EQ(result.fileName, u"quote_Q-1024.pdf"_s);
    const Reading reading = read(result.bytes);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_EQ(reading.pages, 1);
    EXPECT_TRUE(reading.fonts.contains(u"Roboto"_s)) << reading.fonts.toStdString();
    EXPECT_TRUE(everyFontEmbedded(reading.fonts)) << reading.fonts.toStdString();
    // $1,444.00 is printed nowhere in the fixture's data: it is the total less the one payment of
    // 500.
    for (const QString &expected : { u"Q-1024"_s, u"Kitchen"_s, u"Island"_s, u"Line 1"_s,
             u"$1,944.00"_s, u"$1,444.00"_s, u"Balance Due:"_s, u"Oak kitchen"_s })
        EXPECT_TRUE(reading.text.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(showsPageNumber(reading.text, 1, 1));
}

// A phone stored with its country code prints in its national form, in the header, the footer
// and the bill-to column alike.
TEST(QuotePdfDocument, PhonesPrintInTheirNationalForm)
{
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote();
    inputs.pricingMode = u"detailed"_s;
    Company company;
    company.id = u"c1"_s;
    company.name = u"Oak Cabinets"_s;
    company.phone = u"+15155550142"_s;
    inputs.company = company;
    const Reading reading = read(build(inputs).bytes);
    EXPECT_TRUE(reading.text.contains(u"(515) 555-0142"_s)) << reading.text.toStdString();
    // Looks for the stored form as well, since one place could print the national form while
    // another still shows the raw number.
    EXPECT_FALSE(reading.text.contains(u"+15155550142"_s)) << reading.text.toStdString();
}

TEST(QuotePdfDocument, LongQuotesFlowOverPagesNumberedNOfN)
{
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote(200);
    inputs.settings.pageFormat = u"letter"_s;
    const Reading reading = read(build(inputs).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    // An ASSERT with a lower bound: the exact count depends on the layout, but the numbering
    // proves little unless the quote really runs over several pages.
    ASSERT_GT(reading.pages, 3);
    for (int page = 1; page <= reading.pages; ++page)
        EXPECT_TRUE(showsPageNumber(reading.text, page, reading.pages)) << page;
    // The last line must be there too, so nothing was dropped at the end of the flow.
    EXPECT_TRUE(reading.text.contains(u"Line 200"_s));
}

// An area's heading never ends a page alone: wherever the page breaks fall, the page that shows
// a heading shows the area's first line too.
TEST(QuotePdfDocument, AnAreaHeadingStaysWithItsFirstLine)
{
    // Nine quotes, from 20 areas with 60 lines to 44 areas with 132 lines.
    for (int areas = 20; areas <= 44; areas += 3) {
        SCOPED_TRACE(areas);
        QuotePdfInputs inputs;
        inputs.quote = fixtureQuote(0);
        Json items = Json::array();
        for (int area = 1; area <= areas; ++area) {
            const std::string name = "Wall " + std::to_string(area);
            for (int n = 1; n <= 3; ++n)
                items.push_back(
                    line(("Item " + std::to_string(area) + "-" + std::to_string(n)).c_str(), 1, 10,
                        name.c_str()));
        }
        // The lines are swapped in through JSON, so the quote keeps the fixture's number, project,
        // totals and payment and is parsed like any other.
        Json json = inputs.quote.toJson();
        json["line_items"] = items;
        inputs.quote = Quote::fromJson(json);
        inputs.settings.pageFormat = u"letter"_s;
        const Reading reading = read(build(inputs).bytes);
        ASSERT_GT(reading.pages, 1);
        for (const QString &page : reading.text.split(u'\f')) {
            // Whatever line starts with "Wall" and a number counts as a heading. A heading
            // repeated at the top of the next page would therefore fail as well, because the
            // area's first line is not on that page.
            static const QRegularExpression heading(
                u"^\\s*Wall (\\d+)\\b"_s, QRegularExpression::MultilineOption);
            auto found = heading.globalMatch(page);
            while (found.hasNext()) {
                const QString area = found.next().captured(1);
                // The hyphen after the area number matters: "Item 1-1" is not found in "Item
                // 11-1".
                EXPECT_TRUE(page.contains(u"Item "_s + area + u"-1"_s)) << area.toStdString();
            }
        }
    }
}

// Notes longer than a page go on over the next pages instead of being cut at the first one.
TEST(QuotePdfDocument, NotesLongerThanAPageGoOnOverTheNextPages)
{
    QString notes;
    // Each line carries its own number, so the test can tell which part of the notes reached the
    // paper.
    for (int i = 1; i <= 150; ++i)
        notes += u"Condition %1: work follows the approved drawing; changes are quoted apart.\n"_s
                     .arg(i);
    Json json { { "id", "q1" }, { "company_id", "c1" }, { "number", "Q-1" }, { "currency", "USD" },
        { "notes", notes.toStdString() },
        { "line_items", Json::array({ line("Base 30", 1, 450, "Kitchen") }) } };
    QuotePdfInputs inputs;
    inputs.quote = Quote::fromJson(json);
    const Reading reading = read(build(inputs).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    // With at least three pages the notes have to cross more than one break, not just spill over
    // once.
    ASSERT_GE(reading.pages, 3);
    // The first, a middle and the last condition stand for the whole text. The colon keeps
    // "Condition 1:" from matching "Condition 10:" or "Condition 150:".
    for (const int condition : { 1, 75, 150 })
        EXPECT_TRUE(reading.text.contains(u"Condition %1:"_s.arg(condition))) << condition;
    for (int page = 1; page <= reading.pages; ++page)
        EXPECT_TRUE(showsPageNumber(reading.text, page, reading.pages)) << page;
}

TEST(QuotePdfDocument, InvoicesAndAttachmentsHaveTheirOwnNamesAndPages)
{
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote();
    inputs.kind = PdfDocumentKind::invoice;
    // The override replaces the whole name built from kind and number; only the .pdf ending is
    // still added.
    inputs.fileNameOverride = u"invoice_INV-7"_s;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The attachment starts from an image made of no bytes and gets its pixels directly below, so
    // the test needs no encoded picture.
    inputs.attachments = { { u"Site photo"_s, pdfImageFromBytes({}) } };
    inputs.attachments[0].image.pixels = image.convertToFormat(QImage::Format_RGBA8888);
    const QuotePdfBuildResult result = build(inputs);
    EXPECT_EQ(result.fileName, u"invoice_INV-7.pdf"_s);
    const Reading reading = read(result.bytes);
    EXPECT_EQ(reading.checkExit, 0);
    // One page for the body and one for the attachment.
    EXPECT_EQ(reading.pages, 2);
    EXPECT_TRUE(reading.text.contains(u"INVOICE"_s));
    EXPECT_TRUE(reading.text.contains(u"Site photo"_s));
}

// One wall with one base box, priced by the fixture's first line, and a note on that box.
std::shared_ptr<const QuotePdfLayout> oneWallDrawing(const Quote &quote)
{
    // The catalog item id is the link to the quote: a line with the same id supplies the SKU the
    // drawing prints for this box.
    const layout::BoxPlacement box { .id = u"b36"_s,
        .wallId = u"a"_s,
        .catalogItemId = u"item-b36"_s,
        .kind = u"base"_s,
        .widthIn = 36,
        .heightIn = 34.5,
        .depthIn = 24.0 };
    const layout::LayoutDocument doc(layout::LayoutDocument::Fields {
        .walls = { layout::LayoutWall { .id = u"a"_s, .lengthIn = 120 } },
        .placements = { box },
        .notes = QList<layout::LayoutNote> {
            layout::LayoutNote::make(u"n1"_s, u"b36"_s, u"Outlet on the end"_s) } });
    // The specs are read from the quote at this moment, so lines changed later do not reach the
    // drawing.
    return std::make_shared<const QuotePdfLayout>(QuotePdfLayout { doc, quoteLayoutSpecs(quote) });
}

// The drawing gets pages of its own between the body and the attachments, numbered within the
// whole document, and names each box by the SKU the quote prices it with.
TEST(QuotePdfDocument, TheKitchenDrawingFollowsTheBodyBeforeTheAttachments)
{
    QuotePdfInputs inputs;
    // Gives the first line the item id that the box in oneWallDrawing() carries, together with the
    // SKU expected in the drawing.
    inputs.quote = fixtureQuote().copyWith([](Quote &q) {
        q.lineItems[0].catalogItemId = u"item-b36"_s;
        q.lineItems[0].sku = u"B36-OAK"_s;
    });
    // Made from the changed quote, not from a plain fixture, whose lines have neither item id nor
    // SKU.
    inputs.layout = oneWallDrawing(inputs.quote);
    inputs.attachments = { { u"Site photo"_s, pdfImageFromBytes({}) } };
    QImage image(40, 30, QImage::Format_RGBA8888);
    image.fill(Qt::darkCyan);
    inputs.attachments[0].image.pixels = image;
    const Reading reading = read(build(inputs).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_EQ(reading.pages, 3);
    // The drawing's title serves as a position in the text: what is found before it belongs to the
    // body, what is found after it to the attachments. The ASSERT stops here on -1, as the
    // comparisons below would be meaningless.
    const qsizetype drawing = reading.text.indexOf(u"KITCHEN LAYOUT"_s);
    ASSERT_GE(drawing, 0) << reading.text.toStdString();
    EXPECT_LT(reading.text.indexOf(u"Balance Due:"_s), drawing);
    EXPECT_LT(drawing, reading.text.indexOf(u"Site photo"_s));
    // The note is numbered and led by the SKU of the box it hangs on, not by the box's own id b36.
    EXPECT_TRUE(reading.text.contains(u"1. B36-OAK Outlet on the end"_s));
    EXPECT_TRUE(showsPageNumber(reading.text, 1, 3));
    EXPECT_TRUE(showsPageNumber(reading.text, 2, 3));

    // A layout with no walls and no boxes adds no page, so the count falls from three to the body
    // and the attachment.
    inputs.layout = std::make_shared<const QuotePdfLayout>(
        QuotePdfLayout { layout::LayoutDocument(layout::LayoutDocument::Fields {}), {} });
    EXPECT_EQ(read(build(inputs).bytes).pages, 2);
}

// Of the four lines the second has no SKU and the third no item, so neither gives a spec. The
// first and the fourth share item i1, and the later SKU B30-L replaces B30, leaving one entry.
TEST(QuoteLayoutSpecs, OnlyLinesWithAnItemAndASkuAndTheLastOneWins)
{
    const Quote quote
        = Quote::fromJson(Json { { "id", "q1" }, { "company_id", "c1" }, { "project_id", "p1" },
            { "line_items",
                Json::array({ { { "name", "Base" }, { "catalog_item_id", "i1" }, { "sku", "B30" } },
                    { { "name", "No SKU" }, { "catalog_item_id", "i2" } },
                    { { "name", "No item" }, { "sku", "W30" } },
                    { { "name", "Base again" }, { "catalog_item_id", "i1" },
                        { "sku", "B30-L" } } }) } });
    const QHash<QString, layout::BoxSpec> specs = quoteLayoutSpecs(quote);
    ASSERT_EQ(specs.size(), 1);
    EXPECT_EQ(specs.value(u"i1"_s).sku, u"B30-L"_s);
}

TEST(QuotePdfDocument, PaidInFullAndAPortalCode)
{
    QuotePdfInputs inputs;
    // Raises the fixture's only payment from 500 to the full total of 1944, so nothing is left to
    // pay.
    inputs.quote = fixtureQuote().copyWith([](Quote &q) { q.payments[0].amount = 1944; });
    inputs.portalLink = u"https://shop.example.com/portal/quote/abc"_s;
    const Reading reading = read(build(inputs).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_TRUE(reading.text.contains(u"PAID IN FULL"_s));
    // Only the caption beside the code is checked; the code itself is an image and does not show
    // in the extracted text.
    EXPECT_TRUE(reading.text.contains(u"View Your Quote Online"_s));
}

// The two flags state what must be absent as well as what must be printed; the total is expected
// in every mode.
struct ModeCase {
    const char *name;
    const char *mode;
    const char *language;
    bool table;
    const char *totalLabel;
    bool showsLineAmounts;
    bool showsSubtotals;
};

class QuotePdfModes : public testing::TestWithParam<ModeCase> { };

TEST_P(QuotePdfModes, PricingModeDecidesTheAmountsShown)
{
    const ModeCase &c = GetParam();
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote();
    inputs.pricingMode = QString::fromLatin1(c.mode);
    // Table and list are both covered, because the mode has to hide the same amounts in either
    // form.
    inputs.settings.itemsAsTable = c.table;
    const Reading reading = read(build(inputs, c.language).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_TRUE(reading.text.contains(QString::fromUtf8(c.totalLabel)))
        << reading.text.toStdString();
    // The second line comes to 210, printed only in detailed mode; the Kitchen's two lines sum
    // to 410 in the modes with area subtotals.
    const QString cents = QString::fromLatin1(c.language) == u"en"_s ? u".00"_s : u",00"_s;
    EXPECT_EQ(reading.text.contains(u"210"_s + cents), c.showsLineAmounts);
    EXPECT_EQ(reading.text.contains(u"410"_s + cents), c.showsSubtotals);
}

// The last case fixes the fallback: a mode that is not recognised shows the total only, hiding
// amounts instead of revealing them.
INSTANTIATE_TEST_SUITE_P(Modes, QuotePdfModes,
    testing::Values(ModeCase { "detailedListEn", "detailed", "en", false, "Total:", true, true },
        ModeCase { "perAreaTablePt", "per_area", "pt", true, "Total:", false, true },
        ModeCase { "totalOnlyListEs", "total_only", "es", false, "Total:", false, false },
        ModeCase { "detailedTableEs", "detailed", "es", true, "Total:", true, true },
        ModeCase { "unknownModeIsTotalOnly", "whatever", "en", true, "Total:", false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The total is given without a currency sign for Portuguese and Spanish, so those cases check only
// how the number is grouped and its decimals.
struct KindCase {
    const char *name;
    PdfDocumentKind kind;
    const char *mode;
    const char *language;
    const char *title;
    const char *total;
};

class QuotePdfKinds : public testing::TestWithParam<KindCase> { };

// Quotes and invoices are valid documents in Roboto in each language and pricing mode, with the
// document's title, its total in the language's number format and the page number.
TEST_P(QuotePdfKinds, EachKindIsAValidDocumentInEachLanguage)
{
    const KindCase &c = GetParam();
    QuotePdfInputs inputs;
    inputs.quote = fixtureQuote();
    inputs.kind = c.kind;
    inputs.pricingMode = QString::fromLatin1(c.mode);
    const Reading reading = read(build(inputs, c.language).bytes);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_EQ(reading.pages, 1);
    EXPECT_TRUE(reading.fonts.contains(u"Roboto"_s)) << reading.fonts.toStdString();
    EXPECT_TRUE(everyFontEmbedded(reading.fonts)) << reading.fonts.toStdString();
    // Read as UTF-8 because titles such as ORÇAMENTO and COTIZACIÓN have letters outside ASCII.
    for (const char *expected : { c.title, c.total })
        EXPECT_TRUE(reading.text.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << reading.text.toStdString();
    EXPECT_TRUE(showsPageNumber(reading.text, 1, 1));
}

// Six cases instead of all eighteen combinations: each kind meets each language once and each
// pricing mode once, in different pairings.
INSTANTIATE_TEST_SUITE_P(Kinds, QuotePdfKinds,
    testing::Values(KindCase { "quoteDetailedEn", PdfDocumentKind::quote, "detailed", "en", "QUOTE",
                        "$1,944.00" },
        KindCase { "quoteTotalOnlyPt", PdfDocumentKind::quote, "total_only", "pt", "ORÇAMENTO",
            "1.944,00" },
        KindCase {
            "quotePerAreaEs", PdfDocumentKind::quote, "per_area", "es", "COTIZACIÓN", "1.944,00" },
        KindCase { "invoicePerAreaEn", PdfDocumentKind::invoice, "per_area", "en", "INVOICE",
            "$1,944.00" },
        KindCase {
            "invoiceDetailedPt", PdfDocumentKind::invoice, "detailed", "pt", "FATURA", "1.944,00" },
        KindCase { "invoiceTotalOnlyEs", PdfDocumentKind::invoice, "total_only", "es", "FACTURA",
            "1.944,00" }),
    [](const auto &info) { return std::string(info.param.name); });

class QuotePdfScripts : public testing::TestWithParam<PdfDocumentKind> { };

// A client named in Hebrew with a line in Arabic: both read back from the text layer, in their
// own faces, every face embedded, on quotes and invoices alike.
TEST_P(QuotePdfScripts, HebrewAndArabicPrintAndReadBack)
{
    // The client is nested in the project, which is where a quote keeps it. Only the first line is
    // renamed, so Latin text remains and both faces are needed in one document.
    Json json = fixtureQuote().toJson();
    json["project"]["client"] = { { "id", "cl1" }, { "company_id", "c1" }, { "name", "שרה כהן" },
        { "email", "sara@example.com" } };
    json["line_items"][0]["name"] = "مطبخ عائلة";
    QuotePdfInputs inputs;
    inputs.quote = Quote::fromJson(json);
    inputs.kind = GetParam();
    inputs.pricingMode = u"detailed"_s;
    const QByteArray bytes = build(inputs).bytes;
    const Reading reading = read(bytes);
    EXPECT_EQ(reading.checkExit, 0);
    // The text must come back in reading order, exactly as it was entered, not in the order in
    // which the letters are drawn from left to right.
    EXPECT_TRUE(reading.text.contains(u"שרה כהן"_s)) << reading.text.toStdString();
    EXPECT_TRUE(reading.text.contains(u"مطبخ عائلة"_s)) << reading.text.toStdString();
    for (const QString &face : { u"Roboto"_s, u"DejaVuSans"_s })
        EXPECT_TRUE(reading.fonts.contains(face)) << reading.fonts.toStdString();
    EXPECT_TRUE(everyFontEmbedded(reading.fonts)) << reading.fonts.toStdString();
    // For people to look at: build/ui-renders/pdf-scripts-<kind>.png.
    const testsupport::TemporaryDataFolder folder;
    // The result is not checked, so this picture is no part of the verdict. With -singlefile only
    // the first page is drawn and no page number is added to the name; pdftoppm puts .png after
    // the given path itself.
    testsupport::runProgram(u"pdftoppm"_s,
        { u"-r"_s, u"110"_s, u"-png"_s, u"-singlefile"_s, folder.write(u"scripts.pdf"_s, bytes),
            testsupport::renderFolder() + u"/pdf-scripts-"_s
                + (GetParam() == PdfDocumentKind::quote ? u"quote"_s : u"invoice"_s) });
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuotePdfScripts,
    testing::Values(PdfDocumentKind::quote, PdfDocumentKind::invoice), [](const auto &info) {
        return std::string(info.param == PdfDocumentKind::quote ? "quote" : "invoice");
    });

// However long the notes before it, the validity band goes over a page break with their last
// line: no page holds the band alone.
TEST(QuotePdfDocument, TheValidityBandIsNeverAloneOnAPage)
{
    // Thirty-three documents, each one line longer than the one before, so the validity band is
    // pushed down the page in small steps and over a break.
    for (int conditions = 30; conditions <= 62; ++conditions) {
        SCOPED_TRACE(conditions);
        QString notes;
        for (int i = 1; i <= conditions; ++i)
            notes += u"Condition %1: work follows the approved drawing.\n"_s.arg(i);
        Json json = fixtureQuote().toJson();
        json["valid_until"] = "2027-02-02T15:00:00Z";
        // Trimming removes the line break after the last condition, so the notes end with that
        // condition and not with an empty line.
        json["notes"] = notes.trimmed().toStdString();
        QuotePdfInputs inputs;
        inputs.quote = Quote::fromJson(json);
        inputs.settings.pageFormat = u"letter"_s;
        const Reading reading = read(build(inputs).bytes);
        const QString last = u"Condition %1:"_s.arg(conditions);
        for (const QString &page : reading.text.split(u'\f')) {
            // Pages without the band are passed over. The page that has it must also show the last
            // condition, which proves that at least one line of the notes came along.
            if (page.contains(u"Valid until"_s))
                EXPECT_TRUE(page.contains(last)) << page.toStdString();
        }
    }
}

// However many lines come before them, the thank-you line and the footer text go over a page
// break with the terms before them: no last page holds only the header and those two.
TEST(QuotePdfDocument, TheClosingLinesAreNeverAloneOnAPage)
{
    // One more line each time, from 14 to 44, moves the closing block down the page step by step.
    for (int lines = 14; lines <= 44; ++lines) {
        SCOPED_TRACE(lines);
        QuotePdfInputs inputs;
        inputs.quote = fixtureQuote(lines);
        inputs.pricingMode = u"detailed"_s;
        // Short enough to serve as a marker: the page check below looks for its opening words.
        inputs.settings.termsText = u"50% deposit to order, balance due on installation."_s;
        inputs.settings.thankYouMessage = u"Thank you for choosing Oakridge Cabinetry!"_s;
        inputs.settings.footerText = u"Licensed and insured, CSLB #1048823"_s;
        inputs.settings.showFooter = true;
        const Reading reading = read(build(inputs).bytes);
        for (const QString &page : reading.text.split(u'\f')) {
            // Either closing line is enough to require the terms on the same page, so the two may
            // not be carried over without them.
            if (page.contains(u"Thank you for choosing"_s) || page.contains(u"CSLB #1048823"_s))
                EXPECT_TRUE(page.contains(u"50% deposit to order"_s)) << page.toStdString();
        }
    }
}

// Taxed lines print their tax, with the rate they share, between the subtotal and the total,
// under the company's tax name when it has one; the company's tax id prints under its label, or
// under the name its country gives tax ids when the company gave none. Rates and labels are the
// document's.
struct TaxLinesCase {
    const char *name;
    const char *language;
    const char *currency;
    // In percent. It has to agree with the tax beside it, worked out on the fixture's subtotal:
    // 7.25% of 1800 is 130.5.
    double rate;
    double tax;
    std::optional<QString> taxKind;
    std::optional<QString> idLabel;
    // A regular expression, so brackets, points and dollar signs are escaped in the cases. The id
    // line after it is compared as plain text.
    QString taxLine;
    QString idLine;
    // Cases that say nothing about the country are American. The case without a country has to
    // pass nullopt explicitly.
    std::optional<QString> country = u"US"_s;
    QString absent = QString(); // a word another country's document would print
};

class QuotePdfTaxLines : public testing::TestWithParam<TaxLinesCase> { };

TEST_P(QuotePdfTaxLines, NameTheRateAndTheTaxId)
{
    const TaxLinesCase &c = GetParam();
    Json json = fixtureQuote().toJson();
    json["currency"] = c.currency;
    json["tax"] = c.tax;
    // The total is rebuilt from the subtotal and the case's tax, since the fixture's own 1944
    // contains a tax of 144.
    json["total"] = 1800 + c.tax;
    // Every line gets the same rate, which is what lets the document name a single rate beside the
    // tax.
    for (Json &item : json["line_items"]) {
        item["is_taxable"] = true;
        item["tax_rate"] = c.rate;
    }
    QuotePdfInputs inputs;
    inputs.quote = Quote::fromJson(json);
    inputs.pricingMode = u"detailed"_s;
    inputs.membershipTaxKind = c.taxKind;
    Company company;
    company.name = u"Oakridge Cabinetry"_s;
    // Blanks around the id are deliberate: the expected lines show it trimmed, with one space
    // after the label.
    company.taxId = u" 12.345.678/0001-90 "_s;
    company.taxIdLabel = c.idLabel;
    company.country = c.country;
    inputs.company = company;
    const Reading reading = read(build(inputs, c.language).bytes);
    // A pattern is needed because the gap between label and amount varies with the layout, and a
    // blank may stand between the currency sign and the figure.
    EXPECT_TRUE(QRegularExpression(c.taxLine).match(reading.text).hasMatch())
        << reading.text.toStdString();
    EXPECT_TRUE(reading.text.contains(c.idLine)) << reading.text.toStdString();
    if (!c.absent.isEmpty())
        EXPECT_FALSE(reading.text.contains(c.absent)) << reading.text.toStdString();
}

// In usVat the company's own label and tax kind win over what its country would give: VAT instead
// of Tax, and VAT No. instead of EIN / Tax ID. The two Portuguese cases share a language but
// differ in country, which gives CNPJ / CPF for Brasil and NIF for Portugal.
INSTANTIATE_TEST_SUITE_P(Documents, QuotePdfTaxLines,
    testing::Values(
        TaxLinesCase { "usSalesTax", "en", "USD", 7.25, 130.5, std::nullopt, std::nullopt,
            u"Tax \\(7\\.25%\\):\\s+\\$130\\.50"_s, u"EIN / Tax ID 12.345.678/0001-90"_s },
        // A company that names no country is not taken for an American one.
        TaxLinesCase { "noCountry", "en", "USD", 7.25, 130.5, std::nullopt, std::nullopt,
            u"Tax \\(7\\.25%\\):\\s+\\$130\\.50"_s, u"Tax ID 12.345.678/0001-90"_s, std::nullopt,
            u"EIN"_s },
        TaxLinesCase { "usVat", "en", "USD", 20, 360, u"vat"_s, u" VAT No. "_s,
            u"VAT \\(20%\\):\\s+\\$360\\.00"_s, u"VAT No. 12.345.678/0001-90"_s },
        TaxLinesCase { "brazilianShop", "pt", "BRL", 17.5, 315, u"br"_s, std::nullopt,
            u"Impostos \\(17,5%\\):\\s+R\\$.?315,00"_s, u"CNPJ / CPF 12.345.678/0001-90"_s,
            u"Brasil"_s },
        // A Lisbon shop whose people work in Brazilian Portuguese: its tax and its tax id are
        // Portugal's.
        TaxLinesCase { "lisbonShopInBrazilianPortuguese", "pt", "EUR", 23, 414, std::nullopt,
            std::nullopt, u"IVA \\(23%\\):\\s+€.?414,00"_s, u"NIF 12.345.678/0001-90"_s,
            u"Portugal"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Dates are written in the language's own order, as the screens write them.
TEST(QuotePdfDocument, DatesFollowTheLanguagesOrder)
{
    Json json = fixtureQuote().toJson();
    // Mid-afternoon in UTC is the same calendar day throughout Europe and the Americas, so the
    // expected day does not hang on the time zone of a machine there.
    json["created_at"] = "2027-01-03T15:00:00Z";
    json["valid_until"] = "2027-02-02T15:00:00Z";
    QuotePdfInputs inputs;
    inputs.quote = Quote::fromJson(json);
    const Reading english = read(build(inputs, "en").bytes);
    EXPECT_TRUE(english.text.contains(u"Jan 3, 2027"_s)) << english.text.toStdString();
    const Reading portuguese = read(build(inputs, "pt").bytes);
    EXPECT_TRUE(portuguese.text.contains(u"3 de jan. de 2027"_s)) << portuguese.text.toStdString();
    // The date of validity is checked as well as the date of creation, so both go through the same
    // wording.
    EXPECT_TRUE(portuguese.text.contains(u"2 de fev. de 2027"_s)) << portuguese.text.toStdString();
    const Reading spanish = read(build(inputs, "es").bytes);
    EXPECT_TRUE(spanish.text.contains(u"3 ene 2027"_s)) << spanish.text.toStdString();
}

// The quote has no number here, so the id takes its place after the prefix of the kind. An
// override wins over kind and id alike.
TEST(QuotePdfDocument, FileNameFallsBackToTheId)
{
    QuotePdfInputs inputs;
    inputs.quote.id = u"42"_s;
    EXPECT_EQ(quotePdfFileName(inputs), u"quote_42.pdf"_s);
    inputs.kind = PdfDocumentKind::invoice;
    EXPECT_EQ(quotePdfFileName(inputs), u"invoice_42.pdf"_s);
    inputs.fileNameOverride = u"custom"_s;
    EXPECT_EQ(quotePdfFileName(inputs), u"custom.pdf"_s);
}

} // namespace quotepdfdocumenttest

namespace quotepdfdocumenttest {

// The heading of an area of several identical units counts them in the document's language.
TEST(QuotePdfDocument, AnAreaOfSeveralUnitsIsCountedInTheDocumentsLanguage)
{
    // Only the first entry names std::pair; the loop takes the type of the list from it, and the
    // second entry follows.
    for (const auto &[language, heading] :
        { std::pair { "en", "Bath × 3 units" }, { "pt", "Bath × 3 unidades" } }) {
        QuotePdfInputs inputs;
        Json json = fixtureQuote(0).toJson();
        Json shelf = line("Shelf", 6, 40, "Bath");
        // The count in the heading comes from this field, not from the quantity of 6 on the line.
        shelf["area_units"] = 3;
        json["line_items"] = Json::array({ shelf });
        inputs.quote = Quote::fromJson(json);
        inputs.pricingMode = u"detailed"_s;
        // Runs of blanks and line breaks become single spaces, so the heading is found however
        // pdftotext spaces it out.
        const QString text = read(build(inputs, language).bytes).text.simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << text.toStdString();
    }
}

// Null pointers mean that the input is left unset, which is not the same as a client or company
// that has no locale.
struct ReaderCase {
    const char *name;
    PdfDocumentKind kind;
    const char *quote; // the document's JSON beside its lines
    const char *billToClient; // the invoice's own client, when not the project's; or none
    const char *companyLocale; // or none
    std::optional<QString> expected;
};

class DocumentReaderLocale : public testing::TestWithParam<ReaderCase> { };

// The document is written for whom its mail is: an invoice to an account in the account's
// language, another document in its client's, else in the company's.
TEST_P(DocumentReaderLocale, IsTheReadersOwnElseTheCompanys)
{
    const ReaderCase &c = GetParam();
    Json json = fixtureQuote(0).toJson();
    // The update replaces whole top-level keys: a project in the case takes the place of the
    // fixture's project, which has no client. An empty object changes nothing.
    json.update(Json::parse(c.quote));
    QuotePdfInputs inputs;
    inputs.kind = c.kind;
    inputs.quote = Quote::fromJson(json);
    // Left unset otherwise, so that the project's client is the one that can be asked.
    if (c.billToClient)
        inputs.billToClient = Client::fromJson(Json::parse(c.billToClient));
    if (c.companyLocale) {
        Company company;
        company.locale = QString::fromLatin1(c.companyLocale);
        inputs.company = company;
    }
    // Both sides are optionals, so the case where nobody names a language expects nullopt, not an
    // empty string.
    EXPECT_EQ(documentReaderLocale(inputs), c.expected);
}

// Holds only the project, as it is merged over the fixture; its client's es-ES differs from the
// company's pt-BR, so the result shows which of them was used.
const char *const kClientInSpanish
    = R"({"project":{"id":"p1","company_id":"c1","title":"Oak kitchen",
        "client":{"id":"k1","company_id":"c1","name":"Ana","locale":"es-ES"}}})";

// In invoiceOfItsOwnClient three locales compete: the invoice's client has en-US, the project's
// client es-ES and the company pt-BR, and en-US must win. An account without a locale falls
// through to the company's pt-BR.
INSTANTIATE_TEST_SUITE_P(Readers, DocumentReaderLocale,
    testing::Values(ReaderCase { "quoteOfAClient", PdfDocumentKind::quote, kClientInSpanish,
                        nullptr, "pt-BR", u"es-ES"_s },
        ReaderCase { "quoteOfAClientWithoutOne", PdfDocumentKind::quote, "{}", nullptr, "pt-BR",
            u"pt-BR"_s },
        ReaderCase { "invoiceOfItsOwnClient", PdfDocumentKind::invoice, kClientInSpanish,
            R"({"id":"k2","company_id":"c1","name":"Bruno","locale":"en-US"})", "pt-BR",
            u"en-US"_s },
        ReaderCase { "invoiceToAnAccount", PdfDocumentKind::invoice,
            R"({"bill_to_type":"account","bill_to_account":{"id":"a1","locale":"en-US"}})", nullptr,
            "pt-BR", u"en-US"_s },
        ReaderCase { "invoiceToAnAccountWithoutOne", PdfDocumentKind::invoice,
            R"({"bill_to_type":"account","bill_to_account":{"id":"a1"}})", nullptr, "pt-BR",
            u"pt-BR"_s },
        ReaderCase {
            "noneNamesOne", PdfDocumentKind::invoice, "{}", nullptr, nullptr, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotepdfdocumenttest
