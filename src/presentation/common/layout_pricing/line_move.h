#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/line_switch.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class LayoutPricingHolder;
class QWidget;

/// A drawing moved (or not) to another cabinet line: the document, the items it now uses and
/// the boxes left without a match.
struct LineSwitchResult {
    layout::LayoutDocument doc;
    QList<layout::CatalogItem> items;
    QString lineId;
    QString lineName;
    bool moved = false;
    QList<layout::UnmatchedSku> unmatched;
};

/// The own lines of the drawing's islands and peninsulas, each once, in the order of the runs.
QStringList runLines(const layout::LayoutDocument &doc);

/// Moves the drawing to the line, fetching the target line's items, the runs' lines and the
/// lines of boxes the caller's items do not know. A failure of a fetch reaches the caller.
QCoro::Task<LineSwitchResult> moveToLine(std::shared_ptr<LayoutPricingHolder> catalog,
    layout::LayoutDocument doc, QList<layout::CatalogItem> known, QString lineId, QString lineName);

/// Before quoting: asks what to do with boxes whose items belong to none of the drawing's lines.
/// None when the user closed the question or the move failed (after its error message).
QCoro::Task<std::optional<LineSwitchResult>> checkOtherLines(QWidget *view,
    std::shared_ptr<LayoutPricingHolder> catalog, layout::LayoutDocument doc,
    QList<layout::CatalogItem> items, QString lineId, QString lineName);

/// Reports a switch for eight seconds, naming what kept its old SKU, with an undo.
void showLineSwitched(QWidget *view, const LineSwitchResult &result, std::function<void()> undo);
