#pragma once

#include "features/layout/domain/quote_draft.h"

#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class LayoutPricingHolder;
class QWidget;
struct CatalogLine;

/// A catalog quote moved onto a ready line of the library.
struct ReadyLineMove {
    QString lineId;
    QString lineName;
    /// The draft with its boxes of the source lines on the new line's items.
    layout::CatalogQuoteDraft draft;
    /// SKUs of boxes that had to move but have no counterpart on the new line.
    QStringList kept;
};

/// Lets the user pick a ready line, turns it on for the company when needed and finds, for
/// each box of the draft from a starter line or from `from`, the same cabinet on it. None when
/// the user picked nothing; a failure is thrown and changes nothing.
QCoro::Task<std::optional<ReadyLineMove>> moveToReadyLine(QWidget *context,
    std::shared_ptr<LayoutPricingHolder> catalog, QList<CatalogLine> lines, QSet<QString> from,
    layout::CatalogQuoteDraft draft);
