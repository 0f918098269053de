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

/// Changes the company's catalog: its manufacturers, their lines with their door photos, and
/// the starter catalog. Each write's change
/// notice makes the catalog's lists load again; a failure is logged and reaches the caller.
class CatalogManager : public state::AsyncNotifier<CatalogActionsIdle> {
public:
    QCoro::Task<CatalogActionsIdle> build() override;

    /// Creates a manufacturer without an id, else changes the fields `body` names.
    QCoro::Task<> saveManufacturer(std::optional<QString> id, nlohmann::ordered_json body);
    QCoro::Task<> deleteManufacturer(QString id);
    QCoro::Task<> addStarterCatalog();

    /// Creates a line without an id, else changes the fields `body` names; gives the line.
    QCoro::Task<CatalogLine> saveLine(std::optional<QString> id, nlohmann::ordered_json body);
    QCoro::Task<> uploadDoorPhoto(QString lineId, QByteArray image, QString fileName);
    QCoro::Task<> removeDoorPhoto(QString lineId);
    QCoro::Task<> deleteLine(QString id);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto catalogManagerProvider
    = state::asyncNotifierProvider<CatalogManager>(state::Lifetime::KeepAlive);
