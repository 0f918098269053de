#include "presentation/common/company/company_tax_l10n.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companytaxl10ntest {

struct TaxNameCase {
    const char *name;
    const char *language;
    std::optional<QString> code;
    std::optional<QString> expected;
};

class TaxNameOf : public testing::TestWithParam<TaxNameCase> { };

TEST_P(TaxNameOf, NamesKnownCodesExactly)
{
    const TaxNameCase &c = GetParam();
    EXPECT_EQ(CompanyTaxL10n::taxNameOf(AppLocalizations(QString::fromUtf8(c.language)), c.code),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, TaxNameOf,
    testing::Values(TaxNameCase { "vatEnglish", "en", u"vat"_s, u"VAT"_s },
        TaxNameCase { "vatPortuguese", "pt", u"vat"_s, u"IVA"_s },
        TaxNameCase { "gstHstSpanish", "es", u"gst_hst"_s, u"GST/HST"_s },
        TaxNameCase { "brazilEnglish", "en", u"br"_s, u"Taxes"_s },
        TaxNameCase { "brazilPortuguese", "pt", u"br"_s, u"Impostos"_s },
        TaxNameCase { "brazilSpanish", "es", u"br"_s, u"Impuestos"_s },
        TaxNameCase { "otherLanguageReadsEnglish", "fr", u"br"_s, u"Taxes"_s },
        TaxNameCase { "upperCaseUnknown", "en", u"VAT"_s, std::nullopt },
        TaxNameCase { "blanksUnknown", "en", u" vat"_s, std::nullopt },
        TaxNameCase { "otherCode", "en", u"sales"_s, std::nullopt },
        TaxNameCase { "noCode", "en", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyTaxIdTexts, FollowTheLanguage)
{
    EXPECT_EQ(CompanyTaxL10n::companyTaxId(AppLocalizations(u"pt"_s)), u"Identificação fiscal"_s);
    EXPECT_EQ(CompanyTaxL10n::companyTaxId(AppLocalizations(u"es"_s)), u"Identificación fiscal"_s);
    EXPECT_TRUE(
        CompanyTaxL10n::companyTaxIdHint(AppLocalizations(u"en"_s)).startsWith(u"VAT number"));
}

struct TaxIdLineCase {
    const char *name;
    std::optional<QString> label;
    std::optional<QString> value;
    std::optional<QString> expected;
};

class TaxIdLine : public testing::TestWithParam<TaxIdLineCase> { };

TEST_P(TaxIdLine, JoinsTrimmedLabelAndValue)
{
    const TaxIdLineCase &c = GetParam();
    EXPECT_EQ(taxIdLine(c.label, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, TaxIdLine,
    testing::Values(TaxIdLineCase { "labelAndValue", u" CNPJ "_s, u" 12.345/0001-99 "_s,
                        u"CNPJ 12.345/0001-99"_s },
        TaxIdLineCase { "noLabel", std::nullopt, u" 123 "_s, u"123"_s },
        TaxIdLineCase { "labelOfSpaces", u"   "_s, u"123"_s, u"123"_s },
        TaxIdLineCase { "valueOfSpaces", u"VAT"_s, u"   "_s, std::nullopt },
        TaxIdLineCase { "noValue", u"VAT"_s, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companytaxl10ntest
