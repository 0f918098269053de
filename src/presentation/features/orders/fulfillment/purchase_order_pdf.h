#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct OrderFulfillment;

/// Who buys the boxes and where they go, as the purchase order names them.
struct PurchaseOrderParties {
    /// The company's name and the lines of its address.
    QString buyer;
    QStringList buyerAddress;
    /// The company's tax identification, when it has one.
    std::optional<QString> taxLine;
    /// The job site the boxes are shipped to; the company's address when the job has none.
    std::optional<QString> shipTo;
    /// The shop measures in metres: runs and areas ordered by their unit print in metres.
    bool metric = false;
};

/// The purchase order of a manufacturer order as a PDF: US Letter pages in English, the
/// heading with the company that buys (its name, address and tax line) and the PO label, the
/// order's fields with where it ships, the box table over as many pages as it needs and the
/// total of boxes; then the lines ordered by their unit and those the order leaves out, why.
/// `today` dates an order not yet sent.
QByteArray buildPurchaseOrderPdf(
    const OrderFulfillment &fulfillment, const PurchaseOrderParties &parties, QDate today);
