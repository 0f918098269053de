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
    /// The label of the company's tax id field.
    static QString companyTaxId(const AppLocalizations &l10n);
    /// The helper text under the company's tax id field.
    static QString companyTaxIdHint(const AppLocalizations &l10n);
};

/// The label a document prints before a tax id: `label` trimmed, else the catalogue's "Tax ID".
QString documentTaxIdLabel(const AppLocalizations &l10n, const std::optional<QString> &label);

/// The tax id line printed on documents: the label, a space and the value, both trimmed, or the
/// value alone without a label; none when there is no value.
std::optional<QString> taxIdLine(
    const std::optional<QString> &label, const std::optional<QString> &value);
