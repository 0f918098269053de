#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What a user reports about the public catalog: a line, perhaps one of its items, a reason and
/// a note.
struct CatalogProblem {
    QString lineId;
    /// The line as the user knows it: "Line · Maker", or the title its page had.
    QString lineTitle;
    std::optional<QString> itemId;
    std::optional<QString> sku;
    std::optional<QString> description;
    std::optional<double> listPrice;
    /// One of catalogProblemReasons().
    QString reason;
    QString note;
};

/// The reasons offered, in order.
const QStringList &catalogProblemReasons();

/// The support ticket a report becomes: readable by the service's staff in English whatever
/// the user's language, with the line, item and reason in machine-readable form.
struct CatalogProblemTicket {
    QString subject;
    QString description;
    /// Compact JSON: line_id, then catalog_item_id, sku and list_price when known, then reason.
    QString appContext;
};

CatalogProblemTicket catalogProblemTicket(const CatalogProblem &problem);
