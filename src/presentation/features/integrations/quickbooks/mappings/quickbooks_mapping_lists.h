#pragma once

#include "state/async_value.h"

#include <nlohmann/json.hpp>

#include <QList>

#include <optional>

/// The two lists the mappings page shows, as one read: the page has them both or shows why not.
struct QuickBooksMappingLists {
    QList<nlohmann::ordered_json> customers;
    QList<nlohmann::ordered_json> products;
    bool operator==(const QuickBooksMappingLists &) const = default;
};

/// Both lists once both came; loading while either loads; the failure of either (the
/// customers' first) once none loads. `products` is none where the company has no product
/// integration: its list is then empty and nothing waits for it.
state::AsyncValue<QuickBooksMappingLists> mappingListsOf(
    const state::AsyncValue<QList<nlohmann::ordered_json>> &customers,
    const std::optional<state::AsyncValue<QList<nlohmann::ordered_json>>> &products);
