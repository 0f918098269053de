#pragma once

#include "data/datasources/billing/billing_requests.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The sending's preparation keeps no state; a failure reaches the caller.
struct InvoiceSendPreparationIdle {
    bool operator==(const InvoiceSendPreparationIdle &) const = default;
};

/// What an invoice's e-mail needs before it goes: the message as the backend will send it, and
/// the PDFs the application built, kept on the backend for the e-mail. Each throws its
/// `AppException` when refused.
class InvoiceSendPreparation final : public state::Notifier<InvoiceSendPreparationIdle> {
public:
    InvoiceSendPreparationIdle build() override { return {}; }

    /// `subject`, `html` (escaped) and `contacts`.
    QCoro::Task<nlohmann::ordered_json> emailPreview(QString invoiceId, QString customMessage);
    QCoro::Task<> keepPdf(QString invoiceId, SharedInvoicePdf pdf);
};

inline const auto invoiceSendPreparationProvider
    = state::notifierProvider<InvoiceSendPreparation>(state::Lifetime::KeepAlive);
