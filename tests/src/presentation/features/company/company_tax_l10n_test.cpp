/*
 * Checks which tax names, tax id labels and tax id lines come out for a language, a tax code and a
 * company's country. Three tables feed parameterized tests, and one plain test settles which
 * source wins when a company's own data and its country disagree. The functions are called
 * directly, with an AppLocalizations built from a language code, so no window, session or server
 * takes part.
 */
#include "presentation/common/company/company_tax_l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/country_labels.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companytaxl10ntest {

struct TaxNameCase {
    const char *name;
    const char *language;
    std::optional<QString> code;
    // Empty when the code must not be recognised, so that the caller gets no name instead of a
    // guess.
    std::optional<QString> expected;
};

class TaxNameOf : public testing::TestWithParam<TaxNameCase> { };

TEST_P(TaxNameOf, NamesKnownCodesExactly)
{
    const TaxNameCase &c = GetParam();
    EXPECT_EQ(CompanyTaxL10n::taxNameOf(AppLocalizations(QString::fromUtf8(c.language)), c.code),
        c.expected);
}

// Codes are matched as they stand: "vat" gives VAT in English and IVA in Portuguese, while "VAT"
// and " vat" give nothing. The "fr" row shows a language without texts here reading the English
// ones.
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

// The company's tax id and tax are named as its country names them, whatever the language the
// user works in; a country without names of its own gets the neutral ones, never those of the
// language's country.
struct CountryTaxCase {
    const char *name;
    const char *language;
    std::optional<QString> country;
    QString taxId;
    std::optional<QString> taxName;
};

class CountryTaxTexts : public testing::TestWithParam<CountryTaxCase> { };

TEST_P(CountryTaxTexts, FollowTheCompanysCountry)
{
    const CountryTaxCase &c = GetParam();
    const AppLocalizations l10n(QString::fromUtf8(c.language));
    EXPECT_EQ(CompanyTaxL10n::companyTaxId(l10n, c.country), c.taxId);
    // Without a tax code of the company's own, the country alone decides the name.
    EXPECT_EQ(CompanyTaxL10n::companyTaxName(l10n, std::nullopt, c.country), c.taxName);
    // With no custom label, the document's label has to agree with the id name checked above.
    EXPECT_EQ(documentTaxIdLabel(l10n, std::nullopt, c.country), c.taxId);
    // The hint names the country's own id where it has one.
    EXPECT_TRUE(CompanyTaxL10n::companyTaxIdHint(l10n, c.country)
                    .contains(c.taxId == texts::taxIdNeutral(l10n) ? u"VAT number"_s : c.taxId));
}

// Portugal keeps NIF in both languages, but its tax reads IVA in Portuguese and VAT in English.
// Denmark has no names here, so a Portuguese user reads the neutral "Identificação fiscal" and not
// Portugal's NIF.
INSTANTIATE_TEST_SUITE_P(Countries, CountryTaxTexts,
    testing::Values(CountryTaxCase { "portugalInPortuguese", "pt", u"PT"_s, u"NIF"_s, u"IVA"_s },
        CountryTaxCase { "portugalInEnglish", "en", u"PT"_s, u"NIF"_s, u"VAT"_s },
        CountryTaxCase { "brazil", "pt", u"BR"_s, u"CNPJ / CPF"_s, std::nullopt },
        CountryTaxCase { "mexicoInSpanish", "es", u"MX"_s, u"RFC"_s, u"IVA"_s },
        CountryTaxCase { "unitedStates", "en", u"US"_s, u"EIN / Tax ID"_s, std::nullopt },
        CountryTaxCase { "spain", "es", u"ES"_s, u"NIF / CIF"_s, u"IVA"_s },
        CountryTaxCase {
            "otherCountryInPortuguese", "pt", u"DK"_s, u"Identificação fiscal"_s, std::nullopt },
        CountryTaxCase {
            "noCountryInSpanish", "es", std::nullopt, u"Identificación fiscal"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyTaxName, IsTheCompanysOwnTaxSystemBeforeItsCountrys)
{
    // The code "br" outranks the country PT, which by itself gives IVA in Portuguese.
    EXPECT_EQ(
        CompanyTaxL10n::companyTaxName(AppLocalizations(u"pt"_s), u"br"_s, u"PT"_s), u"Impostos"_s);
    // A label the company gave its tax ids is printed as it stands.
    EXPECT_EQ(documentTaxIdLabel(AppLocalizations(u"pt"_s), u" NIPC "_s, u"PT"_s), u"NIPC"_s);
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

// The value decides whether there is a line at all: a missing or blank one gives nullopt even
// beside a label. A blank label merely drops out and leaves no leading space, so "   " with "123"
// gives "123".
INSTANTIATE_TEST_SUITE_P(Lines, TaxIdLine,
    testing::Values(TaxIdLineCase { "labelAndValue", u" CNPJ "_s, u" 12.345/0001-99 "_s,
                        u"CNPJ 12.345/0001-99"_s },
        TaxIdLineCase { "noLabel", std::nullopt, u" 123 "_s, u"123"_s },
        TaxIdLineCase { "labelOfSpaces", u"   "_s, u"123"_s, u"123"_s },
        TaxIdLineCase { "valueOfSpaces", u"VAT"_s, u"   "_s, std::nullopt },
        TaxIdLineCase { "noValue", u"VAT"_s, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companytaxl10ntest
