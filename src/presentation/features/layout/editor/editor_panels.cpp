/*
 * Stacks two panels that edit the drawing through LayoutEditorState: corner choices go to
 * setJoin() or placeCorner(), while the takeoff hands back a whole document for set(). refresh()
 * pushes the current state down into them.
 */
#include "presentation/features/layout/editor/editor_panels.h"

#include "presentation/features/layout/editor/corner_panel.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/takeoff_panel.h"

#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The callbacks hold the state by reference, so it must outlive both panels.
EditorPanels::EditorPanels(
    LayoutEditorState &state, std::shared_ptr<LayoutPricingHolder> catalog, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _corners(new CornerPanel(
          { .join = [&state](const layout::Corner &corner,
                        layout::WallJoin join) { state.setJoin(corner, join); },
              .place = [&state](const layout::Corner &corner,
                           const layout::CatalogItem &item) { state.placeCorner(corner, item); } },
          this))
    , _takeoff(new TakeoffPanel(
          std::move(catalog), [&state](const layout::LayoutDocument &doc) { state.set(doc); },
          this))
{
    setObjectName(u"layoutPanels"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xl);
    column->addWidget(_corners);
    column->addWidget(_takeoff);
}

// The corners are updated even during a drag, before the early return that spares the takeoff.
void EditorPanels::refresh()
{
    const QList<layout::CatalogItem> items = _state.items();
    _corners->setContent(_state.doc(), _state.areaId(), _state.paletteItems());
    // A drag repaints at every step; the takeoff follows once the box is dropped.
    if (_state.dragging())
        return;
    // The takeoff sees only items of the kitchen's current line, while the corners are given the
    // palette's items.
    QList<layout::CatalogItem> lineItems;
    for (const layout::CatalogItem &item : items) {
        if (_state.lineId() == item.lineId)
            lineItems.append(item);
    }
    _takeoff->setContent(_state.doc(), lineItems);
}
