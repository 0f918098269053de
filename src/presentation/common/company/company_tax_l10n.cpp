/*
 * Finds the words for a company's tax and tax id. What the company itself states, its tax kind or
 * its label, comes before what its country gives. A tax name that neither source yields is
 * answered with nullopt, while the labels and the hint fall back on more general wording.
 */
#include "presentation/common/company/company_tax_l10n.h"

#include "data/labels/country_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/country_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The views own no text; they may only point at strings that last for the whole run, as the
// literals below do.
struct TrilingualText {
    QStringView english;
    QStringView portuguese;
    QStringView spanish;
};

struct TaxSystemName {
    QStringView code;
    TrilingualText name;
};

// Codes are compared as spelled here, lower case included. The array takes its size from the rows,
// so a new system needs only its row.
constexpr std::array kTaxSystemNames {
    TaxSystemName { u"vat", { u"VAT", u"IVA", u"IVA" } },
    TaxSystemName { u"gst_hst", { u"GST/HST", u"GST/HST", u"GST/HST" } },
    TaxSystemName { u"gst", { u"GST", u"GST", u"GST" } },
    TaxSystemName { u"iva", { u"IVA", u"IVA", u"IVA" } },
    TaxSystemName { u"igv", { u"IGV", u"IGV", u"IGV" } },
    TaxSystemName { u"br", { u"Taxes", u"Impostos", u"Impuestos" } },
};

QString inLanguage(const AppLocalizations &l10n, const TrilingualText &text)
{
    // English leaves the switch for the last return, which also gives a result for a value that no
    // case names.
    switch (l10n.catalogueLanguage()) {
    case catalogue::Language::Portuguese:
        return text.portuguese.toString();
    case catalogue::Language::Spanish:
        return text.spanish.toString();
    case catalogue::Language::English:
        break;
    }
    return text.english.toString();
}

} // namespace

std::optional<QString> CompanyTaxL10n::taxNameOf(
    const AppLocalizations &l10n, const std::optional<QString> &code)
{
    if (!code)
        return std::nullopt;
    for (const TaxSystemName &system : kTaxSystemNames) {
        if (system.code == *code)
            return inLanguage(l10n, system.name);
    }
    return std::nullopt;
}

std::optional<QString> CompanyTaxL10n::companyTaxName(const AppLocalizations &l10n,
    const std::optional<QString> &taxKind, const std::optional<QString> &country)
{
    // A known kind wins: "gst_hst" gives "GST/HST" whatever the country. A missing or unknown
    // kind, such as "GST" in capitals, falls through to the country's system.
    if (auto own = taxNameOf(l10n, taxKind))
        return own;
    return taxNameOf(l10n, countrylabels::taxSystem(country));
}

QString CompanyTaxL10n::companyTaxId(
    const AppLocalizations &l10n, const std::optional<QString> &country)
{
    return countrylabels::taxId(l10n, country);
}

QString CompanyTaxL10n::companyTaxIdHint(
    const AppLocalizations &l10n, const std::optional<QString> &country)
{
    // A country with its own name for the id gets that name in the sentence; otherwise the hint
    // lists examples from several countries.
    if (const std::optional<QString> own = countrylabels::ownTaxId(l10n, country))
        return texts::companyTaxIdPrinted(l10n, *own);
    return inLanguage(l10n,
        { u"VAT number, ABN, RFC, CNPJ... Printed on quotes, invoices and "
          u"manufacturer orders.",
            u"CNPJ, VAT number, RFC... Sai nos orçamentos, faturas e pedidos ao "
            u"fabricante.",
            u"RFC, NIT, RUT, CUIT, VAT number... Sale en cotizaciones, facturas y "
            u"pedidos al fabricante." });
}

QString documentTaxIdLabel(const AppLocalizations &l10n, const std::optional<QString> &label,
    const std::optional<QString> &country)
{
    // Trimmed before the test, so a label of spaces alone counts as missing.
    const QString own = label.value_or(QString()).trimmed();
    return own.isEmpty() ? countrylabels::taxId(l10n, country) : own;
}

std::optional<QString> taxIdLine(
    const std::optional<QString> &label, const std::optional<QString> &value)
{
    // The value decides first: a label alone makes no line. " NIT " with "123 " gives "NIT 123",
    // and a blank label gives "123".
    const QString trimmedValue = value.value_or(QString()).trimmed();
    if (trimmedValue.isEmpty())
        return std::nullopt;
    const QString trimmedLabel = label.value_or(QString()).trimmed();
    if (trimmedLabel.isEmpty())
        return trimmedValue;
    return trimmedLabel + u' ' + trimmedValue;
}
