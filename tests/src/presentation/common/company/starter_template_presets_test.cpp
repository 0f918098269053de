/*
 * Checks the starter templates offered for quotes and invoices: their order, their settings, their
 * language and how they take over a company's look. lookOf flattens the distinguishing settings of
 * a starter into one line, so a whole list can be compared with a table of strings. The later
 * tests address starters by position, so they depend on the order that the list test fixes.
 */
#include "presentation/common/company/document_starter_templates.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace documentstartertemplatestest {

/// What sets a starter apart, as one line: pricing, drawing, cabinet layout, quantities,
/// signature, dimensions, title and group.
QString lookOf(const DocumentTemplate &starter)
{
    const QuotePdfSettings &s = starter.settings;
    const auto flag = [](bool on) { return on ? u"1"_s : u"0"_s; };
    // The flags follow the order drawing, cabinet layout, quantities, signature, dimensions. So
    // per_area|1|0|0|1|0 is a drawing and a signature with the other three off; a starter without
    // a title shows a dash.
    return QStringList { starter.name, s.defaultPricingMode, flag(s.defaultShowDrawing),
        flag(s.defaultShowCabinetLayout), flag(s.showQuantities), flag(s.showSignature),
        flag(s.showDimensions), s.documentTitle.value_or(u"-"_s), s.presetGroup }
        .join(u'|');
}

struct ListCase {
    const char *name;
    DocumentTemplateType type;
    QStringList looks;
};

class StarterLists : public testing::TestWithParam<ListCase> { };

TEST_P(StarterLists, HoldTheStartersInOrderWithTheirLooks)
{
    // The names and titles in the expected looks are localized texts, so they hold for English
    // only.
    const AppLocalizations l10n(u"en"_s);
    QStringList looks;
    // The checks in the loop cover what lookOf leaves out; the order and the number of starters
    // are compared once, after it.
    for (const DocumentTemplate &starter : documentStarterTemplates(l10n, GetParam().type)) {
        looks.append(lookOf(starter));
        EXPECT_TRUE(starter.id.isEmpty()) << "a starter is not stored yet";
        EXPECT_FALSE(starter.isDefault);
        EXPECT_EQ(starter.docType, documentTemplateTypeText(GetParam().type));
    }
    EXPECT_EQ(looks, GetParam().looks);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarterLists,
    testing::Values(ListCase { "quote", DocumentTemplateType::Quote,
                        { u"Standard Quote|per_area|1|0|1|1|0|-|quote"_s,
                            u"Without Quantities|per_area|1|0|0|1|0|-|quote"_s,
                            u"Customer Agreement|per_area|1|0|0|1|0|CUSTOMER AGREEMENT|agreement"_s,
                            u"Payment Receipt|total_only|0|0|0|0|0|PAYMENT RECEIPT|agreement"_s,
                            u"Internal (Detailed)|detailed|1|1|1|0|1|-|internal"_s } },
        ListCase { "invoice", DocumentTemplateType::Invoice,
            { u"Standard|detailed|1|1|1|0|1|-|quote"_s,
                u"Payment Receipt|total_only|0|1|0|0|1|PAYMENT RECEIPT|agreement"_s,
                u"No Unit Prices|total_only|1|1|1|0|1|-|quote"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StarterTemplates, StandardAndWithoutQuantitiesDifferOnlyInTheQuantities)
{
    const QList<DocumentTemplate> quote
        = documentStarterTemplates(AppLocalizations(u"en"_s), DocumentTemplateType::Quote);
    QuotePdfSettings withoutQuantities = quote.at(1).settings;
    // Turning the one flag back on in a copy must make it equal to the standard starter, so a
    // difference in another compared setting fails the test.
    withoutQuantities.showQuantities = true;
    EXPECT_EQ(withoutQuantities, quote.at(0).settings);
    EXPECT_EQ(quote.at(0).settings.primaryColor, u"#586F7D"_s) << "the shared base look";
    EXPECT_EQ(quote.at(0).settings.pageFormat, u"a4"_s);
}

// Each starter is the company's own look with the starter's pricing, blocks and title: its
// colours, logo and texts come along; its stored times do not.
TEST(StarterTemplates, StartFromTheCompanysLook)
{
    QuotePdfSettings company;
    company.primaryColor = u"#1F3A5F"_s;
    company.pdfLogoUrl = u"http://127.0.0.1:8787/api/v1/storage/files/logo.png"_s;
    company.termsText = u"Balance due on installation."_s;
    // A time is set here so that the check for its absence below has something to lose.
    company.updatedAt = DateTime::parse(u"2027-01-03T10:00:00Z"_s);
    for (const DocumentTemplateType type :
        { DocumentTemplateType::Quote, DocumentTemplateType::Invoice }) {
        for (const DocumentTemplate &starter :
            documentStarterTemplates(AppLocalizations(u"en"_s), type, company)) {
            // Adds the starter's name to a failure, which otherwise would not tell which pass of
            // the loop it came from.
            SCOPED_TRACE(starter.name.toStdString());
            EXPECT_EQ(starter.settings.primaryColor, u"#1F3A5F"_s);
            EXPECT_EQ(starter.settings.pdfLogoUrl, company.pdfLogoUrl);
            EXPECT_EQ(starter.settings.termsText, company.termsText);
            EXPECT_FALSE(starter.settings.updatedAt);
        }
    }
    const QList<DocumentTemplate> quote
        = documentStarterTemplates(AppLocalizations(u"en"_s), DocumentTemplateType::Quote, company);
    // The company gives no title or pricing of its own here; the receipt at position 3 must still
    // bring both, so the company's settings do not replace what defines the starter.
    EXPECT_EQ(quote.at(3).settings.documentTitle, u"PAYMENT RECEIPT"_s);
    EXPECT_EQ(quote.at(3).settings.defaultPricingMode, u"total_only"_s);
}

TEST(StarterTemplates, NamesAndTitlesFollowTheLanguageAndGroupsTheirLabel)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    const QList<DocumentTemplate> quote
        = documentStarterTemplates(portuguese, DocumentTemplateType::Quote);
    EXPECT_EQ(quote.at(0).name, u"Orçamento Padrão"_s);
    EXPECT_EQ(quote.at(3).settings.documentTitle, u"RECIBO DE PAGAMENTO"_s);
    const AppLocalizations english(u"en"_s);
    // The group alone decides the label: invoice starters in the quote group, such as Standard,
    // are also headed as quote documents.
    for (const DocumentTemplate &invoice :
        documentStarterTemplates(english, DocumentTemplateType::Invoice))
        if (invoice.settings.presetGroup == u"quote"_s)
            EXPECT_EQ(documentPresetGroupLabel(english, invoice.settings.presetGroup),
                u"Quote documents"_s);
    // A group the function does not know falls back to the label of the quote group.
    EXPECT_EQ(documentPresetGroupLabel(english, u"other"_s), u"Quote documents"_s);
    EXPECT_EQ(documentPresetIcon(u"internal"_s), u"business_center"_s);
}

} // namespace documentstartertemplatestest
