/*
 * Chooses the wording for tax IDs, postal codes, regions, tax rates and payment methods by country
 * code. Tax systems and rate examples come from one table, while the other texts come from
 * comparisons inside their own functions, so adding a country can mean changes in several places.
 * An absent or unlisted country gets neutral wording, or no value where the function returns an
 * optional.
 */
#include "data/labels/country_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/country_labels.h"
#include "l10n/texts/invoices_payments_plans.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

bool is(const std::optional<QString> &country, QStringView code)
{
    // An absent country matches no code. The comparison is case-sensitive, so "br" is not taken
    // for Brazil.
    return country && *country == code;
}

// The views own no text. They point at string literals, which live as long as the program, and
// this lets the table be constexpr; a view of a temporary QString would dangle.
struct CountryTax {
    QStringView country;
    QStringView system; // empty: a plain tax
    QStringView rateExample; // a rate's name as the country's shops write it
    QStringView nameExamples;
};

// The tax systems of the countries whose sales tax has a name of its own, and how their shops
// name their rates. Brazil's taxes and the United States' sales tax stay "Tax" on the documents.
constexpr std::array kCountryTaxes {
    CountryTax { u"BR", {}, u"ICMS 18%", u"\"ICMS\", \"ISS\"" },
    CountryTax { u"US", {}, u"MA Sales Tax", u"\"MA Sales Tax\"" },
    CountryTax { u"PT", u"vat", u"IVA 23%", u"\"IVA\"" },
    CountryTax { u"ES", u"vat", u"IVA 21%", u"\"IVA\", \"IGIC\"" },
    CountryTax { u"MX", u"vat", u"IVA 16%", u"\"IVA\", \"IEPS\"" },
    CountryTax { u"AR", u"vat", u"IVA 21%", u"\"IVA\"" },
    CountryTax { u"CL", u"vat", u"IVA 19%", u"\"IVA\"" },
    CountryTax { u"CO", u"vat", u"IVA 19%", u"\"IVA\"" },
    CountryTax { u"UY", u"vat", u"IVA 22%", u"\"IVA\"" },
    CountryTax { u"IT", u"vat", u"IVA 22%", u"\"IVA\"" },
    CountryTax { u"FR", u"vat", u"TVA 20%", u"\"TVA\"" },
    CountryTax { u"DE", u"vat", u"MwSt 19%", u"\"MwSt\"" },
    CountryTax { u"GB", u"vat", u"VAT 20%", u"\"VAT\"" },
    CountryTax { u"IE", u"vat", u"VAT 23%", u"\"VAT\"" },
    CountryTax { u"PE", u"igv", u"IGV 18%", u"\"IGV\"" },
    CountryTax { u"CA", u"gst_hst", u"HST 13%", u"\"GST\", \"HST\", \"PST\"" },
    CountryTax { u"AU", u"gst", u"GST 10%", u"\"GST\"" },
    CountryTax { u"NZ", u"gst", u"GST 15%", u"\"GST\"" },
};

// Any other country's examples.
constexpr CountryTax kOtherCountryTax { {}, {}, u"VAT 20%", u"\"VAT\", \"GST\"" };

const CountryTax &countryTax(const std::optional<QString> &country)
{
    // The first matching row wins, so a second row for the same country would have no effect. The
    // reference returned is to a constant of static lifetime and stays valid after the call.
    for (const CountryTax &tax : kCountryTaxes) {
        if (is(country, tax.country))
            return tax;
    }
    return kOtherCountryTax;
}

} // namespace

namespace countrylabels {

// Gives nothing for a country without an ID name of its own, so a caller can tell that case from a
// named one; taxId fills the gap with the neutral text.
std::optional<QString> ownTaxId(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    if (is(country, u"BR"))
        return texts::taxIdBrazil(l10n);
    if (is(country, u"PT"))
        return texts::taxIdPortugal(l10n);
    if (is(country, u"ES"))
        return texts::taxIdSpain(l10n);
    if (is(country, u"MX"))
        return texts::taxIdMexico(l10n);
    if (is(country, u"US"))
        return texts::taxIdUnitedStates(l10n);
    return std::nullopt;
}

QString taxId(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    return ownTaxId(l10n, country).value_or(texts::taxIdNeutral(l10n));
}

QString postalCode(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    if (is(country, u"BR"))
        return texts::postalCodeBrazil(l10n);
    if (is(country, u"US"))
        return texts::postalCodeUnitedStates(l10n);
    return texts::postalCodeNeutral(l10n);
}

QString state(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    // This list is separate from the tax table: Italy has a tax row but no region word here, so it
    // gets the neutral one.
    if (is(country, u"BR") || is(country, u"US") || is(country, u"MX") || is(country, u"AU"))
        return texts::stateOfCountry(l10n);
    if (is(country, u"PT"))
        return texts::districtOfPortugal(l10n);
    if (is(country, u"ES") || is(country, u"CA") || is(country, u"AR"))
        return texts::provinceOfCountry(l10n);
    return texts::stateNeutral(l10n);
}

// The examples are fixed region codes and do not pass through the catalogue, so they look the same
// in each language.
std::optional<QString> stateExamples(const std::optional<QString> &country)
{
    if (is(country, u"BR"))
        return u"SP, RJ, MG"_s;
    if (is(country, u"US"))
        return u"MA, CT, RI"_s;
    if (is(country, u"CA"))
        return u"ON, QC, BC"_s;
    return std::nullopt;
}

std::optional<QString> taxSystem(const std::optional<QString> &country)
{
    const QStringView system = countryTax(country).system;
    // Brazil and the United States have rows with an empty system, so they give nothing, just like
    // an unlisted country. Portugal gives "vat" and Peru "igv", copied out of the table into a
    // QString.
    return system.isEmpty() ? std::nullopt : std::optional(system.toString());
}

QString taxRateNameHint(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    // Canada's hint is built around "HST 13%"; a country without a row gets "VAT 20%" from the
    // fallback entry.
    return texts::taxRateNameExample(l10n, countryTax(country).rateExample.toString());
}

QString taxNameHelper(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    return texts::taxNameHelperWithExamples(l10n, countryTax(country).nameExamples.toString());
}

QString taxRateStateHelper(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    // Follows stateExamples and not the region word from state(): Mexico has a state label but no
    // examples, so it gets the general region text.
    if (const std::optional<QString> examples = stateExamples(country))
        return texts::taxRateStateHelperWithExamples(l10n, *examples);
    return texts::taxRateRegionHelper(l10n);
}

bool paysByPix(const std::optional<QString> &country)
{
    // Both payment method texts below depend on this test, so a country added here switches its
    // hint and its helper together, and the hint it gets is the one worded for Brazil.
    return is(country, u"BR");
}

QString paymentMethodNameHint(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    return paysByPix(country) ? texts::paymentMethodNameHintBrazil(l10n)
                              : texts::paymentMethodNameHintNeutral(l10n);
}

QString paymentMethodHelper(const AppLocalizations &l10n, const std::optional<QString> &country)
{
    return paysByPix(country) ? texts::paymentMethodHelper(l10n)
                              : texts::paymentMethodHelperNeutral(l10n);
}

} // namespace countrylabels
