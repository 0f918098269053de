/*
 * Checks how the choices of a PDF export are made and changed: by copying with some fields
 * replaced, from a document template, by laying a template over earlier choices, and from a quote
 * with the company's settings. Most expectations compare whole values, so a field that changes
 * unasked fails the test as well. chosen() and documentTemplate() supply the starting values, and
 * each call gives a fresh one that a test may alter. The last table pins the one-line summary of a
 * template.
 */
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"

#include "data/models/quotes/document_template.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdfexportchoicestest {

// The common start of the copy cases. The title is set so that clearing it can be told from
// keeping it, and `look` is left out, as no template is involved.
PdfExportChoices chosen()
{
    return { .includeAttachments = true,
        .billToType = u"account"_s,
        .pricingMode = u"detailed"_s,
        .showQuantities = false,
        .showSignature = true,
        .documentTitle = u"Proposal"_s };
}

// `changes` names just the fields to replace; `expected` is the complete result and not the
// difference.
struct ChangeCase {
    const char *name;
    PdfExportChoices::Changes changes;
    PdfExportChoices expected;
};

class PdfExportChoicesChange : public testing::TestWithParam<ChangeCase> { };

// Empty texts leave the first fields as they were; an empty title clears the title, a missing
// one keeps it. Equality covers the title, so a title alone asks the preview to rebuild.
TEST_P(PdfExportChoicesChange, KeepsWhatIsLeftOut)
{
    EXPECT_EQ(chosen().copyWith(GetParam().changes), GetParam().expected);
}

// Each expected value is chosen() with the touched fields altered, made by a lambda called on the
// spot, so it follows when chosen() changes. For a flag, false is a real change and not a missing
// one: "flagsOff" turns both named flags off and leaves `showQuantities` as it was.
INSTANTIATE_TEST_SUITE_P(Cases, PdfExportChoicesChange,
    testing::Values(ChangeCase { "nothing", {}, chosen() },
        ChangeCase {
            "emptyTextsKeep", { .billToType = QString(), .pricingMode = QString() }, chosen() },
        ChangeCase { "pricingMode", { .pricingMode = u"per_area"_s },
            [] {
                PdfExportChoices expected = chosen();
                expected.pricingMode = u"per_area"_s;
                return expected;
            }() },
        ChangeCase { "emptyTitleClears", { .documentTitle = QString() },
            [] {
                PdfExportChoices expected = chosen();
                expected.documentTitle.reset();
                return expected;
            }() },
        ChangeCase { "flagsOff", { .includeAttachments = false, .showSignature = false },
            [] {
                PdfExportChoices expected = chosen();
                expected.includeAttachments = false;
                expected.showSignature = false;
                return expected;
            }() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PdfExportChoices, ATitleAloneMakesChoicesDiffer)
{
    PdfExportChoices untitled = chosen();
    untitled.documentTitle.reset();
    EXPECT_NE(untitled, chosen());
}

// Attachments and the title are fixed, so tests can count on true and "Estimate". The name differs
// from the title, which would show one being used for the other.
DocumentTemplate documentTemplate(const QString &mode, bool quantities, bool signature)
{
    DocumentTemplate result;
    result.name = u"Preset"_s;
    result.settings.defaultPricingMode = mode;
    result.settings.showQuantities = quantities;
    result.settings.showSignature = signature;
    result.settings.includeAttachments = true;
    result.settings.documentTitle = u"Estimate"_s;
    return result;
}

TEST(PdfExportChoices, FromATemplateBillsTheClient)
{
    // The template says nothing of whom to bill, so the client is expected. Its settings are
    // spread over the single fields and also kept whole in `look`.
    const PdfExportChoices choices
        = PdfExportChoices::fromTemplate(documentTemplate(u"per_area"_s, true, false));
    EXPECT_EQ(choices,
        (PdfExportChoices { .includeAttachments = true,
            .billToType = u"client"_s,
            .pricingMode = u"per_area"_s,
            .showQuantities = true,
            .showSignature = false,
            .documentTitle = u"Estimate"_s,
            .look = documentTemplate(u"per_area"_s, true, false).settings }));
}

// The template marked default starts an export with its whole look; without one the company's
// settings start it, with no look of a template.
TEST(PdfExportChoices, TheDefaultTemplateStartsTheExport)
{
    // The default template stands second in the list, so taking simply the first would fail.
    DocumentTemplate plain = documentTemplate(u"per_area"_s, false, false);
    DocumentTemplate chosen = documentTemplate(u"detailed"_s, true, true);
    chosen.isDefault = true;
    // None of the single choices checked here holds a colour, so `look` has to carry it.
    chosen.settings.primaryColor = u"#1F3A5F"_s;
    EXPECT_EQ(defaultDocumentTemplate({ plain, chosen })->settings, chosen.settings);
    // A template that is not marked is not taken as default, even when it is the only one.
    EXPECT_FALSE(defaultDocumentTemplate({ plain }));

    Quote quote;
    quote.showPriceDetails = true;
    QuotePdfSettings company;
    // Differs from the template's "detailed", so the mode expected below shows that the template
    // wins over the company.
    company.defaultPricingMode = u"total_only"_s;
    const PdfExportChoices fromTemplate
        = initialQuoteExportChoices(quote, std::nullopt, company, chosen);
    EXPECT_EQ(fromTemplate.look, chosen.settings);
    EXPECT_EQ(fromTemplate.pricingMode, u"detailed"_s);
    EXPECT_TRUE(fromTemplate.showSignature);
    EXPECT_EQ(fromTemplate.documentTitle, u"Estimate"_s);
    // The quote has a say too: with price details off the mode becomes "total_only", although the
    // template still asks for "detailed".
    quote.showPriceDetails = false;
    EXPECT_EQ(initialQuoteExportChoices(quote, std::nullopt, company, chosen).pricingMode,
        u"total_only"_s);
    // The template argument is left out here, which stands for a company without a default one.
    const PdfExportChoices fromCompany = initialQuoteExportChoices(quote, std::nullopt, company);
    EXPECT_FALSE(fromCompany.look);
}

// A template's look replaces what was chosen before it, but whom the document bills and its
// pictures.
TEST(PdfExportChoices, WithATemplateTakeItsLookAndKeepTheParty)
{
    PdfExportChoices chosen;
    // Not the "client" that fromTemplate() gives, so the test tells laying a template over choices
    // from starting afresh with it.
    chosen.billToType = u"account"_s;
    chosen.includeAttachments = true;
    const PdfExportChoices next = chosen.withTemplate(documentTemplate(u"per_area"_s, false, true));
    EXPECT_EQ(next.billToType, u"account"_s);
    EXPECT_TRUE(next.includeAttachments);
    EXPECT_EQ(next.pricingMode, u"per_area"_s);
    EXPECT_TRUE(next.showSignature);
    EXPECT_EQ(next.look, documentTemplate(u"per_area"_s, false, true).settings);
}

// `mode` is the stored text of the pricing mode; `expected` is the whole summary in English.
struct DescribeCase {
    const char *name;
    const char *mode;
    bool quantities;
    bool signature;
    const char *expected;
};

class DocumentTemplateSummary : public testing::TestWithParam<DescribeCase> { };

TEST_P(DocumentTemplateSummary, NamesModeQuantitiesAndSignature)
{
    const DescribeCase &c = GetParam();
    // The expected text is read as UTF-8 because the dot between its parts is not ASCII.
    EXPECT_EQ(describeDocumentTemplate(AppLocalizations(u"en"_s),
                  documentTemplate(QString::fromLatin1(c.mode), c.quantities, c.signature)),
        QString::fromUtf8(c.expected));
}

// The mode comes first, then quantities, then the signature. A part that is off leaves no
// separator behind, so "total_only" with both flags off is just "Total Only". A mode that is not
// known, such as "grouped", reads as the total per area.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentTemplateSummary,
    testing::Values(
        DescribeCase { "perArea", "per_area", true, false, "Total per Area · Show Quantities" },
        DescribeCase {
            "detailedAll", "detailed", true, true, "Detailed · Show Quantities · Signature Line" },
        DescribeCase { "totalOnlyBare", "total_only", false, false, "Total Only" },
        DescribeCase {
            "unknownModeIsPerArea", "grouped", false, true, "Total per Area · Signature Line" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pdfexportchoicestest
