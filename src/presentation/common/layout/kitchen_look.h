#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/line_switch.h"
#include "presentation/common/layout_pricing/line_move.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

/// The look of a kitchen: its cabinet line and door colour, each possibly none (none colour:
/// the line's own).
struct KitchenLook {
    std::optional<QString> hex;
    std::optional<QString> lineId;

    bool operator==(const KitchenLook &) const = default;
};

/// What the look sheet is opened with.
struct KitchenLookRequest {
    QList<CatalogLine> lines;
    std::optional<QString> lineId;
    std::optional<QString> hex;
};

/// A drawing moved to another cabinet line; `moved` is false when no box had to change.
using KitchenLineMove = LineSwitchResult;

/// The pieces of the look change that the cabinet line pricing provides: the sheet that picks a
/// look (nothing when dismissed), the move of a drawing to a line (given the old line's items,
/// the new line's id and name) and the message that reports a move with its undo.
struct KitchenLookHooks {
    std::function<QCoro::Task<std::optional<KitchenLook>>(QWidget *, KitchenLookRequest)> pick;
    std::function<QCoro::Task<KitchenLineMove>(
        layout::LayoutDocument, QList<layout::CatalogItem>, QString, QString)>
        move;
    std::function<void(QWidget *, const KitchenLineMove &, std::function<void()>)> reportMove;

    [[nodiscard]] bool complete() const { return pick && move && reportMove; }
};
