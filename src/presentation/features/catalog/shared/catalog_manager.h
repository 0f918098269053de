#pragma once

#include "data/models/catalog/catalog.h"

#include "state/state.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

/// The catalog actions hold nothing: their state is always this.
struct CatalogActionsIdle {
    bool operator==(const CatalogActionsIdle &) const = default;
};

/// Changes the company's catalog (its manufacturers are saved by `ManufacturersManager`): its
/// manufacturers' removal, their lines with their door photos, the
/// starter catalog, the lines' items, the multipliers, the labour rates and the library's switches.
/// Each write's change notice makes the catalog's lists load again; a failure is logged and reaches
/// the caller.
class CatalogManager : public state::AsyncNotifier<CatalogActionsIdle> {
public:
    QCoro::Task<CatalogActionsIdle> build() override;

    QCoro::Task<> deleteManufacturer(QString id);
    QCoro::Task<> addStarterCatalog();

    /// Creates a line without an id, else changes the fields `body` names; gives the line.
    QCoro::Task<CatalogLine> saveLine(std::optional<QString> id, nlohmann::ordered_json body);
    QCoro::Task<> uploadDoorPhoto(QString lineId, QByteArray image, QString fileName);
    QCoro::Task<> removeDoorPhoto(QString lineId);
    QCoro::Task<> deleteLine(QString id);

    /// Saves the multiplier of a scope (the company without ids), replacing the scope's one.
    QCoro::Task<> saveMultiplier(std::optional<QString> manufacturerId,
        std::optional<QString> lineId, double costMultiplier, std::optional<double> sellMarkup);
    QCoro::Task<> deleteMultiplier(QString id);
    /// Creates a labour rate without an id, else changes the fields `body` names.
    QCoro::Task<> saveLaborRate(std::optional<QString> id, nlohmann::ordered_json body);
    QCoro::Task<> deleteLaborRate(QString id);

    /// Creates an item without an id, else changes the fields `body` names.
    QCoro::Task<> saveItem(std::optional<QString> id, nlohmann::ordered_json body);
    QCoro::Task<> deleteItem(QString id);

    /// Switches a library maker on or off, or only its line `lineId`.
    QCoro::Task<> setLibraryActivation(
        bool activate, QString manufacturerId, std::optional<QString> lineId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto catalogManagerProvider
    = state::asyncNotifierProvider<CatalogManager>(state::Lifetime::KeepAlive);
