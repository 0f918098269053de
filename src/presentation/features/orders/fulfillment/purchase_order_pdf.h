#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

struct OrderFulfillment;

/// The purchase order of a manufacturer order as a PDF: US Letter pages in English, the
/// heading with the company's tax line (when it has one) and the PO label, the order's fields,
/// the box table over as many pages as it needs and the total of boxes. `today` dates an order
/// not yet sent.
QByteArray buildPurchaseOrderPdf(
    const OrderFulfillment &fulfillment, const std::optional<QString> &taxLine, QDate today);
