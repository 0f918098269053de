#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The payment link's state: it keeps none, a failure reaches the caller.
struct InvoicePaymentLinkIdle {
    bool operator==(const InvoicePaymentLinkIdle &) const = default;
};

/// Asks the backend for an invoice's online payment link, anew at every call; a refusal
/// throws its `AppException`.
class InvoicePaymentLink final : public state::Notifier<InvoicePaymentLinkIdle> {
public:
    InvoicePaymentLinkIdle build() override { return {}; }

    QCoro::Task<QString> request(QString invoiceId);
};

inline const auto invoicePaymentLinkProvider
    = state::notifierProvider<InvoicePaymentLink>(state::Lifetime::KeepAlive);
