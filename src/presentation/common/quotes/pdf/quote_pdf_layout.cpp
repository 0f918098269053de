/*
 * Loads the drawing of a quote's project and pairs it with a SKU lookup built from the quote's
 * lines. The pair is shared as an immutable value, and a null pointer stands for every case
 * without a printable drawing.
 */
#include "presentation/common/quotes/pdf/quote_pdf_layout.h"

#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/quote.h"
#include "presentation/common/quotes/pdf/quote_pdf_drawing_provider.h"

#include "state/container.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

QHash<QString, layout::BoxSpec> quoteLayoutSpecs(const Quote &quote)
{
    QHash<QString, layout::BoxSpec> specs;
    for (const QuoteLineItem &line : quote.lineItems) {
        // Both fields are optional, so a line lacking either adds no entry.
        if (line.catalogItemId && line.sku)
            specs.insert(*line.catalogItemId, layout::BoxSpec { .sku = *line.sku });
    }
    return specs;
}

// The quote is taken by value because its lines are still read after the coroutine has been
// suspended.
QCoro::Task<std::shared_ptr<const QuotePdfLayout>> quotePdfLayout(state::Scope &scope, Quote quote)
{
    std::shared_ptr<const QuotePdfLayout> none;
    if (quote.projectId.isEmpty())
        co_return none;
    std::optional<layout::LayoutDocument> stored;
    try {
        auto drawing = projectDrawingProvider(quote.projectId);
        stored = co_await readProviderFuture(scope, drawing);
    } catch (const std::exception &error) {
        debugLog(u"No layout for the quote PDF: "_s + QString::fromUtf8(error.what()));
    }
    // A failed read leaves the optional empty and ends here too.
    if (!stored || stored->walls().isEmpty())
        co_return none;
    co_return std::make_shared<const QuotePdfLayout>(
        QuotePdfLayout { std::move(*stored), quoteLayoutSpecs(quote) });
}
