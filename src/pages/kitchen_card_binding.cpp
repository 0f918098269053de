/*
 * Fills the kitchen card's hooks with the 3D share sheet, the look picker and the line move, then
 * publishes them through one provider override. The card's request and answer types are translated
 * here to and from those of the pricing sheet, so neither side needs the other's.
 */
#include "pages/kitchen_card_binding.h"

#include "presentation/common/layout/kitchen_card_hooks.h"
#include "presentation/common/layout_pricing/kitchen_look_sheet.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/line_move.h"
#include "presentation/features/layout/three_d/share_3d_sheet.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

namespace {

// The look sheet of the line pricing, as the kitchen card asks for it.
QCoro::Task<std::optional<KitchenLook>> pickKitchenLook(
    QWidget *context, KitchenLookRequest request)
{
    auto asking = KitchenLookSheet::ask(context,
        LookSheetArgs { .lines = std::move(request.lines),
            .lineId = std::move(request.lineId),
            .hex = std::move(request.hex) });
    const std::optional<LookChoice> choice = co_await std::move(asking);
    // A sheet that ends without a choice passes on as an empty result, which the card can tell
    // from a look that was picked.
    if (!choice)
        co_return std::nullopt;
    co_return KitchenLook { choice->hex, choice->lineId };
}

} // namespace

void bindKitchenCard(state::Container &container)
{
    KitchenCardHooks hooks;
    hooks.share = [](QWidget *context, state::Scope &scope, QString projectId,
                      nlohmann::ordered_json scene) {
        showShare3dSheet(context, scope, std::move(projectId), std::move(scene));
    };
    hooks.look.pick = pickKitchenLook;
    // The pricing holder is read from the container at each move, not when the hooks are bound.
    // The container is kept as a plain pointer and must outlive the hooks. The lambda is no
    // coroutine itself: it passes on the task of `moveToLine`.
    hooks.look.move = [scope = &container](layout::LayoutDocument doc,
                          QList<layout::CatalogItem> items, QString lineId, QString lineName) {
        return moveToLine(scope->read(layoutPricingProvider), std::move(doc), std::move(items),
            std::move(lineId), std::move(lineName));
    };
    hooks.look.reportMove = showLineSwitched;
    container.overrideWithValue(kitchenCardHooksProvider, hooks);
}
