#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// What the project's kitchen card shows: the stored layout (none without one), every catalog
/// line of the company (inactive ones too) and the items of the lines the drawing uses.
struct ProjectKitchen {
    std::optional<layout::LayoutDocument> doc;
    QList<CatalogLine> lines;
    QList<layout::CatalogItem> items;
};

/// The lines whose items the drawing's boxes use: the layout's own, then each run's, once each.
QStringList drawingLineIds(const layout::LayoutDocument &doc);

QCoro::Task<ProjectKitchen> loadProjectKitchen(state::Ref &ref, QString projectId);

inline const auto projectKitchenProvider = state::futureProviderFamily<QString>(loadProjectKitchen);
