#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/quote_draft.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class LayoutPricingHolder;
class QWidget;

/// The catalog quote draft of a drawing; with the company's labour rates when the countertop
/// names one. None after a failure, which the view shows.
QCoro::Task<std::optional<layout::CatalogQuoteDraft>> priceLayoutDraft(QWidget *view,
    std::shared_ptr<LayoutPricingHolder> catalog, layout::LayoutDocument doc,
    QList<layout::CatalogItem> items);

/// The draft with the client's default discount when it carries none; a failure to read the
/// discount leaves the draft as it was.
QCoro::Task<layout::CatalogQuoteDraft> withClientDiscount(
    std::shared_ptr<LayoutPricingHolder> pricing, QString projectId,
    layout::CatalogQuoteDraft draft);
