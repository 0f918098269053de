#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

class AppLocalizations;
struct InvoicePdfOptions;
struct QuotePdfSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's PDF settings, the built-in ones when they cannot be read.
QCoro::Task<QuotePdfSettings> invoiceSendSettings(state::Scope &scope);

/// What a preset's layout asks of its PDF: its pricing (else `defaultPricing`), quantities,
/// signature and title, with the invoice's pictures appended.
InvoicePdfOptions invoicePdfOptionsOf(
    const nlohmann::ordered_json &layout, const QString &defaultPricing);

/// What a document without a preset of its own asks of its PDF: the look every export starts
/// from (`look`, the default template's or the company's), with its pricing, quantities,
/// signature and title, and the invoice's pictures appended.
InvoicePdfOptions invoiceStartingPdfOptions(const QuotePdfSettings &look);

/// Builds one PDF per layout of `payload`, each in the look of the same place of `looks` (where it
/// has none, the look every export starts from), and keeps them on the backend for the e-mail, the
/// first replacing those kept before. Gives the payload with `use_shared_pdfs` once every one is
/// kept; otherwise, or once `context` is gone, the payload unchanged, so that the backend
/// renders the documents itself. Never fails.
QCoro::Task<nlohmann::ordered_json> shareInvoicePdfsForSend(QPointer<QWidget> context,
    state::Scope &scope, AppLocalizations l10n, QString invoiceId, nlohmann::ordered_json payload,
    QList<QuotePdfSettings> looks);
