/*
 * Overrides the kitchen card's hooks provider in the container with hooks whose share action opens
 * the 3D share sheet, handing on the project id and the scene by move.
 */
#include "app/kitchen_card_binding.h"

#include "presentation/common/layout/kitchen_card_hooks.h"
#include "presentation/features/layout/three_d/share_3d_sheet.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

void bindKitchenCard(state::Container &container)
{
    KitchenCardHooks hooks;
    hooks.share = [](QWidget *context, state::Scope &scope, QString projectId,
                      nlohmann::ordered_json scene) {
        showShare3dSheet(context, scope, std::move(projectId), std::move(scene));
    };
    container.overrideWithValue(kitchenCardHooksProvider, hooks);
}
