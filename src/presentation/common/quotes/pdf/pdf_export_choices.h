#pragma once

#include "data/models/quotes/document_template.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// How one quote or invoice document is exported: its pricing mode ("detailed", "per_area" or
/// "total_only"), quantities, signature line, title override, the project's pictures as extra
/// pages, whom it bills ("client" or "account"), and the look of the template chosen.
struct PdfExportChoices {
    bool includeAttachments = false;
    QString billToType = QStringLiteral("client");
    QString pricingMode = QStringLiteral("total_only");
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<QString> documentTitle;
    /// The chosen template's whole settings, which the document is made with; none: the
    /// company's.
    std::optional<QuotePdfSettings> look;

    /// A field left unset keeps its value; an empty text counts as unset, except that an empty
    /// title clears the title.
    struct Changes {
        std::optional<bool> includeAttachments;
        std::optional<QString> billToType;
        std::optional<QString> pricingMode;
        std::optional<bool> showQuantities;
        std::optional<bool> showSignature;
        std::optional<QString> documentTitle;
    };
    [[nodiscard]] PdfExportChoices copyWith(const Changes &changes) const;
    /// The template's look, billed to the client.
    static PdfExportChoices fromTemplate(const DocumentTemplate &documentTemplate);
    /// These choices with the template's look: its settings, pricing, quantities, signature line
    /// and title; whom it bills and the pictures stay.
    [[nodiscard]] PdfExportChoices withTemplate(const DocumentTemplate &documentTemplate) const;
    bool operator==(const PdfExportChoices &) const = default;
};

/// The template marked as the default, which export and send start from; none when no
/// template is.
std::optional<DocumentTemplate> defaultDocumentTemplate(const QList<DocumentTemplate> &templates);

/// The pricing a document's choices mark as the default: the default template's when there is
/// one, else the company's settings `company`.
QString defaultPricingModeOf(
    const QuotePdfSettings &company, const std::optional<DocumentTemplate> &defaultTemplate);

/// The choices every export and send of a document starts with: the default template's whole
/// look when there is one, else the company's settings `company` (no look of a template); that
/// look's default pricing when the document shows its prices (`showsPrices`), else the total
/// only; its quantities, signature line and title. Billed to the client, no pictures.
PdfExportChoices startingExportChoices(const QuotePdfSettings &company,
    const std::optional<DocumentTemplate> &defaultTemplate, bool showsPrices);

/// The pricing modes a document offers, in the order the choices show them.
const QStringList &pdfPricingModes();

/// A template's summary beside its preset: "Total per Area · Show Quantities".
QString describeDocumentTemplate(
    const AppLocalizations &l10n, const DocumentTemplate &documentTemplate);
