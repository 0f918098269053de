#pragma once

#include "l10n/app_localizations.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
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

/// How the purchase order is written: in the user's language, its days as the user writes them,
/// on the paper of the company's documents.
struct PurchaseOrderLook {
    AppLocalizations l10n;
    std::function<QString(QDate)> day;
    bool a4 = true;
};

/// The purchase order of a manufacturer order as a PDF: the heading with the company that buys
/// (its name, address and tax line) and the PO label, the order's fields with where it ships,
/// the box table over as many pages as it needs and the total of boxes; then the lines ordered
/// by their unit and those the order leaves out, why. `date` is the day it was placed, or the
/// day it is made for an order not yet placed.
QByteArray buildPurchaseOrderPdf(const OrderFulfillment &fulfillment,
    const PurchaseOrderParties &parties, const PurchaseOrderLook &look, QDate date);
