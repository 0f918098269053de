#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"

#include "state/state.h"

#include <QDate>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

/// Which invoices a list asks the backend for. "overdue" and "outstanding" (or "unpaid") name
/// those sets, any other status is sent as it stands.
struct InvoicesQuery {
    std::optional<QString> status;
    std::optional<QString> clientId;
    std::optional<QString> projectId;

    bool operator==(const InvoicesQuery &) const = default;
};
std::size_t qHash(const InvoicesQuery &query, std::size_t seed = 0);

/// The part of the invoices filter the statistics depend on.
struct InvoiceStatsWindow {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> salesperson;

    bool operator==(const InvoiceStatsWindow &) const = default;
};

QCoro::Task<QList<Invoice>> loadInvoices(state::Ref &ref, InvoicesQuery query);
QCoro::Task<Invoice> loadInvoice(state::Ref &ref, QString invoiceId);
QCoro::Task<QList<Payment>> loadInvoicePayments(state::Ref &ref, QString invoiceId);
InvoiceStatsWindow invoiceStatsWindowOf(state::Ref &ref);
QCoro::Task<nlohmann::ordered_json> loadInvoiceStats(state::Ref &ref);

/// Every invoice of the query, all pages, without those being deleted. A list of neither a
/// client nor a project is narrowed by the list's search text as well.
inline const auto invoicesProvider = state::futureProviderFamily<InvoicesQuery>(loadInvoices);
inline const auto invoiceProvider = state::futureProviderFamily<QString>(loadInvoice);
/// The payments applied to one invoice.
inline const auto invoicePaymentsProvider
    = state::futureProviderFamily<QString>(loadInvoicePayments);
inline const auto invoiceStatsWindowProvider = state::provider(invoiceStatsWindowOf);
/// The backend's figures by status, for the dates and salesperson of the invoices filter only.
inline const auto invoiceStatsProvider = state::futureProvider(loadInvoiceStats);
