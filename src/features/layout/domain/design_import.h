#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace layout {

// A cabinet of an imported design that still needs a SKU of the line or a place.
struct ImportPending {
    QString id;
    QString sku;
    QString reason; // "overlap", "no_room"; anything else reads as a SKU not in the line
    QString kind;
    QString wallId;
    double xIn = 0;
    double bottomIn = 0;
    double widthIn = 0;
    double heightIn = 0;
    double depthIn = 0;
    std::optional<QString> hinge;
    QList<CatalogItem> suggestions;
};

// What a design file became on the backend: walls, runs and placed boxes in the layout's JSON
// form, the cabinets left pending, the warnings, the counts and the kinds of items left out.
struct ImportPreview {
    Json walls = Json::array();
    Json runs = Json::array();
    Json placements = Json::array();
    QList<ImportPending> pending;
    QList<std::pair<QString, QStringList>> warnings;
    int wallCount = 0;
    int islandCount = 0;
    int cabinetsMatched = 0;
    int applianceCount = 0;
    QList<std::pair<QString, int>> ignored;

    // Fails with `LayoutFormatError` on a reply that lacks a required value or has one of the
    // wrong type.
    static ImportPreview fromJson(const Json &data, const QString &lineId);

    struct Applied {
        LayoutDocument doc;
        int notPlaced = 0;
    };
    // The current document with the imported walls, runs and boxes, and each pending cabinet
    // whose SKU was given an item (none: left out). All or nothing: a box the document refuses
    // or an id used twice fails with `LayoutFormatError` and nothing is applied.
    [[nodiscard]] Applied apply(const LayoutDocument &current,
        const QHash<QString, std::optional<CatalogItem>> &chosen) const;
};

// Whether a file name is a design file of the import (.dsg, or a .zip holding one).
bool isDesignFileName(const QString &name);

} // namespace layout
