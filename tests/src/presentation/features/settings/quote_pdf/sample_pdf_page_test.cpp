/*
 * Shows the sample quote page with a made-up shop's settings and checks its texts, their looks,
 * its blocks, its logo box, its proportions and its clicks. Settings pass through withStyle and
 * shopInputs into the page's inputs; the fixture's show hands them over, sizes the page to its
 * content and waits for the layouts. Tests then look widgets up by their exact text or by their
 * element key, and do so again after each further show. Tables of cases drive the checks that
 * repeat for many elements, while colour texts, font families and the page's language are tested
 * without the fixture.
 */
#include "presentation/common/company/document_starter_templates.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"
#include "presentation/features/settings/quote_pdf/sample/sample_element_styles.h"
#include "presentation/features/settings/quote_pdf/sample/sample_pdf_page.h"
#include "presentation/features/settings/quote_pdf/sample/sample_text.h"
#include "presentation/features/settings/quote_pdf/sample/selectable_block.h"

#include "l10n/localization_scope.h"
#include "support/wait.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace samplepdfpagetest {

// A shop's settings as the backend keeps them: its own colours, a longer terms text, a footer
// line and a thank-you message.
QuotePdfSettings shopSettings()
{
    QuotePdfSettings settings;
    // The three colours differ from each other, so a text's colour tells which of the settings it
    // follows.
    settings.primaryColor = u"#1F4E79"_s;
    settings.accentColor = u"#2E7D32"_s;
    settings.textColor = u"#263238"_s;
    settings.termsText = u"50% deposit to order, balance due on installation."_s;
    settings.thankYouMessage = u"Thank you for choosing Oakridge Cabinetry!"_s;
    settings.footerText = u"Licensed and insured, CSLB #1048823"_s;
    return settings;
}

// Takes the settings by value, so a test can go on changing its own copy and show it again. The
// two-letter currency symbol appears in the expected amounts, such as "R$350.00".
SamplePageInputs shopInputs(QuotePdfSettings settings = shopSettings())
{
    SamplePageInputs inputs;
    inputs.settings = std::move(settings);
    inputs.companyName = u"Oakridge Cabinetry"_s;
    inputs.companyAddress = u"88 Mill Rd, Eugene, OR, 97402"_s;
    inputs.companyPhone = u"+15415550188"_s;
    inputs.companyEmail = u"office@oakridge.example"_s;
    inputs.currencySymbol = u"R$"_s;
    return inputs;
}

// Replaces the whole map of element styles: the given element is the one styled, and styles the
// settings held before are dropped. The caller's settings stay as they were.
QuotePdfSettings withStyle(QuotePdfSettings settings, const QString &key, PdfElementStyle style)
{
    settings.elementStyles = TextKeyMap<PdfElementStyle>({ { key, std::move(style) } });
    return settings;
}

// Holds one page for each test, which show may fill several times. A later show must therefore
// also clear away what the earlier inputs had put there.
class SamplePage : public testing::Test {
protected:
    void show(const SamplePageInputs &inputs, int width = 520)
    {
        page.showInputs(inputs);
        // The inputs come first because the height depends on the content. The page is a window of
        // its own here, with no layout around it that would ask for the height, so it is set by
        // hand.
        page.resize(width, page.heightForWidth(width));
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        testsupport::settleLayouts();
    }

    // Compares the full text, leading spaces included, and returns the first match or null. Hidden
    // widgets would be found as well, so null means that no such text exists on the page, not
    // merely that it is out of sight.
    [[nodiscard]] SampleText *text(const QString &shown) const
    {
        for (SampleText *text : page.findChildren<SampleText *>()) {
            if (text->text() == shown)
                return text;
        }
        return nullptr;
    }

    // Texts that occur twice are listed twice, which the test of blank texts counts on.
    [[nodiscard]] QStringList texts() const
    {
        QStringList shown;
        for (const SampleText *text : page.findChildren<SampleText *>())
            shown << text->text();
        return shown;
    }

    // The key "totals" is looked up as "sampleElement_totals". The result is null when the page
    // has no block for the element, which several tests use as the sign that it is left out.
    [[nodiscard]] SelectableBlock *block(const QString &key) const
    {
        return page.findChild<SelectableBlock *>(u"sampleElement_"_s + key);
    }

    SamplePdfPage page;
};

// ---- colour texts and families ----

struct ColorCase {
    const char *text;
    // Alpha stands in the highest byte: 0x80586F7D is a half transparent colour.
    QRgb argb;
};

class SampleColors : public testing::TestWithParam<ColorCase> { };

TEST_P(SampleColors, AColourTextReadsAsItsArgbOrGrey)
{
    // rgba keeps the alpha, which rgb would replace by full opacity; the cases with eight digits
    // and with three need it.
    EXPECT_EQ(samplePageColor(QString::fromLatin1(GetParam().text)).rgba(), GetParam().argb)
        << GetParam().text;
}

// Six digits, with or without the hash sign, give an opaque colour and eight carry their own
// alpha. "#FFF" is not widened to white: it reads as the number 0x00000FFF, whose alpha is 0.
// Texts that are no hexadecimal number, and empty ones, give the opaque grey 0xFF9E9E9E.
INSTANTIATE_TEST_SUITE_P(Texts, SampleColors,
    testing::Values(ColorCase { "#586F7D", 0xFF586F7D }, ColorCase { "586F7D", 0xFF586F7D },
        ColorCase { "#80586F7D", 0x80586F7D }, ColorCase { "#FFF", 0x00000FFF },
        ColorCase { "#GGHHII", 0xFF9E9E9E }, ColorCase { "navy", 0xFF9E9E9E },
        ColorCase { "", 0xFF9E9E9E }, ColorCase { "#", 0xFF9E9E9E }));

// The page draws each family in the face the PDF prints it in.
TEST(SampleFontFamily, TheThreeStoredFamiliesInAnyCaseAndHelveticaForTheRest)
{
    // The case of the letters does not matter here, unlike in the settings' family dropdown, which
    // shows no choice for "Times". An unknown or empty family falls back to the face of Helvetica.
    const std::pair<QString, QString> cases[] { { u"helvetica"_s, u"Roboto"_s },
        { u"times"_s, u"Liberation Serif"_s }, { u"TIMES"_s, u"Liberation Serif"_s },
        { u"Courier"_s, u"Liberation Mono"_s }, { u"arial"_s, u"Roboto"_s },
        { QString(), u"Roboto"_s } };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(onScreenFontFamily(stored), shown) << stored.toStdString();
}

// ---- what each element's style changes ----

// Which of a text's five properties its element's style reaches; the others stay as drawn
// without a style.
enum Reach : unsigned {
    // Each property has its own bit, so a case can combine them: all five make 31, and kAll &
    // ~kWeight is 23, everything but the weight.
    kFamily = 1,
    kSize = 2,
    kColor = 4,
    kWeight = 8,
    kSlant = 16,
    kAll = 31,
};

// The element that gets the style, one text to watch and the properties of that text which must
// follow. An element has several rows where its texts follow the style differently.
struct StyleCase {
    const char *key;
    const char *text;
    unsigned reach;
};

// GoogleTest finds this by the argument's type and names the case in its messages, instead of
// printing the bytes of the struct.
void PrintTo(const StyleCase &c, std::ostream *out)
{
    *out << c.key << " / " << c.text;
}

// The fixture already is a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ElementStyleReach : public SamplePage, public testing::WithParamInterface<StyleCase> { };

// Takes the look without a style as the base, then shows the page with a full style and compares
// property by property: a reached one must have the style's value, an unreached one the base's.
TEST_P(ElementStyleReach, AnElementsStyleChangesOnlyWhatItsTextFollows)
{
    const StyleCase &c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    const QString shown = QString::fromUtf8(c.text);
    show(shopInputs());
    ASSERT_NE(text(shown), nullptr) << texts().join(u" | "_s).toStdString();
    // A copy, taken before the page is filled again, so it does not depend on the text widget that
    // is there now.
    const SampleTextLook plain = text(shown)->look();

    // Two styles that set every property, with opposite weight and slant, so that each reached
    // property differs from the unstyled look under one of them.
    for (const bool on : { true, false }) {
        show(shopInputs(withStyle(shopSettings(), key,
            { .fontFamily = u"courier"_s,
                .fontSize = 30.0,
                .fontColor = u"#C62828"_s,
                .isBold = on,
                .isItalic = on })));
        ASSERT_NE(text(shown), nullptr);
        // The text is looked up afresh, since show has filled the page anew.
        const SampleTextLook look = text(shown)->look();
        EXPECT_EQ(look.family, c.reach & kFamily ? u"Liberation Mono"_s : plain.family);
        // The page draws at half the stored size, so 30 is expected as 15.
        EXPECT_DOUBLE_EQ(look.size, c.reach & kSize ? 15 : plain.size);
        EXPECT_EQ(look.color, c.reach & kColor ? QColor(0xC6, 0x28, 0x28) : plain.color);
        EXPECT_EQ(
            look.weight, c.reach & kWeight ? (on ? QFont::Bold : QFont::Normal) : plain.weight);
        EXPECT_EQ(look.italic, c.reach & kSlant ? on : plain.italic);
    }
}

// "1 / 2" has family, size and colour, a mask of 7: under the style it turns to Liberation Mono,
// 15 and red but keeps its weight and slant. "  Installation" follows the colour alone. Keys
// recur, so the index in front keeps the test names unique.
INSTANTIATE_TEST_SUITE_P(Keys, ElementStyleReach,
    testing::Values(StyleCase { "company_name", "Oakridge Cabinetry", kAll },
        StyleCase { "company_info", "office@oakridge.example", kAll },
        StyleCase { "quote_badge", "QUOTE", kAll },
        StyleCase { "quote_badge", "# Q-2026-00005", kAll },
        StyleCase { "quote_badge", "Feb 20, 2026", kAll & ~kWeight },
        StyleCase { "quote_badge", "PO Number: PO-2026-001", kAll & ~kWeight },
        StyleCase { "bill_to", "Bill To:", kAll }, StyleCase { "bill_to", "Emily Carter", kAll },
        StyleCase { "bill_to", "123 Main St, City", kAll & ~kWeight },
        StyleCase { "project_info", "Project", kAll },
        StyleCase { "project_info", "Kitchen Cabinets", kAll },
        StyleCase { "project_info", "456 Oak Ave, Springfield", kFamily },
        StyleCase { "project_info", "Job Site Address", kFamily },
        StyleCase { "table_header", "Professional document", kAll },
        StyleCase { "table_header", "Unit Price", kAll },
        StyleCase { "table_items", "Area 1", kAll },
        StyleCase { "table_items", "  Installation", kColor },
        StyleCase { "table_items", "R$350.00", kColor }, StyleCase { "totals", "Total:", kAll },
        StyleCase { "totals", "R$1,806.00", kAll },
        StyleCase { "totals", "Subtotal:", kAll & ~kWeight }, StyleCase { "notes", "Notes", kAll },
        StyleCase { "notes", "Sample notes for this quote...", kAll & ~kWeight },
        StyleCase { "valid_until", "Valid Until: Mar 22, 2026", kAll },
        StyleCase { "terms", "Terms & Conditions", kAll },
        StyleCase {
            "terms", "50% deposit to order, balance due on installation.", kAll & ~kWeight },
        StyleCase { "thank_you", "Thank you for choosing Oakridge Cabinetry!", kAll },
        StyleCase { "footer", "Licensed and insured, CSLB #1048823", kAll & ~kWeight },
        StyleCase { "footer", "88 Mill Rd, Eugene, OR, 97402", kAll & ~kWeight },
        StyleCase { "footer", "1 / 2", kFamily | kSize | kColor },
        // The pictures follow no style: the drawing's heading stays as it is.
        StyleCase { "drawing", "Include Drawing", 0 },
        StyleCase { "logo", "Oakridge Cabinetry", 0 }),
    [](const auto &info) { return std::to_string(info.index) + "_" + info.param.key; });

// Stored sizes are halved: the header's 24 gives 12 for "QUOTE", the body's 12 gives 6 for "Bill
// To:" and the footer's 7 gives 3.5 for the footer line. The title follows the primary colour, the
// heading the accent colour and plain lines the text colour, while the valid-until line has an
// orange that is none of the three.
TEST_F(SamplePage, TextsWithoutAStyleTakeTheDocumentsLook)
{
    QuotePdfSettings settings = shopSettings();
    settings.fontFamily = u"Times"_s;
    settings.bodyFontSize = 12;
    settings.headerFontSize = 24;
    settings.footerFontSize = 7;
    show(shopInputs(settings));
    const struct {
        QString text;
        SampleTextLook look;
    } cases[] {
        { u"QUOTE"_s, { u"Liberation Serif"_s, 12, QColor(0x1F, 0x4E, 0x79), QFont::Bold, false } },
        { u"Bill To:"_s,
            { u"Liberation Serif"_s, 6, QColor(0x2E, 0x7D, 0x32), QFont::Bold, false } },
        { u"Emily Carter"_s,
            { u"Liberation Serif"_s, 5.5, QColor(0x26, 0x32, 0x38), QFont::Bold, false } },
        { u"Sample notes for this quote..."_s,
            { u"Liberation Serif"_s, 6, QColor(0x26, 0x32, 0x38), QFont::Normal, true } },
        { u"Valid Until: Mar 22, 2026"_s,
            { u"Liberation Serif"_s, 6, QColor(0xFF, 0x6F, 0x00), QFont::Bold, false } },
        { u"Licensed and insured, CSLB #1048823"_s,
            { u"Liberation Serif"_s, 3.5, QColor(0x26, 0x32, 0x38), QFont::Normal, true } },
        { u"1 / 2"_s,
            { u"Liberation Serif"_s, 3.75, QColor(0x26, 0x32, 0x38), QFont::Normal, false } },
        { u"  Installation"_s,
            { u"Liberation Serif"_s, 5, QColor(0x26, 0x32, 0x38), QFont::Normal, false } },
    };
    for (const auto &c : cases) {
        ASSERT_NE(text(c.text), nullptr) << c.text.toStdString();
        // Compares family, size, colour, weight and slant at once.
        EXPECT_EQ(text(c.text)->look(), c.look) << c.text.toStdString();
    }
}

// Without a style the lines of this block differ in size, as the heading and the name do in the
// test above. A size set on the element levels them: 24 is drawn as 12 on all five.
TEST_F(SamplePage, AnElementsFontSizeGivesAllItsTextsTheSameSize)
{
    show(shopInputs(withStyle(shopSettings(), u"bill_to"_s, { .fontSize = 24.0 })));
    for (const QString &line : { u"Bill To:"_s, u"Emily Carter"_s, u"123 Main St, City"_s,
             u"emily.carter@example.com"_s, u"+1 555-0123"_s })
        EXPECT_DOUBLE_EQ(text(line)->look().size, 12) << line.toStdString();
    // The project heading lies inside the same box but belongs to another element, so the bill-to
    // size must not reach it.
    EXPECT_DOUBLE_EQ(text(u"Project"_s)->look().size, 5);
}

// ---- visibility ----

struct VisibilityCase {
    // The element that is switched off, a text to look for and whether that text is still there
    // afterwards.
    const char *key;
    const char *text;
    bool shownWhenHidden;
};

void PrintTo(const VisibilityCase &c, std::ostream *out)
{
    *out << c.key << " / " << c.text;
}

class ElementVisibility : public SamplePage, public testing::WithParamInterface<VisibilityCase> { };

// The text must be gone from the page altogether, since the lookup would also find a widget that
// is merely hidden.
TEST_P(ElementVisibility, HidingAnElementRemovesItsBlockWhereThePageHonoursIt)
{
    const VisibilityCase &c = GetParam();
    show(shopInputs(withStyle(shopSettings(), QString::fromLatin1(c.key), { .visible = false })));
    EXPECT_EQ(text(QString::fromUtf8(c.text)) != nullptr, c.shownWhenHidden);
}

// Rows that end in true are of two kinds: elements the page shows in spite of the switch, such as
// company_name, quote_badge and table_header, and neighbours that must stay, such as "Total:" when
// the item rows are hidden.
INSTANTIATE_TEST_SUITE_P(Keys, ElementVisibility,
    testing::Values(VisibilityCase { "company_info", "office@oakridge.example", false },
        VisibilityCase { "bill_to", "Bill To:", false },
        // The project column lies inside the bill-to box.
        VisibilityCase { "bill_to", "Kitchen Cabinets", false },
        VisibilityCase { "project_info", "Kitchen Cabinets", false },
        VisibilityCase { "project_info", "Bill To:", true },
        VisibilityCase { "table_items", "Area 1", false },
        VisibilityCase { "table_items", "Total:", true },
        VisibilityCase { "totals", "Total:", false }, VisibilityCase { "notes", "Notes", false },
        VisibilityCase { "valid_until", "Valid Until: Mar 22, 2026", false },
        VisibilityCase { "terms", "Terms & Conditions", false },
        VisibilityCase { "thank_you", "Thank you for choosing Oakridge Cabinetry!", false },
        VisibilityCase { "footer", "1 / 2", false },
        VisibilityCase { "footer", "Licensed and insured, CSLB #1048823", false },
        VisibilityCase { "company_name", "Oakridge Cabinetry", true },
        VisibilityCase { "quote_badge", "QUOTE", true },
        VisibilityCase { "drawing", "Include Drawing", true },
        VisibilityCase { "table_header", "Professional document", true },
        VisibilityCase { "logo", "Oakridge Cabinetry", true }),
    [](const auto &info) { return std::to_string(info.index) + "_" + info.param.key; });

// ---- custom texts ----

struct OverrideCase {
    const char *key;
    // Empty for an element that has no text to replace; the custom text must then not appear at
    // all.
    const char *replaced;
    // A text of the same element that must survive the replacement, or empty when there is none to
    // check.
    const char *kept;
};

void PrintTo(const OverrideCase &c, std::ostream *out)
{
    *out << c.key;
}

class ElementTextOverride : public SamplePage, public testing::WithParamInterface<OverrideCase> { };

TEST_P(ElementTextOverride, ACustomTextReplacesTheElementsStandardText)
{
    const OverrideCase &c = GetParam();
    // The key makes the text unlike anything else on the page, so finding it proves that the
    // override was used.
    const QString custom = u"Custom line for "_s + QString::fromLatin1(c.key);
    show(shopInputs(
        withStyle(shopSettings(), QString::fromLatin1(c.key), { .textOverride = custom })));
    // For "notes" the custom line must appear, the sample notes must vanish and the heading
    // "Notes" must stay. For "bill_to" this is false, so the custom line must be absent while
    // "Bill To:" is still there.
    const bool replaces = *c.replaced != '\0';
    EXPECT_EQ(text(custom) != nullptr, replaces);
    if (replaces)
        EXPECT_EQ(text(QString::fromUtf8(c.replaced)), nullptr);
    if (*c.kept != '\0')
        EXPECT_NE(text(QString::fromUtf8(c.kept)), nullptr);
}

// Footer has two rows because one custom text displaces two different lines; the page number
// beside them is kept.
INSTANTIATE_TEST_SUITE_P(Keys, ElementTextOverride,
    testing::Values(OverrideCase { "company_info", "office@oakridge.example", "" },
        OverrideCase { "quote_badge", "QUOTE", "# Q-2026-00005" },
        OverrideCase { "notes", "Sample notes for this quote...", "Notes" },
        OverrideCase { "valid_until", "Valid Until: Mar 22, 2026", "" },
        OverrideCase {
            "terms", "50% deposit to order, balance due on installation.", "Terms & Conditions" },
        OverrideCase { "thank_you", "Thank you for choosing Oakridge Cabinetry!", "" },
        // The footer's custom text takes the company lines' place and the footer line's too.
        OverrideCase { "footer", "88 Mill Rd, Eugene, OR, 97402", "1 / 2" },
        OverrideCase { "footer", "Licensed and insured, CSLB #1048823", "" },
        OverrideCase { "bill_to", "", "Bill To:" }, OverrideCase { "totals", "", "Total:" }),
    [](const auto &info) { return std::to_string(info.index) + "_" + info.param.key; });

// A template's document title heads the page, as it heads the document: the receipt preset
// previews a receipt, not a quote.
TEST_F(SamplePage, TheDocumentTitleHeadsThePage)
{
    QuotePdfSettings settings = shopSettings();
    settings.documentTitle = u"PAYMENT RECEIPT"_s;
    // A second title competes here, so the test also shows that the document title wins over the
    // header title, and over the standard "QUOTE".
    settings.headerTitle = u"Kitchen Proposal"_s;
    show(shopInputs(settings));
    EXPECT_NE(text(u"PAYMENT RECEIPT"_s), nullptr);
    EXPECT_EQ(text(u"Kitchen Proposal"_s), nullptr);
    EXPECT_EQ(text(u"QUOTE"_s), nullptr);
}

// The starters preview what they print: the receipt is the quote paid in full with its payment,
// without the drawing and the quantities it leaves out; the standard quote has both and no
// payment.
TEST_F(SamplePage, EachStarterPreviewsItsOwnDocument)
{
    // The language is fixed to English because the starters are found by their English names
    // below.
    const AppLocalizations l10n(u"en"_s);
    const QList<DocumentTemplate> starters
        = documentStarterTemplates(l10n, DocumentTemplateType::Quote, shopSettings());
    struct Case {
        QString name;
        bool receipt;
    };
    // Both starters go through the same page in turn, so a drawing or a quantity column left over
    // from the first would fail the second.
    for (const Case &each :
        { Case { u"Standard Quote"_s, false }, Case { u"Payment Receipt"_s, true } }) {
        SCOPED_TRACE(each.name.toStdString());
        // Searched by name, so the order of the starters does not matter. The check below comes
        // before the iterator is used.
        const auto starter = std::ranges::find(starters, each.name, &DocumentTemplate::name);
        ASSERT_NE(starter, starters.end());
        show(shopInputs(starter->settings));
        // Presence is compared with the flag, so each line checks both ways: the text is there for
        // the receipt and missing for the quote. The last two expectations are turned round for
        // what the receipt leaves out.
        EXPECT_EQ(text(u"PAYMENT RECEIPT"_s) != nullptr, each.receipt);
        EXPECT_EQ(text(u"Payment History"_s) != nullptr, each.receipt);
        EXPECT_EQ(text(u"PAID IN FULL"_s) != nullptr, each.receipt);
        EXPECT_EQ(text(u"Paid:"_s) != nullptr, each.receipt);
        EXPECT_EQ(text(u"Qty"_s) != nullptr, !each.receipt);
        EXPECT_EQ(block(u"drawing"_s) != nullptr, !each.receipt);
    }
}

TEST_F(SamplePage, TheCompanyNamesCustomTextDoesNotReachTheContactBlock)
{
    // The name stands in the header and in the contact block; the custom text belongs to the
    // first, so both spellings must be found on the page.
    show(shopInputs(
        withStyle(shopSettings(), u"company_name"_s, { .textOverride = u"Oakridge"_s })));
    EXPECT_NE(text(u"Oakridge"_s), nullptr);
    // The contact block repeats the company's own name.
    EXPECT_NE(text(u"Oakridge Cabinetry"_s), nullptr);
}

// Three sources compete for the contact block: the element's custom text comes first, then the
// header address text, then the company's own details.
TEST_F(SamplePage, TheHeaderAddressTextReplacesTheContactBlockUnlessACustomTextWins)
{
    QuotePdfSettings settings = shopSettings();
    // Spaces at both ends are trimmed, while the line break inside is kept as part of one text.
    settings.headerAddressText = u"  88 Mill Rd\nEugene, OR  "_s;
    show(shopInputs(settings));
    EXPECT_NE(text(u"88 Mill Rd\nEugene, OR"_s), nullptr);
    EXPECT_EQ(text(u"office@oakridge.example"_s), nullptr);

    // A text of spaces counts as none, so the company's details come back.
    settings.headerAddressText = u"   "_s;
    show(shopInputs(settings));
    EXPECT_NE(text(u"office@oakridge.example"_s), nullptr);

    settings.headerAddressText = u"88 Mill Rd\nEugene, OR"_s;
    show(shopInputs(withStyle(settings, u"company_info"_s, { .textOverride = u"Call us"_s })));
    EXPECT_NE(text(u"Call us"_s), nullptr);
    EXPECT_EQ(text(u"88 Mill Rd\nEugene, OR"_s), nullptr);
}

TEST_F(SamplePage, TermsAreShortenedPastSixtyCharacters)
{
    // The pattern has 8 characters, so eight of them make 64, cut to 60. The last one kept is a
    // space, and it stays in front of the dots in the shortened text.
    const QString sixty = QString(u"Net 30. "_s).repeated(8).left(60);
    QuotePdfSettings settings = shopSettings();
    settings.termsText = sixty;
    show(shopInputs(settings));
    EXPECT_NE(text(sixty), nullptr);
    // One character past the limit: of the 61 the first 60 are kept and the dots are added after
    // them, so the shown text has 63.
    settings.termsText = sixty + u"!"_s;
    show(shopInputs(settings));
    EXPECT_NE(text(sixty + u"..."_s), nullptr);
}

// The custom texts are set on two elements whose own text is empty. An override replaces a text
// that is shown; it does not bring back a block that the empty setting has removed.
TEST_F(SamplePage, EmptyTextsHideTheirBlocksWhateverTheirCustomText)
{
    QuotePdfSettings settings = shopSettings();
    settings.termsText = QString();
    settings.thankYouMessage = QString();
    settings.footerText = u"   "_s;
    settings.headerCustomText = u"   "_s;
    settings.elementStyles
        = TextKeyMap<PdfElementStyle>({ { u"terms"_s, { .textOverride = u"Deposit first"_s } },
            { u"thank_you"_s, { .textOverride = u"Cheers"_s } } });
    show(shopInputs(settings));
    EXPECT_EQ(text(u"Terms & Conditions"_s), nullptr);
    EXPECT_EQ(text(u"Deposit first"_s), nullptr);
    EXPECT_EQ(text(u"Cheers"_s), nullptr);
    // A header custom text of spaces still has its box; a footer line of spaces has none.
    EXPECT_EQ(std::ranges::count(texts(), u"   "_s), 1);
}

TEST_F(SamplePage, AmountsCarryTheUsersCurrencySymbol)
{
    show(shopInputs());
    // Written as the page's language writes money, here English.
    for (const QString &amount : { u"R$800.00"_s, u"R$1,720.00"_s, u"R$86.00"_s, u"R$1,806.00"_s })
        EXPECT_NE(text(amount), nullptr) << amount.toStdString();
}

// Name, phone and address are optional inputs. Each unset one falls back to its own sample value,
// so the page has no gap where a detail is missing.
TEST_F(SamplePage, MissingCompanyDetailsShowTheSampleValues)
{
    SamplePageInputs inputs = shopInputs();
    inputs.companyName.reset();
    inputs.companyPhone.reset();
    inputs.companyAddress.reset();
    show(inputs);
    EXPECT_NE(text(u"Company Name"_s), nullptr);
    EXPECT_NE(text(u"(555) 123-4567"_s), nullptr);
    EXPECT_NE(text(u"123 Street, City, ST 00000"_s), nullptr);
}

// ---- the logo ----

struct LogoCase {
    // What the form has of the logo, and the object name of the widget the logo box must contain
    // for it.
    const char *name;
    bool loading;
    // A null array means that the input stays unset, which differs from bytes that are there but
    // hold no picture.
    QByteArray bytes;
    const char *url;
    const char *shown;
};

// Prints the name alone, as the picture's bytes would say nothing in a message.
void PrintTo(const LogoCase &c, std::ostream *out)
{
    *out << c.name;
}

// Encodes a small one-coloured picture in memory, so the cases need no image file.
QByteArray pngBytes()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(QColor(0x1F, 0x4E, 0x79));
    QByteArray bytes;
    // The buffer writes straight into the array it points to, which is why that array can be
    // returned without asking the buffer for its data.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class SampleLogo : public SamplePage, public testing::WithParamInterface<LogoCase> { };

TEST_P(SampleLogo, TheLogoBoxShowsWhatTheFormHasOfTheLogo)
{
    const LogoCase &c = GetParam();
    SamplePageInputs inputs = shopInputs();
    inputs.settings.logoWidth = 120;
    inputs.settings.logoHeight = 60;
    inputs.isLoadingLogo = c.loading;
    // The inputs are filled in only where the case has something, so "None" leaves both the bytes
    // and the address unset.
    if (!c.bytes.isNull())
        inputs.logoBytes = c.bytes;
    if (*c.url != '\0')
        inputs.logoUrl = QString::fromLatin1(c.url);
    show(inputs);
    QWidget *logo = block(u"logo"_s);
    ASSERT_NE(logo, nullptr);
    QWidget *shown = logo->findChild<QWidget *>(QString::fromLatin1(c.shown));
    ASSERT_NE(shown, nullptr) << c.shown;
    // The stored 120 by 60 is drawn at half size, like the fonts. Loader, picture and placeholder
    // must all have this size, so the header does not shift when one takes the place of another.
    EXPECT_EQ(shown->size(), QSize(60, 30));
    // None of these is fetched from an address.
    EXPECT_EQ(logo->findChild<TvNetworkImage *>(), nullptr);
}

// "Loading" has good bytes too and still expects the loader, so loading goes before the picture.
// Bytes that cannot be read as a picture lead to the placeholder, the same as having none.
INSTANTIATE_TEST_SUITE_P(Sources, SampleLogo,
    testing::Values(LogoCase { "Loading", true, pngBytes(), "", "sampleLogoLoader" },
        LogoCase { "Bytes", false, pngBytes(), "", "sampleLogoPicture" },
        LogoCase { "BytesThatAreNoPicture", false, QByteArray("not a picture"), "",
            "sampleLogoPlaceholder" },
        LogoCase { "None", false, QByteArray(), "", "sampleLogoPlaceholder" },
        // Only a web address is fetched.
        LogoCase {
            "LocalFile", false, QByteArray(), "file:///etc/hostname", "sampleLogoPlaceholder" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SamplePage, WithoutTheLogoSwitchThereIsNoLogoBox)
{
    QuotePdfSettings settings = shopSettings();
    // The block itself is gone, not just its content, so no placeholder is left in the header.
    settings.showLogo = false;
    show(shopInputs(settings));
    EXPECT_EQ(block(u"logo"_s), nullptr);
}

// ---- the page frame ----

TEST_F(SamplePage, ThePageTakesItsFormatsProportionsAndGrowsWithItsContent)
{
    // The ratio is width by height. A format other than letter, here "legal", gets the proportions
    // of A4.
    EXPECT_DOUBLE_EQ(SamplePdfPage::aspectRatio(u"letter"_s), 8.5 / 11);
    EXPECT_DOUBLE_EQ(SamplePdfPage::aspectRatio(u"a4"_s), 210.0 / 297);
    EXPECT_DOUBLE_EQ(SamplePdfPage::aspectRatio(u"legal"_s), 210.0 / 297);

    QuotePdfSettings letter = shopSettings();
    letter.pageFormat = u"letter"_s;
    show(shopInputs(letter));
    // 520 * 11 / 8.5 is 672.94 and is rounded up to 673.
    EXPECT_EQ(page.heightForWidth(520), 673);
    show(shopInputs());
    // Without a format set the page is A4: 520 * 297 / 210 is 735.43, rounded up to 736.
    EXPECT_EQ(page.heightForWidth(520), 736);
    // The totals stand at the bottom of the table area, well below the item rows.
    EXPECT_GT(block(u"totals"_s)->y()
            - (block(u"table_items"_s)->y() + block(u"table_items"_s)->height()),
        40);

    // Sixty sentences at size 28 need more room than one page has, so the content decides the
    // height instead of the format.
    QuotePdfSettings tall = shopSettings();
    tall.headerCustomTextFontSize = 28;
    tall.headerCustomText
        = QString(u"Every cabinet is built to order in our own shop. "_s).repeated(60);
    show(shopInputs(tall));
    EXPECT_GT(page.heightForWidth(520), 900);
    // The fixture sized the page by the same method, so equality shows that the page accepts that
    // height and that the answer has not changed since.
    EXPECT_EQ(page.height(), page.heightForWidth(520));
    // Then the totals follow the item rows directly.
    EXPECT_LT(block(u"totals"_s)->y()
            - (block(u"table_items"_s)->y() + block(u"table_items"_s)->height()),
        2);
}

// With the logo on the right the header's order from the left is badge, company name, logo. In the
// centred layout without a logo the company name stands to the left of the badge.
TEST_F(SamplePage, LogoPositionsArrangeTheHeader)
{
    QuotePdfSettings settings = shopSettings();
    settings.logoPosition = u"right"_s;
    show(shopInputs(settings));
    // The blocks need not share a parent, so their positions are brought into the page's
    // coordinates before they are compared.
    EXPECT_LT(block(u"quote_badge"_s)->mapTo(&page, QPoint()).x(),
        block(u"company_name"_s)->mapTo(&page, QPoint()).x());
    EXPECT_GT(block(u"logo"_s)->mapTo(&page, QPoint()).x(),
        block(u"company_name"_s)->mapTo(&page, QPoint()).x());

    settings.logoPosition = u"center"_s;
    settings.showLogo = false;
    show(shopInputs(settings));
    EXPECT_EQ(block(u"logo"_s), nullptr);
    EXPECT_LT(block(u"company_name"_s)->mapTo(&page, QPoint()).x(),
        block(u"quote_badge"_s)->mapTo(&page, QPoint()).x());
}

// ---- language ----

// The page's labels are the document's, in the page's language, and the salesperson's and
// the manager's lines print in the chosen family like the rest.
TEST(SamplePageLanguage, TheLabelsAreInThePagesLanguageAndTheTeamLinesInTheChosenFamily)
{
    QWidget window;
    // The scope is tied to the window before the page is put into it, so the page is filled in
    // Portuguese from the start.
    LocalizationScope language { &window, QLocale(QLocale::Portuguese, QLocale::Brazil) };
    auto *layout = new QVBoxLayout(&window);
    auto *page = new SamplePdfPage;
    layout->addWidget(page);
    window.resize(560, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QuotePdfSettings settings = shopSettings();
    settings.fontFamily = u"times"_s;
    // Shown once the page is part of the window, as its language comes from there.
    page->showInputs(shopInputs(settings));
    QStringList shown;
    // One entry is added for each team line found, so the final comparison checks their number as
    // well as their family: a missing line or a wrong face both change the text.
    QString teamFamilies;
    for (const SampleText *text : page->findChildren<SampleText *>()) {
        shown << text->text();
        // Matched by the start, because the person's name follows the label in the same text.
        if (text->text().startsWith(u"Vendedor:"_s)
            || text->text().startsWith(u"Responsável/Gerente do Projeto:"_s))
            teamFamilies += text->look().family + u'|';
    }
    for (const QString &label : { u"Cobrar de:"_s, u"Descrição"_s, u"Qtd"_s, u"Preço Unit."_s,
             u"Termos e Condições"_s, u"Projeto"_s, u"Subtotal:"_s, u"Imposto:"_s,
             u"Vendedor: Emily Carter"_s, u"Nº da Ordem de Compra: PO-2026-001"_s })
        EXPECT_TRUE(shown.contains(label))
            << label.toStdString() << " in " << shown.join(u" | "_s).toStdString();
    // The English labels must be gone, not just joined by the Portuguese ones. "Subtotal:" is left
    // out of this list because it is the same word in both languages.
    for (const QString &english : { u"Bill To:"_s, u"Description"_s, u"Qty"_s, u"Unit Price"_s,
             u"Terms & Conditions"_s, u"Project"_s, u"Tax:"_s })
        EXPECT_FALSE(shown.contains(english)) << english.toStdString();
    EXPECT_EQ(teamFamilies, u"Liberation Serif|Liberation Serif|"_s);
}

// ---- taps and selection ----

TEST_F(SamplePage, AClickHandsTheInnermostBlocksKeyAndTheSelectedBlockIsFramed)
{
    QStringList tapped;
    SamplePageInputs inputs = shopInputs();
    inputs.onElementTap = [&tapped](const QString &key) { tapped << key; };
    show(inputs);
    // The project column lies inside the bill-to box, so these two clicks tell the inner block
    // from the outer one.
    for (const QString &key : { u"totals"_s, u"project_info"_s, u"bill_to"_s, u"footer"_s }) {
        SelectableBlock *target = block(key);
        ASSERT_NE(target, nullptr) << key.toStdString();
        // The block's lower right corner: empty space of the bill-to box is its own.
        QTest::mouseClick(
            target, Qt::LeftButton, {}, QPoint(target->width() - 3, target->height() - 3));
    }
    // Each tap is handed on once its click's event is over.
    EXPECT_TRUE(testsupport::waitUntil([&tapped] { return tapped.size() == 4; }));
    // The exact list shows that a click on the project column is not reported by the box around it
    // as well, which would add a second "bill_to".
    EXPECT_EQ(tapped, (QStringList { u"totals"_s, u"project_info"_s, u"bill_to"_s, u"footer"_s }));

    // Takes a picture of the page and reads the pixel in the middle of the block's upper edge. The
    // position is multiplied by the pixel ratio because the picture is measured in device pixels.
    // The frame is told by its blue, which must exceed the red by more than 40.
    const auto framed = [this](const QString &key) {
        SelectableBlock *target = block(key);
        const QImage picture = page.grab().toImage();
        const QColor edge = picture.pixelColor(
            target->mapTo(&page, QPoint(target->width() / 2, 0)) * picture.devicePixelRatio());
        return edge.blue() > edge.red() + 40;
    };
    inputs.selectedElement = u"project_info"_s;
    show(inputs);
    // The frame fades in.
    EXPECT_TRUE(testsupport::waitUntil([&] { return framed(u"project_info"_s); }));
    // The box around the selected block must stay without a frame, and so must a block elsewhere
    // on the page.
    EXPECT_FALSE(framed(u"bill_to"_s));
    EXPECT_FALSE(framed(u"totals"_s));

    // A hidden element frames nothing.
    inputs.settings = withStyle(shopSettings(), u"notes"_s, { .visible = false });
    // The selected key now names an element that is switched off, so the selection must not pass
    // to another block or stay on the one framed before.
    inputs.selectedElement = u"notes"_s;
    show(inputs);
    for (SelectableBlock *any : page.findChildren<SelectableBlock *>())
        EXPECT_FALSE(any->isSelected()) << any->key().toStdString();
}

} // namespace samplepdfpagetest
