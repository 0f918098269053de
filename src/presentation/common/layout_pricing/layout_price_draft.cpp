/*
 * Prepares quote drafts from a drawing in two independent steps, each of which may wait for the
 * pricing holder. The first builds the draft, with labour rates where needed, and reports a
 * failure in the view; the second adds a discount and only logs a failure.
 */
#include "presentation/common/layout_pricing/layout_price_draft.h"

#include "core/errors/failure_log.h"
#include "features/layout/shop/layout_quote_draft.h"
#include "l10n/page_texts.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<layout::CatalogQuoteDraft>> priceLayoutDraft(QWidget *view,
    std::shared_ptr<LayoutPricingHolder> catalog, layout::LayoutDocument doc,
    QList<layout::CatalogItem> items)
{
    const std::optional<layout::CountertopChoice> &countertop = doc.takeoff().countertop;
    // Rates are fetched only when the countertop names one; otherwise the draft is built without
    // any wait.
    if (!countertop || !countertop->laborRateId)
        co_return layout::layoutQuoteDraft(pageTexts(view), doc, items);
    // Read before the wait, which may outlive the view.
    const AppLocalizations l10n = pageTexts(view);
    // The view may be destroyed during the wait; the pointer then turns null and the error is not
    // shown.
    QPointer shown(view);
    try {
        auto fetching = catalog->getLaborRates();
        const QList<LaborRate> rates = co_await std::move(fetching);
        co_return layout::layoutQuoteDraft(l10n, doc, items, rates);
    } catch (...) {
        if (shown)
            SnackBarHelper::showApiError(shown, std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<layout::CatalogQuoteDraft> withClientDiscount(
    std::shared_ptr<LayoutPricingHolder> pricing, QString projectId,
    layout::CatalogQuoteDraft draft)
{
    // A discount already on the draft wins, and the holder is not asked.
    if (draft.discountValue())
        co_return draft;
    try {
        auto reading = pricing->defaultDiscountForProject(projectId);
        const std::optional<double> discount = co_await std::move(reading);
        if (discount)
            co_return draft.setDiscount(*discount);
    } catch (...) {
        logIgnoredFailure(u"Could not load client discount"_s, std::current_exception());
    }
    co_return draft;
}
