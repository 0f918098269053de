#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

/// What a company's country calls its numbers, places and taxes, in the catalogue's language.
/// `country` is a two-letter code (`companyCountryCode`); a country without words of its own,
/// or none, gets the neutral ones, never those of the user's language's country.
namespace countrylabels {

/// The country's own name of tax ids: "NIF", "CNPJ / CPF", "RFC", "EIN / Tax ID"; none for a
/// country without one.
std::optional<QString> ownTaxId(
    const AppLocalizations &l10n, const std::optional<QString> &country);
/// The country's own name of tax ids, else "Tax ID".
QString taxId(const AppLocalizations &l10n, const std::optional<QString> &country);
/// "CEP" in Brazil, "ZIP Code" in the United States, else "Postal Code".
QString postalCode(const AppLocalizations &l10n, const std::optional<QString> &country);
/// "State", "District" (Portugal), "Province", else "Region".
QString state(const AppLocalizations &l10n, const std::optional<QString> &country);
/// A few of the country's two-letter states ("SP, RJ, MG"); none where it has no such codes.
std::optional<QString> stateExamples(const std::optional<QString> &country);
/// The tax system the country's sales tax belongs to ("vat", "gst_hst", "igv"), as the
/// company's `tax_kind` names one; none where it is a plain tax (Brazil, the United States).
std::optional<QString> taxSystem(const std::optional<QString> &country);
/// The hint of a tax rate's name: "e.g., IVA 23%", "ex.: ICMS 18%".
QString taxRateNameHint(const AppLocalizations &l10n, const std::optional<QString> &country);
/// The helper under a tax rate's name: 'A label for this tax, e.g. "IVA"'.
QString taxNameHelper(const AppLocalizations &l10n, const std::optional<QString> &country);
/// The helper under a tax rate's state: with the country's state codes where it has them.
QString taxRateStateHelper(const AppLocalizations &l10n, const std::optional<QString> &country);
/// Whether the country's shops are paid by PIX (Brazil).
bool paysByPix(const std::optional<QString> &country);
/// The hint of a payment method's name, PIX among the examples only where shops take it.
QString paymentMethodNameHint(const AppLocalizations &l10n, const std::optional<QString> &country);
/// The helper under a payment's method, PIX among the ways only where shops take it.
QString paymentMethodHelper(const AppLocalizations &l10n, const std::optional<QString> &country);

} // namespace countrylabels
