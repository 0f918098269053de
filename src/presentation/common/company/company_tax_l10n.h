#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

/// The texts about the company's own taxes, in the catalogue's language.
class CompanyTaxL10n {
public:
    /// The display name of a tax system code ("vat", "gst_hst", "gst", "iva", "igv", "br"),
    /// matched exactly; none for any other code, and the caller shows its plain "Tax".
    static std::optional<QString> taxNameOf(
        const AppLocalizations &l10n, const std::optional<QString> &code);
    /// The name of the company's sales tax: its tax system's (`taxKind`), else that of its
    /// `country` (a two-letter code); none for neither, and the caller shows its plain "Tax".
    static std::optional<QString> companyTaxName(const AppLocalizations &l10n,
        const std::optional<QString> &taxKind, const std::optional<QString> &country);
    /// The label of the company's tax id field, as the company's `country` names the id.
    static QString companyTaxId(
        const AppLocalizations &l10n, const std::optional<QString> &country);
    /// The helper text under the company's tax id field: the country's id where it has one.
    static QString companyTaxIdHint(
        const AppLocalizations &l10n, const std::optional<QString> &country);
};

/// The label a document prints before a tax id: `label` trimmed, else the name the company's
/// `country` gives tax ids.
QString documentTaxIdLabel(const AppLocalizations &l10n, const std::optional<QString> &label,
    const std::optional<QString> &country);

/// The tax id line printed on documents: the label, a space and the value, both trimmed, or the
/// value alone without a label; none when there is no value.
std::optional<QString> taxIdLine(
    const std::optional<QString> &label, const std::optional<QString> &value);
