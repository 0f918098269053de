#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

struct DocumentTemplate;

/// At most this many documents go with one e-mail.
inline constexpr int kMaxInvoicePresets = 4;

/// What the send dialog collected.
struct InvoiceSendChoices {
    QString email;
    QStringList cc;
    std::optional<QString> customMessage;
    /// `pdf_layouts`: the chosen presets' layouts in the order they were chosen; empty when none.
    nlohmann::ordered_json pdfLayout = nlohmann::ordered_json::object();
    /// The chosen presets' whole settings, in the order of `pdf_layouts`, which the program's
    /// documents of the send are made with.
    QList<QuotePdfSettings> looks;
};

/// A template's document as the send builds it: its pricing, quantities, signature line and
/// title, its name as the label and its id.
[[nodiscard]] nlohmann::ordered_json invoicePdfLayoutOf(const DocumentTemplate &documentTemplate);

/// The layouts a payload asks for: its `pdf_layouts` maps, else one empty layout.
[[nodiscard]] QList<nlohmann::ordered_json> invoicePdfLayouts(
    const nlohmann::ordered_json &payload);

/// Whether the e-mail may go: a valid To and every copy a valid address.
[[nodiscard]] bool invoiceSendAllowed(const QString &to, const QStringList &cc);
