#pragma once

#include "data/models/billing/invoice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// The sixteen columns of the invoices export, in their order.
inline constexpr int kInvoicesCsvColumns = 16;

/// The listed invoices as a CSV file: a byte order mark, the header row of `headers` (the
/// sixteen labels in the user's language), then one row per invoice, each line ending in a
/// line feed. Texts are quoted and kept from being read as formulas; dates are "yyyy-MM-dd",
/// amounts plain numbers with two decimals.
QByteArray invoicesCsv(const QList<Invoice> &invoices, const QStringList &headers);

/// What an invoice's payments come to without its tax: its share of the total that is not tax.
double paidExcludingTax(const Invoice &invoice);

/// "invoices_20260301_0930.csv", from the local time of `now`.
QString invoicesCsvFileName(const QDateTime &now);
