/*
 * Gathers what the kitchen card draws in one pass: the project's stored layout first, then the
 * catalog lines, then the items of the lines that layout uses. A failed layout read reaches the
 * caller as an exception, while catalog failures only leave their part of the result empty.
 */
#include "presentation/common/layout/project_kitchen_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "presentation/common/catalog/catalog_lines.h"

// A layout on line A with runs on B, A, none and B again gives [A, B].
QStringList drawingLineIds(const layout::LayoutDocument &doc)
{
    QStringList ids;
    if (doc.lineId())
        ids.append(*doc.lineId());
    for (const layout::FreestandingRun &run : doc.runs()) {
        if (run.lineId && !ids.contains(*run.lineId))
            ids.append(*run.lineId);
    }
    return ids;
}

QCoro::Task<ProjectKitchen> loadProjectKitchen(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::layouts });
    const auto layouts = ref.watch(layoutDataSourceProvider);
    const auto catalog = ref.watch(catalogDataSourceProvider);
    ProjectKitchen kitchen;
    auto reading = layouts->get(projectId);
    kitchen.doc = co_await std::move(reading);
    // Without a stored layout the catalog is not asked at all, and lines and items stay empty.
    if (!kitchen.doc)
        co_return kitchen;
    // Without the catalog the drawing still shows: with no line, or with plain boxes for a line
    // whose items could not be read.
    try {
        auto listing = catalog->getLines(true);
        kitchen.lines = co_await std::move(listing);
    } catch (...) {
        kitchen.lines.clear();
    }
    // Each line has its own try, so one failing line costs only its own items.
    for (const QString &lineId : drawingLineIds(*kitchen.doc)) {
        try {
            auto fetching = catalog->allItems(lineId, std::nullopt, QString());
            const QList<CatalogItem> items = co_await std::move(fetching);
            kitchen.items.append(layoutItemsOf(items));
        } catch (...) {
            continue;
        }
    }
    co_return kitchen;
}
