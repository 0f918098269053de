/*
 * Checks that address terms, tax examples and payment hints are chosen by the company's country,
 * while the words around them come from the catalogue's language. Each row pairs a language with a
 * country, often one that does not match it, and runs through every helper in countrylabels that
 * the test body calls.
 */
#include "data/labels/country_labels.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace countrylabelstest {

// What a shop's forms call its places and suggest for its taxes and payments follows its
// country, never its user's language: a Lisbon shop working in Brazilian Portuguese has no CEP,
// no state codes of Brazil, no ICMS and no PIX.
struct CountryFormCase {
    const char *name;
    const char *language;
    // Empty for a company with no country on record, which must give neutral wording and no Pix.
    std::optional<QString> country;
    QString postalCode;
    QString state;
    QString stateHelperHolds; // a piece the tax rate's state helper shows
    QString rateHint;
    bool pix;
};

class CountryFormLabels : public testing::TestWithParam<CountryFormCase> { };

TEST_P(CountryFormLabels, FollowTheCompanysCountry)
{
    const CountryFormCase &c = GetParam();
    const AppLocalizations l10n(QString::fromUtf8(c.language));
    EXPECT_EQ(countrylabels::postalCode(l10n, c.country), c.postalCode);
    EXPECT_EQ(countrylabels::state(l10n, c.country), c.state);
    const QString stateHelper = countrylabels::taxRateStateHelper(l10n, c.country);
    EXPECT_TRUE(stateHelper.contains(c.stateHelperHolds)) << stateHelper.toStdString();
    // Checked in both directions: Brazil's state codes must appear for BR and must be absent
    // elsewhere. An empty country compares unequal to BR, so it falls on the absent side.
    EXPECT_EQ(stateHelper.contains(u"SP, RJ, MG"_s), c.country == u"BR"_s);
    EXPECT_EQ(countrylabels::taxRateNameHint(l10n, c.country), c.rateHint);
    EXPECT_EQ(
        countrylabels::taxNameHelper(l10n, c.country).contains(u"ICMS"_s), c.country == u"BR"_s);
    EXPECT_EQ(countrylabels::paysByPix(c.country), c.pix);
    EXPECT_EQ(countrylabels::paymentMethodNameHint(l10n, c.country).contains(u"PIX"_s), c.pix);
    // The helper text names PIX only when the company is Brazilian and the catalogue is
    // Portuguese. The row saoPauloInEnglish pays by Pix and has it in the name hint, yet its
    // helper text leaves it out.
    EXPECT_EQ(countrylabels::paymentMethodHelper(l10n, c.country).contains(u"PIX"_s),
        c.pix && QString::fromUtf8(c.language) == u"pt"_s);
}

// Rows sharing a language separate the two influences: Spanish gives Estado and IVA 16% for MX but
// Provincia and IVA 21% for ES. Rows sharing a country do the reverse: BR keeps CEP in both
// languages while Estado becomes State.
INSTANTIATE_TEST_SUITE_P(Countries, CountryFormLabels,
    testing::Values(CountryFormCase { "lisbonInPortuguese", "pt", u"PT"_s, u"Código Postal"_s,
                        u"Distrito"_s, u"região"_s, u"ex.: IVA 23%"_s, false },
        CountryFormCase { "saoPaulo", "pt", u"BR"_s, u"CEP"_s, u"Estado"_s, u"(SP, RJ, MG)"_s,
            u"ex.: ICMS 18%"_s, true },
        CountryFormCase { "saoPauloInEnglish", "en", u"BR"_s, u"CEP"_s, u"State"_s,
            u"(SP, RJ, MG)"_s, u"e.g., ICMS 18%"_s, true },
        CountryFormCase { "guadalajara", "es", u"MX"_s, u"Código Postal"_s, u"Estado"_s,
            u"región"_s, u"ej.: IVA 16%"_s, false },
        CountryFormCase { "bostonInPortuguese", "pt", u"US"_s, u"ZIP Code"_s, u"Estado"_s,
            u"(MA, CT, RI)"_s, u"ex.: MA Sales Tax"_s, false },
        CountryFormCase { "madrid", "es", u"ES"_s, u"Código Postal"_s, u"Provincia"_s, u"región"_s,
            u"ej.: IVA 21%"_s, false },
        CountryFormCase { "noCountryInPortuguese", "pt", std::nullopt, u"Código Postal"_s,
            u"Região"_s, u"região"_s, u"ex.: VAT 20%"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace countrylabelstest
