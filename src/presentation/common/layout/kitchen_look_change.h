#pragma once

#include "presentation/common/layout/kitchen_look.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class LayoutPricingHolder;
class LayoutHolder;

/// What a look change stored, and the line move it made when boxes changed.
struct KitchenLookSaved {
    layout::LayoutDocument saved;
    std::optional<KitchenLineMove> move;
};

/// Gives the drawing `before` the look, moving its boxes to the new line when it has one, and
/// stores it with its version; the stored document comes back. Failures reach the caller (a 409
/// is a save someone else made in between).
QCoro::Task<KitchenLookSaved> saveKitchenLook(LayoutHolder &layouts, LayoutPricingHolder &catalog,
    const KitchenLookHooks &hooks, QString projectId, layout::LayoutDocument before,
    QList<CatalogLine> lines, KitchenLook look);

/// Stores `before` again over `saved`, with the version of `saved`: boxes, line and colour return.
QCoro::Task<layout::LayoutDocument> undoKitchenLook(LayoutHolder &layouts, QString projectId,
    layout::LayoutDocument before, layout::LayoutDocument saved);
