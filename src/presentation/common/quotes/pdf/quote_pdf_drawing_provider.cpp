/*
 * Fetches a project's stored drawing from the watched layouts data source, after declaring to the
 * ref that the result reads the layouts resource; a failed fetch passes to the caller.
 */
#include "presentation/common/quotes/pdf/quote_pdf_drawing_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"

QCoro::Task<std::optional<layout::LayoutDocument>> loadProjectDrawing(
    state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::layouts });
    const auto layouts = ref.watch(layoutDataSourceProvider);
    auto reading = layouts->get(std::move(projectId));
    std::optional<layout::LayoutDocument> stored = co_await std::move(reading);
    co_return stored;
}
