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
    const AppLocalizations l10n(u"en"_s);
    QStringList looks;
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
    withoutQuantities.showQuantities = true;
    EXPECT_EQ(withoutQuantities, quote.at(0).settings);
    EXPECT_EQ(quote.at(0).settings.primaryColor, u"#586F7D"_s) << "the shared base look";
    EXPECT_EQ(quote.at(0).settings.pageFormat, u"a4"_s);
}

TEST(StarterTemplates, NamesAndTitlesFollowTheLanguageAndGroupsTheirLabel)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    const QList<DocumentTemplate> quote
        = documentStarterTemplates(portuguese, DocumentTemplateType::Quote);
    EXPECT_EQ(quote.at(0).name, u"Orçamento Padrão"_s);
    EXPECT_EQ(quote.at(3).settings.documentTitle, u"RECIBO DE PAGAMENTO"_s);
    const AppLocalizations english(u"en"_s);
    for (const DocumentTemplate &invoice :
        documentStarterTemplates(english, DocumentTemplateType::Invoice))
        if (invoice.settings.presetGroup == u"quote"_s)
            EXPECT_EQ(documentPresetGroupLabel(english, invoice.settings.presetGroup),
                u"Quote documents"_s);
    EXPECT_EQ(documentPresetGroupLabel(english, u"other"_s), u"Quote documents"_s);
    EXPECT_EQ(documentPresetIcon(u"internal"_s), u"business_center"_s);
}

} // namespace documentstartertemplatestest
