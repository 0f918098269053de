#pragma once

#include <QString>

struct FulfillmentOrder;

/// The purchase-order label of a manufacturer order: the dealer PO when there is one, else the
/// order number, trimmed, with "PO " before it unless it already starts with a PO mark ("PO 12",
/// "P.O. 7", "po-9" stay as they are; "57" gives "PO 57", "POX 5" gives "PO POX 5").
QString poLabel(const FulfillmentOrder &order);

/// The base of the export files' names: the label with every run of characters other than
/// ASCII letters, digits, "_" and "-" made one "-" ("P.O. 7/B" gives "P-O-7-B").
QString poFileBase(const QString &label);

/// The file name of an export of the order in `format` ("csv", "tsv", "pdf").
QString poFileName(const FulfillmentOrder &order, const QString &format);
