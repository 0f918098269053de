#pragma once

#include "data/models/catalog/catalog.h"

#include "state/state.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

/// The manufacturer writes hold nothing: their state is always this.
struct ManufacturersIdle {
    bool operator==(const ManufacturersIdle &) const = default;
};

/// Saves the company's manufacturers, from the catalog or from the picker of an order. Each
/// write's change notice makes the lists of manufacturers load again; a failure is logged and
/// reaches the caller.
class ManufacturersManager final : public state::Notifier<ManufacturersIdle> {
public:
    ManufacturersIdle build() override { return {}; }

    /// Creates a manufacturer without an id, else changes the fields `body` names; gives the
    /// manufacturer as stored.
    QCoro::Task<Manufacturer> saveManufacturer(
        std::optional<QString> id, nlohmann::ordered_json body);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto manufacturersManagerProvider
    = state::notifierProvider<ManufacturersManager>(state::Lifetime::KeepAlive);
