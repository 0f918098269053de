// Every setting the PDF customizer offers, and every key a print template carries, changes the
// document the builder writes as the customizer's sample page shows it: the text by pdftotext,
// the faces by the font dictionary, the colours and sizes by the page's operators, the logo by
// its picture and where it is placed.

#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"

#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "support/outside_program.h"
#include "support/png_bytes.h"
#include "support/temporary_data_folder.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quotepdfsettingseffectstest {

// What the outside readers make of a written document.
struct Reading {
    // Taken with -layout, which keeps the page's columns and line breaks. A phrase that wraps on
    // the page is therefore not found whole, so the cases look for short texts.
    QString text;
    // The table pdffonts prints, with a row for each font in the file. A face shows up here only
    // if the document carries it.
    QString fonts;
    QByteArray content; // the file with its streams uncompressed
    // Width and height in points as pdfinfo prints them, such as "595.276 x 841.89"; empty if no
    // size was found.
    QString pageSize;
    QString words; // pdftotext -bbox
};

// Keeps just what the program printed. An outside program that gives no output leads to an empty
// text here, and the expectations on that text then decide the case.
QString run(const QString &program, const QStringList &arguments)
{
    return testsupport::runProgram(program, arguments).out;
}

// Writes the bytes to a temporary folder, as the programs read files, and gathers what each of
// them reports. Everything is held in memory before the return, since the folder lives no longer
// than this function.
Reading read(const QByteArray &bytes)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"doc.pdf"_s, bytes);
    const QString plain = folder.filePath(u"plain.pdf"_s);
    Reading reading;
    reading.text = run(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s });
    reading.fonts = run(u"pdffonts"_s, { path });
    reading.words = run(u"pdftotext"_s, { u"-bbox"_s, path, u"-"_s });
    // The qdf form is what the patterns below are written for: streams are uncompressed, and each
    // object starts on its own line with its closing ">>" at the start of a line. Turning object
    // streams off keeps the font dictionaries as plain objects that a text search can find.
    testsupport::runProgram(u"qpdf"_s, { u"--qdf"_s, u"--object-streams=disable"_s, path, plain });
    QFile uncompressed(plain);
    // If qpdf wrote no file, content stays empty; the searches for colours, sizes and faces then
    // find nothing.
    if (uncompressed.open(QIODevice::ReadOnly))
        reading.content = uncompressed.readAll();
    static const QRegularExpression size(u"Page size:\\s+([\\d.]+ x [\\d.]+)"_s);
    reading.pageSize = size.match(run(u"pdfinfo"_s, { path })).captured(1);
    return reading;
}

// A shop's square logo, so that its drawn size is its box's smaller side.
PdfImage squareLogo()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0x1E, 0x5A, 0xC8));
    QPainter painter(&image);
    painter.fillRect(QRect(16, 16, 32, 32), Qt::white);
    // Painting is ended before the image is encoded, so that the painter no longer holds it.
    painter.end();
    return pdfImageFromBytes(testsupport::pngBytes(image));
}

// Builds one line item. The total is rounded to the cent as a stored one would be: 12.5 × 38.95 is
// 486.875 and becomes 486.88, which the detailed pricing case looks for.
Json line(const char *name, double qty, double price, const char *area, const char *sku)
{
    return Json { { "type", "material" }, { "name", name }, { "qty", qty }, { "unit", "sqft" },
        { "unit_price", price }, { "total", std::round(qty * price * 100) / 100 },
        { "area_name", area }, { "sku", sku }, { "is_taxable", true } };
}

// Maria's kitchen at Oak Cabinets: two areas, two lines of one SKU, fractional prices and
// quantities, taxed; a project with its site, description, purchase order and people; a client
// portal link, notes and a validity date.
Quote shopQuote()
{
    const Json person { { "id", "u1" }, { "name", "Paulo Lima" },
        { "email", "paulo@oak.example" } };
    const Json installer { { "id", "u2" }, { "name", "Rita Gomes" },
        { "email", "rita@oak.example" } };
    // The client has a phone of its own, different from the company's, so counting the company's
    // number never picks up this one. It has no address, so the site address on the page can come
    // from the project alone.
    const Json client { { "id", "cl1" }, { "company_id", "c1" }, { "name", "Maria Souza" },
        { "email", "maria@example.com" }, { "phone", "+15125550177" } };
    const Json project { { "id", "p1" }, { "company_id", "c1" }, { "title", "Oak kitchen" },
        { "address", "48 Ridge Ln" }, { "city", "Austin" }, { "state", "TX" },
        { "zip_code", "78704" }, { "description", "Full-height pantry wall" },
        { "purchase_order", "PO-7781" }, { "client", client }, { "salesperson", person },
        { "assigned_user", installer } };
    // The subtotal and tax add up to the total: 1286.32 + 106.12 = 1392.44. Both dates are at
    // 15:00 UTC, which is the same calendar day across the Americas and Europe, so "Feb 2, 2027"
    // does not hang on the time zone there.
    return Quote::fromJson(Json { { "id", "q1" }, { "company_id", "c1" }, { "project_id", "p1" },
        { "number", "Q-1024" }, { "currency", "USD" }, { "status", "sent" },
        { "show_price_details", true }, { "subtotal", 1286.32 }, { "tax", 106.12 },
        { "total", 1392.44 }, { "created_at", "2027-01-03T15:00:00Z" },
        { "valid_until", "2027-02-02T15:00:00Z" }, { "notes", "Measured on site by Rita." },
        { "client_access_token", "tok123" }, { "project", project },
        { "line_items",
            Json::array({ line("Shaker base B24", 12.5, 38.95, "Kitchen", "B24"),
                line("Shaker base B24", 3, 38.95, "Island", "B24"),
                line("Quartz top", 18.25, 39.99, "Island", "QZ3") }) } });
}

Company oakCabinets()
{
    Company company;
    // The same id as the quote's company_id.
    company.id = u"c1"_s;
    company.name = u"Oak Cabinets"_s;
    // Stored as bare digits with the country code; the page shows it as (515) 555-0142, which is
    // the form kPhone holds.
    company.phone = u"+15155550142"_s;
    company.email = u"hello@oakcabinets.example"_s;
    company.address = u"12 Mill Rd"_s;
    company.city = u"Austin"_s;
    company.state = u"TX"_s;
    company.zipCode = u"78701"_s;
    company.subdomain = u"oak"_s;
    return company;
}

// The document the export starts with for these settings: its choices (pricing, quantities,
// signature line, title) taken from them as the export does.
QByteArray documentFor(const QuotePdfSettings &settings)
{
    QuotePdfInputs inputs;
    inputs.quote = shopQuote();
    // The settings reach the document by two ways: as the starting choices worked out here, and as
    // the settings themselves further down. Without this step, changes to the default pricing
    // mode, quantities, signature or document title would not be carried into the inputs' own
    // fields.
    const PdfExportChoices choices
        = initialQuoteExportChoices(inputs.quote, std::nullopt, settings);
    inputs.pricingMode = choices.pricingMode;
    inputs.showQuantities = choices.showQuantities;
    inputs.showSignature = choices.showSignature;
    inputs.headerTitleOverride = choices.documentTitle;
    inputs.settings = settings;
    inputs.company = oakCabinets();
    inputs.logo = squareLogo();
    // The link is worked out from the quote and the company, so both must already be in the
    // inputs.
    inputs.portalLink = quotePortalLink(inputs.quote, inputs.company);
    // Language is fixed to English, so the cases can look for English captions, dates and amounts.
    return buildQuotePdf(inputs, AppLocalizations(u"en"_s), PdfFonts::shared().loadTheme()).bytes;
}

// The shop's settings before each change: a terms text, so that its block is there to change.
QuotePdfSettings shopSettings()
{
    QuotePdfSettings settings;
    settings.termsText = u"Balance due on installation."_s;
    return settings;
}

// The document before any change, built and read on the first call and then shared by all the
// cases in the same run. Reading it takes five program runs, which would otherwise be repeated for
// each case. It is constant, so no case can alter what the next one compares with.
const Reading &unchanged()
{
    static const Reading reading = read(documentFor(shopSettings()));
    return reading;
}

// Case matters: "Total:" is not found inside "Subtotal:", and "QUOTE" is not found in "View Your
// Quote Online". Several cases rely on this.
qsizetype count(const QString &text, const QString &what)
{
    return text.count(what);
}

// The fill or stroke colours the page sets, as "r g b".
QList<QColor> coloursOf(const QByteArray &content)
{
    // Matches three numbers before rg (fill) or RG (stroke) at the end of a line, such as "1 0 0
    // rg" for a red fill. Colours set with other operators, such as grey levels, are not
    // collected.
    static const QRegularExpression colour(u"([\\d.]+) ([\\d.]+) ([\\d.]+) (?:rg|RG)\\n"_s);
    QList<QColor> colours;
    // Latin-1 turns each byte into one character, so binary streams in the file pass through
    // without upsetting the search.
    for (const QRegularExpressionMatch &match : colour.globalMatch(QString::fromLatin1(content))) {
        colours.append(QColor::fromRgbF(float(match.captured(1).toDouble()),
            float(match.captured(2).toDouble()), float(match.captured(3).toDouble())));
    }
    return colours;
}

// Tells whether a colour is set anywhere in the document, not where or on what. The cases
// therefore use unusual colours that the rest of the page is unlikely to share.
bool setsColour(const Reading &reading, const QColor &expected)
{
    const QList<QColor> colours = coloursOf(reading.content);
    return std::any_of(colours.begin(), colours.end(), [&](const QColor &c) {
        // One step of difference in each channel is let through, because the file holds colours as
        // decimal fractions: 0x1F is 31/255, or 0.12156..., and cutting its digits can shift the
        // value read back. Alpha is not compared.
        return std::abs(c.red() - expected.red()) <= 1
            && std::abs(c.green() - expected.green()) <= 1
            && std::abs(c.blue() - expected.blue()) <= 1;
    });
}

// The sizes in points the page's text is set in.
QList<double> sizesOf(const Reading &reading)
{
    // Reads the operator that picks a font: "/F1 20 Tf" gives 20.
    static const QRegularExpression size(u"/F\\d+ ([\\d.]+) Tf"_s);
    QList<double> sizes;
    for (const QRegularExpressionMatch &match :
        size.globalMatch(QString::fromLatin1(reading.content)))
        sizes.append(match.captured(1).toDouble());
    return sizes;
}

bool setsSize(const Reading &reading, double points)
{
    // Compares for exact equality, which holds for the whole-number sizes the cases use.
    return sizesOf(reading).contains(points);
}

// The faces (their PostScript names) the page sets text in at `points`.
QStringList facesAt(const Reading &reading, double points)
{
    const QString file = QString::fromLatin1(reading.content);
    QHash<QString, QString> fonts; // object number to name
    // The lazy match stops at the first ">>" that starts a line. Nested dictionaries are indented
    // in the qdf form, so theirs do not end the match early.
    static const QRegularExpression object(
        u"\\n(\\d+) 0 obj\\n<<(.*?)\\n>>"_s, QRegularExpression::DotMatchesEverythingOption);
    // The six capitals and the plus sign are the tag put before the name of a font embedded as a
    // subset; the name is captured without it.
    static const QRegularExpression baseFont(u"/BaseFont /[A-Z]{6}\\+(\\S+)"_s);
    for (const QRegularExpressionMatch &match : object.globalMatch(file)) {
        const QRegularExpressionMatch name = baseFont.match(match.captured(2));
        // An embedded composite font has its name in two dictionaries, the Type0 one and its
        // descendant's. The page's resources refer to the Type0 one, so that is the one kept.
        if (name.hasMatch() && match.captured(2).contains(u"/Type0"_s))
            fonts.insert(match.captured(1), name.captured(1));
    }
    QHash<QString, QString> resources; // "F1" to the font's name
    static const QRegularExpression resource(u"/(F\\d+) (\\d+) 0 R"_s);
    for (const QRegularExpressionMatch &match : resource.globalMatch(file))
        resources.insert(match.captured(1), fonts.value(match.captured(2)));
    QStringList faces;
    static const QRegularExpression set(u"/(F\\d+) ([\\d.]+) Tf"_s);
    for (const QRegularExpressionMatch &match : set.globalMatch(file)) {
        const QString face = resources.value(match.captured(1));
        // Each face is listed once, in the order of first use, so a case can compare the whole
        // list and so prove that no other face is used at that size.
        if (match.captured(2).toDouble() == points && !faces.contains(face))
            faces.append(face);
    }
    return faces;
}

// Where the logo is drawn: its width, height and left edge in points.
struct Placement {
    double width = 0;
    double height = 0;
    // Stays at -1 when no logo is found, which a logo drawn at the very edge, at 0, could not be
    // mistaken for.
    double left = -1;
};

Placement logoOf(const Reading &reading)
{
    // An image is drawn as the unit square scaled by the matrix set just before it: "80 0 0 -80 40
    // 120 cm" makes it 80 by 80 with its left edge at 40. The height is negative because the
    // page's vertical axis is flipped. The first image drawn in this form is taken as the logo.
    static const QRegularExpression drawn(
        u"([\\d.]+) 0 0 -([\\d.]+) ([\\d.]+) ([\\d.]+) cm\\n/Im\\d+ Do"_s);
    const QRegularExpressionMatch match = drawn.match(QString::fromLatin1(reading.content));
    if (!match.hasMatch())
        return {};
    return { match.captured(1).toDouble(), match.captured(2).toDouble(),
        match.captured(3).toDouble() };
}

// The right edge of the first line of words after `first`, as pdftotext boxes them.
double lineEndAfter(const Reading &reading, const QString &first)
{
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]+)</word>"_s);
    double top = -1;
    double right = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(reading.words)) {
        if (top < 0 && match.captured(4) != first)
            continue;
        if (top < 0)
            top = match.captured(2).toDouble();
        if (std::abs(match.captured(2).toDouble() - top) > 1)
            break;
        right = match.captured(3).toDouble();
    }
    return right;
}

struct EffectCase {
    // Also becomes the end of the test's name, so it must be unique within its suite and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char *name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; what a check
    // needs beyond the two readings it has to build itself.
    void (*change)(QuotePdfSettings &);
    // Given the document with the change and the one without it.
    void (*expect)(const Reading &changed, const Reading &before);
};

// GoogleTest finds this by its name and argument type when it describes a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const EffectCase &c, std::ostream *out)
{
    *out << c.name;
}

// Sets one element's style, over what it had.
void setStyle(QuotePdfSettings &settings, const char *key, void (*edit)(PdfElementStyle &))
{
    const QString element = QString::fromLatin1(key);
    const PdfElementStyle *had = settings.elementStyles.value(element);
    // The style is copied before it is edited, and the pointer is not used again once insert has
    // changed the map.
    PdfElementStyle style = had ? *had : PdfElementStyle {};
    edit(style);
    settings.elementStyles.insert(element, style);
}

class QuotePdfSettingsEffects : public testing::TestWithParam<EffectCase> { };

TEST_P(QuotePdfSettingsEffects, TheDocumentChangesAsTheSamplePageShows)
{
    // Each case starts from fresh shop settings, so a change made by one cannot reach another. Its
    // document is built and read anew, while the one to compare with is shared.
    QuotePdfSettings settings = shopSettings();
    GetParam().change(settings);
    GetParam().expect(read(documentFor(settings)), unchanged());
}

const QString kPhone = u"(515) 555-0142"_s;
const QString kEmail = u"hello@oakcabinets.example"_s;
const QString kAddress = u"12 Mill Rd"_s;
// "1 / 1" as pdftotext lays it out, with or without its blanks.
const QRegularExpression kOnePage(u"\\b1\\s*/\\s*1\\b"_s);

// A text (or a pattern) the document reads as, or does not.
template <typename What> void expectShown(const Reading &reading, const What &what)
{
    EXPECT_TRUE(reading.text.contains(what)) << reading.text.toStdString();
}

template <typename What> void expectGone(const Reading &reading, const What &what)
{
    EXPECT_FALSE(reading.text.contains(what)) << reading.text.toStdString();
}

// One changed colour for each case. The changed document must set it somewhere.
const EffectCase kColourCases[] {
    { "PrimaryColour", [](QuotePdfSettings &s) { s.primaryColor = u"#1F3A5F"_s; },
        [](const Reading &r, const Reading &before) {
            EXPECT_TRUE(setsColour(r, QColor(0x1F, 0x3A, 0x5F)));
            // Shows that the colour comes from the change and was not on the page already.
            EXPECT_FALSE(setsColour(before, QColor(0x1F, 0x3A, 0x5F)));
        } },
    { "AccentColour", [](QuotePdfSettings &s) { s.accentColor = u"#8E2C48"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0x8E, 0x2C, 0x48)));
        } },
    { "TextColour", [](QuotePdfSettings &s) { s.textColor = u"#0B3D2E"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0x0B, 0x3D, 0x2E)));
        } },
    { "HeaderBackground", [](QuotePdfSettings &s) { s.headerBgColor = u"#FFF3CD"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0xFF, 0xF3, 0xCD)));
        } },
    { "TableHeaderColour", [](QuotePdfSettings &s) { s.tableHeaderColor = u"#D6E4F0"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0xD6, 0xE4, 0xF0)));
        } },
    { "BorderColour", [](QuotePdfSettings &s) { s.borderColor = u"#7A5C3E"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0x7A, 0x5C, 0x3E)));
        } },
};

// The lambda names each test after its case, so a single one can be picked with a filter ending in
// /PrimaryColour, for example.
INSTANTIATE_TEST_SUITE_P(Colours, QuotePdfSettingsEffects, testing::ValuesIn(kColourCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kTypographyCases[] {
    { "SerifFamily", [](QuotePdfSettings &s) { s.fontFamily = u"times"_s; },
        [](const Reading &r, const Reading &before) {
            EXPECT_TRUE(r.fonts.contains(u"LiberationSerif"_s)) << r.fonts.toStdString();
            // The default face must be gone altogether: a single text left out of the change would
            // keep Roboto in the font list.
            EXPECT_FALSE(r.fonts.contains(u"Roboto"_s)) << r.fonts.toStdString();
            EXPECT_TRUE(before.fonts.contains(u"Roboto"_s));
        } },
    { "MonospacedFamily", [](QuotePdfSettings &s) { s.fontFamily = u"courier"_s; },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(r.fonts.contains(u"LiberationMono"_s)) << r.fonts.toStdString();
            EXPECT_FALSE(r.fonts.contains(u"Roboto"_s)) << r.fonts.toStdString();
        } },
    { "HeaderSize", [](QuotePdfSettings &s) { s.headerFontSize = 27; },
        [](const Reading &r, const Reading &before) {
            EXPECT_TRUE(setsSize(r, 27));
            EXPECT_FALSE(setsSize(before, 27));
        } },
    { "BodySize", [](QuotePdfSettings &s) { s.bodyFontSize = 14; },
        [](const Reading &r, const Reading &before) {
            // The terms are set a point under the body size.
            EXPECT_TRUE(setsSize(r, 13));
            EXPECT_FALSE(setsSize(before, 13));
        } },
    { "FooterSize", [](QuotePdfSettings &s) { s.footerFontSize = 12; },
        [](const Reading &r, const Reading &before) {
            // A footer size of 12 also brings in text a point larger. It is the 13 that the next
            // line shows to be new.
            EXPECT_TRUE(setsSize(r, 12) && setsSize(r, 13));
            EXPECT_FALSE(setsSize(before, 13));
        } },
};

INSTANTIATE_TEST_SUITE_P(Typography, QuotePdfSettingsEffects, testing::ValuesIn(kTypographyCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kLayoutCases[] {
    { "LogoBox", [](QuotePdfSettings &s) { s.logoWidth = 150, s.logoHeight = 110; },
        [](const Reading &r, const Reading &before) {
            // The logo is square, so it fills the smaller side of its box: a box of 150 by 110
            // gives 110 by 110. The 80 is what the box gives before the change.
            EXPECT_NEAR(logoOf(before).width, 80, 0.01);
            EXPECT_NEAR(logoOf(r).width, 110, 0.01);
            EXPECT_NEAR(logoOf(r).height, 110, 0.01);
        } },
    // A box larger than the page can hold is kept to a quarter of the page's height.
    { "LogoBoxLargerThanThePage",
        [](QuotePdfSettings &s) { s.logoWidth = 600, s.logoHeight = 600; },
        [](const Reading &r, const Reading &) {
            // An A4 page is 841.8898 points high; less a margin of 40 at top and bottom and
            // divided by four, that leaves about 190.47. The items and total must still be there
            // beside such a large logo.
            EXPECT_NEAR(logoOf(r).height, (841.8898 - 80) / 4, 0.01);
            expectShown(r, u"Quartz top"_s);
            expectShown(r, u"Total:"_s);
        } },
    { "LogoAtTheRight", [](QuotePdfSettings &s) { s.logoPosition = u"right"_s; },
        [](const Reading &r, const Reading &before) {
            // At the left the logo starts at the margin of 40. At the right it ends there:
            // 595.2756 - 40 - 80 puts its left edge at 475.2756.
            EXPECT_NEAR(logoOf(before).left, 40, 0.01);
            EXPECT_NEAR(logoOf(r).left, 595.2756 - 40 - 80, 0.01);
        } },
    { "LogoCentred", [](QuotePdfSettings &s) { s.logoPosition = u"center"_s; },
        [](const Reading &r, const Reading &) {
            // Half of what the 80-point logo leaves of the page's width, which is 257.6378.
            EXPECT_NEAR(logoOf(r).left, (595.2756 - 80) / 2, 0.01);
        } },
    { "Margin", [](QuotePdfSettings &s) { s.marginSize = 58; },
        [](const Reading &r, const Reading &) { EXPECT_NEAR(logoOf(r).left, 58, 0.01); } },
    { "LetterPaper", [](QuotePdfSettings &s) { s.pageFormat = u"letter"_s; },
        [](const Reading &r, const Reading &before) {
            // Letter is 8.5 by 11 inches, and at 72 points to the inch that makes 612 by 792. The
            // size before the change is A4.
            EXPECT_EQ(r.pageSize, u"612 x 792"_s);
            EXPECT_EQ(before.pageSize, u"595.276 x 841.89"_s);
        } },
};

INSTANTIATE_TEST_SUITE_P(Layout, QuotePdfSettingsEffects, testing::ValuesIn(kLayoutCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kSectionCases[] {
    { "NoLogo", [](QuotePdfSettings &s) { s.showLogo = false; },
        [](const Reading &r, const Reading &before) {
            EXPECT_GT(logoOf(before).width, 0);
            // With no image found the placement keeps its default width of 0.
            EXPECT_EQ(logoOf(r).width, 0);
        } },
    { "NoCompanyAddress", [](QuotePdfSettings &s) { s.showCompanyAddress = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, kAddress);
            expectGone(r, kAddress);
        } },
    { "NoCompanyContacts", [](QuotePdfSettings &s) { s.showCompanyContacts = false; },
        [](const Reading &r, const Reading &before) {
            // The phone stands once in the header and once in the footer. This switch must take it
            // out of both, unlike the two cases after it, which act on the header alone.
            EXPECT_EQ(count(before.text, kPhone), 2);
            expectGone(r, kPhone);
            expectGone(r, kEmail);
        } },
    { "NoPhoneInTheHeader", [](QuotePdfSettings &s) { s.showCompanyPhone = false; },
        [](const Reading &r, const Reading &) {
            // The footer's contact line keeps it.
            EXPECT_EQ(count(r.text, kPhone), 1);
            // The email keeps both of its places, so hiding the phone does not take the whole
            // contact block with it.
            EXPECT_EQ(count(r.text, kEmail), 2);
        } },
    { "NoEmailInTheHeader", [](QuotePdfSettings &s) { s.showCompanyEmail = false; },
        [](const Reading &r, const Reading &) {
            EXPECT_EQ(count(r.text, kEmail), 1);
            EXPECT_EQ(count(r.text, kPhone), 2);
        } },
    { "NoClientInfo", [](QuotePdfSettings &s) { s.showClientInfo = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Maria Souza"_s);
            expectGone(r, u"Bill To:"_s);
            expectGone(r, u"Maria Souza"_s);
            // The project block must outlive the client's, although the quote holds the client
            // inside its project.
            expectShown(r, u"Oak kitchen"_s);
        } },
    { "NoProjectInfo", [](QuotePdfSettings &s) { s.showProjectInfo = false; },
        [](const Reading &r, const Reading &) {
            expectGone(r, u"Oak kitchen"_s);
            expectShown(r, u"Maria Souza"_s);
        } },
    { "NoProjectAddress", [](QuotePdfSettings &s) { s.showProjectAddress = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"48 Ridge Ln"_s);
            expectGone(r, u"48 Ridge Ln"_s);
            // The caption has to go with the address and not stay behind above nothing.
            expectGone(r, u"Job Site Address"_s);
        } },
    { "NoProjectDescription", [](QuotePdfSettings &s) { s.showProjectDescription = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Full-height pantry wall"_s);
            expectGone(r, u"Full-height pantry wall"_s);
        } },
    { "DescriptionInItsOwnBox", [](QuotePdfSettings &s) { s.projectDescriptionInNotesBox = true; },
        [](const Reading &r, const Reading &before) {
            EXPECT_LT(before.text.indexOf(u"Full-height pantry wall"_s),
                before.text.indexOf(u"Notes:"_s));
            // The description moves from before the notes to after their caption. A missing text
            // has index -1, so this check also fails if the description has vanished instead of
            // moving.
            EXPECT_GT(r.text.indexOf(u"Full-height pantry wall"_s), r.text.indexOf(u"Notes:"_s));
        } },
    { "NoNotes", [](QuotePdfSettings &s) { s.showNotes = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Measured on site by Rita."_s);
            expectGone(r, u"Measured on site by Rita."_s);
        } },
    { "NoValidUntil", [](QuotePdfSettings &s) { s.showValidUntil = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Valid until: Feb 2, 2027"_s);
            expectGone(r, u"Valid until"_s);
        } },
    { "NoFooter", [](QuotePdfSettings &s) { s.showFooter = false; },
        [](const Reading &r, const Reading &) {
            // The address goes with the footer, so on this page the footer is where it is printed.
            // The page number goes with it too.
            expectGone(r, kAddress);
            expectGone(r, kOnePage);
        } },
    { "NoPageNumbers", [](QuotePdfSettings &s) { s.showPageNumbers = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, kOnePage);
            expectGone(r, kOnePage);
        } },
    { "NoPortalQrCode", [](QuotePdfSettings &s) { s.showPortalQrCode = false; },
        [](const Reading &r, const Reading &before) {
            // The caption stands in for the code itself, which the text reading cannot see.
            expectShown(before, u"View Your Quote Online"_s);
            expectGone(r, u"View Your Quote Online"_s);
        } },
    { "NoSalesperson", [](QuotePdfSettings &s) { s.showSalesperson = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Salesperson: Paulo Lima"_s);
            // Looks for the name alone, so that a name left without its label would also fail.
            expectGone(r, u"Paulo Lima"_s);
        } },
    { "NoResponsible", [](QuotePdfSettings &s) { s.showAssignedUser = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"Rita Gomes"_s);
            expectGone(r, u"Rita Gomes"_s);
        } },
    { "ResponsibleCaption", [](QuotePdfSettings &s) { s.assignedUserLabel = u"Lead installer"_s; },
        [](const Reading &r, const Reading &) {
            // The shop's own caption takes the label's place, and the colon is added after it.
            expectShown(r, u"Lead installer: Rita Gomes"_s);
        } },
    { "NoPurchaseOrder", [](QuotePdfSettings &s) { s.showPurchaseOrder = false; },
        [](const Reading &r, const Reading &before) {
            expectShown(before, u"PO-7781"_s);
            expectGone(r, u"PO-7781"_s);
        } },
};

INSTANTIATE_TEST_SUITE_P(Sections, QuotePdfSettingsEffects, testing::ValuesIn(kSectionCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kDefaultsCases[] {
    { "ItemsInATable",
        [](QuotePdfSettings &s) {
            // The column heading is what shows the table. Detailed pricing is turned on along with
            // it, and neither the heading nor the line prices are on the page before.
            s.itemsAsTable = true;
            s.defaultPricingMode = u"detailed"_s;
        },
        [](const Reading &r, const Reading &before) {
            expectGone(before, u"Unit Price"_s);
            expectShown(r, u"Unit Price"_s);
        } },
    { "DetailedPricing", [](QuotePdfSettings &s) { s.defaultPricingMode = u"detailed"_s; },
        [](const Reading &r, const Reading &before) {
            expectGone(before, u"$486.88"_s);
            // The first line's amount, 12.5 × 38.95 rounded to the cent. Before the change the
            // document shows no amount for the line.
            expectShown(r, u"$486.88"_s);
        } },
    { "PricingPerArea", [](QuotePdfSettings &s) { s.defaultPricingMode = u"per_area"_s; },
        [](const Reading &r, const Reading &before) {
            // Each area's subtotal above the totals' own.
            EXPECT_EQ(count(before.text, u"Subtotal:"_s), 1);
            // The fixture has two areas, Kitchen and Island, so their two subtotals join the one
            // in the totals.
            EXPECT_EQ(count(r.text, u"Subtotal:"_s), 3);
        } },
    { "NoQuantities", [](QuotePdfSettings &s) { s.showQuantities = false; },
        [](const Reading &r, const Reading &before) {
            // The unit is stored as "sqft" and shown as "sq ft". The item's name must stay when
            // its quantity goes.
            expectShown(before, u"12.5 sq ft"_s);
            expectGone(r, u"12.5 sq ft"_s);
            expectShown(r, u"Quartz top"_s);
        } },
    { "SignatureLine", [](QuotePdfSettings &s) { s.showSignature = true; },
        [](const Reading &r, const Reading &before) {
            expectGone(before, u"SIGNATURE"_s);
            expectShown(r, u"SIGNATURE"_s);
        } },
    // A template's own title names the document.
    { "DocumentTitle", [](QuotePdfSettings &s) { s.documentTitle = u"PAYMENT RECEIPT"_s; },
        [](const Reading &r, const Reading &) {
            // In the information box and on the title bar.
            EXPECT_EQ(count(r.text, u"RECEIPT"_s), 2);
            expectShown(r, u"PAYMENT RECEIPT"_s);
            // The default title must be replaced in both places. The match is on capitals, so the
            // portal caption's "Quote" does not disturb it.
            expectGone(r, u"QUOTE"_s);
        } },
};

INSTANTIATE_TEST_SUITE_P(Defaults, QuotePdfSettingsEffects, testing::ValuesIn(kDefaultsCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kTextCases[] {
    { "HeaderTitle", [](QuotePdfSettings &s) { s.headerTitle = u"Kitchen Proposal"_s; },
        [](const Reading &r, const Reading &) {
            // As with the document title, the text is expected twice, so both places have to
            // follow this setting.
            EXPECT_EQ(count(r.text, u"Kitchen Proposal"_s), 2);
        } },
    { "AddressInTheHeader",
        [](QuotePdfSettings &s) { s.headerAddressText = u"Showroom: 9 Lake Dr"_s; },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Showroom: 9 Lake Dr"_s);
            // The custom text takes the place of the header's contact block, so the phone remains
            // once, in the footer.
            EXPECT_EQ(count(r.text, kPhone), 1);
        } },
    { "HeaderCustomText", [](QuotePdfSettings &s) { s.headerCustomText = u"License #12345"_s; },
        [](const Reading &r, const Reading &) { expectShown(r, u"License #12345"_s); } },
    { "HeaderCustomTextSize",
        [](QuotePdfSettings &s) {
            // The size needs a text to act on, as the shop settings have no custom one.
            s.headerCustomText = u"License #12345"_s;
            s.headerCustomTextFontSize = 15;
        },
        [](const Reading &r, const Reading &before) {
            EXPECT_TRUE(setsSize(r, 15));
            EXPECT_FALSE(setsSize(before, 15));
        } },
    { "HeaderCustomTextJustified",
        [](QuotePdfSettings &s) {
            // The text is long enough to wrap, which the check needs: the last line of a justified
            // paragraph is not stretched, so a single line would show no difference.
            s.headerCustomText = u"Licensed and insured cabinet makers serving Travis, Hays and "
                                 u"Williamson counties since 1998, with our own shop and crews."_s;
            s.headerCustomTextJustify = true;
        },
        [](const Reading &r, const Reading &) {
            // The shared document has no custom text, so the ragged version is built here from the
            // same words with the justify flag left alone.
            QuotePdfSettings ragged = shopSettings();
            ragged.headerCustomText = u"Licensed and insured cabinet makers serving Travis, Hays "
                                      u"and Williamson counties since 1998, with our own shop and "
                                      u"crews."_s;
            const Reading left = read(documentFor(ragged));
            // Justified, the first line reaches the box's edge; ragged, it stops short of it.
            EXPECT_GT(lineEndAfter(r, u"Licensed"_s), lineEndAfter(left, u"Licensed"_s) + 2);
        } },
    { "FooterText", [](QuotePdfSettings &s) { s.footerText = u"Family owned since 1998"_s; },
        [](const Reading &r, const Reading &) { expectShown(r, u"Family owned since 1998"_s); } },
    { "TermsText", [](QuotePdfSettings &s) { s.termsText = u"Half down, half on install."_s; },
        [](const Reading &r, const Reading &before) {
            // The shop settings already have a terms text, so this case shows one text giving way
            // to another.
            expectShown(before, u"Balance due on installation."_s);
            expectShown(r, u"Half down, half on install."_s);
        } },
    { "ThankYouMessage",
        [](QuotePdfSettings &s) { s.thankYouMessage = u"Thanks for choosing Oak!"_s; },
        [](const Reading &r, const Reading &) { expectShown(r, u"Thanks for choosing Oak!"_s); } },
};

INSTANTIATE_TEST_SUITE_P(Texts, QuotePdfSettingsEffects, testing::ValuesIn(kTextCases),
    [](const auto &info) { return std::string(info.param.name); });

const EffectCase kElementCases[] {
    { "CompanyNameOwnTextAndFamily",
        [](QuotePdfSettings &s) {
            // Two calls for one element: the second must keep the text set by the first, and the
            // checks below look for both.
            setStyle(s, "company_name",
                [](PdfElementStyle &e) { e.textOverride = u"Oak & Daughters"_s; });
            setStyle(s, "company_name", [](PdfElementStyle &e) { e.fontFamily = u"courier"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Oak & Daughters"_s);
            // The family changes but the weight does not: the name is still bold, so the bold face
            // of the new family is expected.
            EXPECT_TRUE(r.fonts.contains(u"LiberationMono-Bold"_s)) << r.fonts.toStdString();
        } },
    { "CompanyInfoOwnText",
        [](QuotePdfSettings &s) {
            setStyle(s, "company_info",
                [](PdfElementStyle &e) { e.textOverride = u"Licensed & insured"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Licensed & insured"_s);
            // The element's own text replaces the contact lines in the header, while the footer
            // keeps its copy.
            EXPECT_EQ(count(r.text, kPhone), 1);
        } },
    { "CompanyInfoHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "company_info", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) { EXPECT_EQ(count(r.text, kEmail), 1); } },
    { "QuoteBadgeOwnTextAndSize",
        [](QuotePdfSettings &s) {
            setStyle(s, "quote_badge", [](PdfElementStyle &e) { e.textOverride = u"PROPOSAL"_s; });
            setStyle(s, "quote_badge", [](PdfElementStyle &e) { e.fontSize = 26; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"PROPOSAL"_s);
            // The badge's own size applies instead of the header size.
            EXPECT_TRUE(setsSize(r, 26));
        } },
    // The badge's title is the only text at the header size.
    { "QuoteBadgeRegular",
        [](QuotePdfSettings &s) {
            // An explicit false is not the same as leaving the weight unset: it must override the
            // bold that the title has by default.
            setStyle(s, "quote_badge", [](PdfElementStyle &e) { e.isBold = false; });
        },
        [](const Reading &r, const Reading &before) {
            // The list must equal this one face, so any other text set at 20 in another face would
            // fail the check.
            EXPECT_EQ(facesAt(before, 20), QStringList { u"Roboto-Bold"_s });
            EXPECT_EQ(facesAt(r, 20), QStringList { u"Roboto-Regular"_s });
        } },
    { "BillToColour",
        [](QuotePdfSettings &s) {
            setStyle(s, "bill_to", [](PdfElementStyle &e) { e.fontColor = u"#AA1133"_s; });
        },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0xAA, 0x11, 0x33)));
        } },
    { "BillToHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "bill_to", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) {
            // Hiding the element has the same effect as turning the client information off:
            // caption and name both go.
            expectGone(r, u"Bill To:"_s);
            expectGone(r, u"Maria Souza"_s);
        } },
    { "ProjectInfoItalic",
        [](QuotePdfSettings &s) {
            setStyle(s, "project_info", [](PdfElementStyle &e) { e.isItalic = true; });
        },
        [](const Reading &r, const Reading &before) {
            // A font is listed only when the document uses it, so this face appearing means that a
            // bold text of the block has turned italic.
            EXPECT_FALSE(before.fonts.contains(u"Roboto-BoldItalic"_s));
            EXPECT_TRUE(r.fonts.contains(u"Roboto-BoldItalic"_s)) << r.fonts.toStdString();
        } },
    { "ProjectInfoHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "project_info", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) {
            expectGone(r, u"Oak kitchen"_s);
            expectShown(r, u"Maria Souza"_s);
        } },
    { "TableHeaderSize",
        [](QuotePdfSettings &s) {
            // The case leaves itemsAsTable alone, so the style must also reach the heading text of
            // the layout the shop starts with.
            setStyle(s, "table_header", [](PdfElementStyle &e) { e.fontSize = 17; });
        },
        [](const Reading &r, const Reading &before) {
            EXPECT_TRUE(setsSize(r, 17));
            EXPECT_FALSE(setsSize(before, 17));
        } },
    { "TableItemsColour",
        [](QuotePdfSettings &s) {
            setStyle(s, "table_items", [](PdfElementStyle &e) { e.fontColor = u"#116644"_s; });
        },
        [](const Reading &r, const Reading &) {
            EXPECT_TRUE(setsColour(r, QColor(0x11, 0x66, 0x44)));
        } },
    { "TableItemsHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "table_items", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) {
            expectGone(r, u"Quartz top"_s);
            // Hiding the items takes away their lines but not the totals worked out from them.
            expectShown(r, u"Total:"_s);
        } },
    { "TotalsSerif",
        [](QuotePdfSettings &s) {
            setStyle(s, "totals", [](PdfElementStyle &e) { e.fontFamily = u"times"_s; });
        },
        [](const Reading &r, const Reading &) {
            // Just this block changes family, so the serif face joins the default one and Roboto
            // is not expected to go.
            EXPECT_TRUE(r.fonts.contains(u"LiberationSerif"_s)) << r.fonts.toStdString();
        } },
    { "TotalsHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "totals", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) {
            // The capital T matters: a "Subtotal:" on the page would not be matched by this text.
            expectGone(r, u"Total:"_s);
            expectShown(r, u"Quartz top"_s);
        } },
    { "NotesOwnText",
        [](QuotePdfSettings &s) {
            setStyle(s, "notes",
                [](PdfElementStyle &e) { e.textOverride = u"See the signed drawing."_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"See the signed drawing."_s);
            // The element's text wins over the notes stored with the quote.
            expectGone(r, u"Measured on site by Rita."_s);
        } },
    { "NotesHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "notes", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) { expectGone(r, u"Notes:"_s); } },
    { "ValidUntilOwnText",
        [](QuotePdfSettings &s) {
            setStyle(s, "valid_until",
                [](PdfElementStyle &e) { e.textOverride = u"Prices held 30 days"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Prices held 30 days"_s);
            // The text replaces the whole line, its label included, and not just the date.
            expectGone(r, u"Valid until"_s);
        } },
    { "TermsOwnText",
        [](QuotePdfSettings &s) {
            setStyle(s, "terms", [](PdfElementStyle &e) { e.textOverride = u"Net 30"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Net 30"_s);
            // Here the text comes from the element's style and must win over termsText, which the
            // shop settings fill in.
            expectGone(r, u"Balance due on installation."_s);
        } },
    { "TermsHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "terms", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) { expectGone(r, u"Terms & Conditions"_s); } },
    { "ThankYouOwnText",
        [](QuotePdfSettings &s) {
            // Both the message and the element's own text are set, to show which of them is
            // printed.
            s.thankYouMessage = u"Thanks for choosing Oak!"_s;
            setStyle(s, "thank_you",
                [](PdfElementStyle &e) { e.textOverride = u"See you on install day"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"See you on install day"_s);
            expectGone(r, u"Thanks for choosing Oak!"_s);
        } },
    { "FooterOwnText",
        [](QuotePdfSettings &s) {
            // A footer text is set as well, so the case shows that the element's own text replaces
            // both it and the address line.
            s.footerText = u"Family owned since 1998"_s;
            setStyle(s, "footer",
                [](PdfElementStyle &e) { e.textOverride = u"Oak & Daughters · Austin"_s; });
        },
        [](const Reading &r, const Reading &) {
            expectShown(r, u"Oak & Daughters · Austin"_s);
            expectGone(r, kAddress);
            expectGone(r, u"Family owned since 1998"_s);
        } },
    { "FooterHidden",
        [](QuotePdfSettings &s) {
            setStyle(s, "footer", [](PdfElementStyle &e) { e.visible = false; });
        },
        [](const Reading &r, const Reading &) {
            // The page number and the address both go, as they do when showFooter is off.
            expectGone(r, kOnePage);
            expectGone(r, kAddress);
        } },
};

INSTANTIATE_TEST_SUITE_P(Elements, QuotePdfSettingsEffects, testing::ValuesIn(kElementCases),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotepdfsettingseffectstest
