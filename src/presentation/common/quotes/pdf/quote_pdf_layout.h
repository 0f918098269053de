#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <memory>

struct Quote;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's kitchen drawing a quote document prints after its body, with the SKU of each
/// box the quote prices.
struct QuotePdfLayout {
    layout::LayoutDocument doc;
    QHash<QString, layout::BoxSpec> specs;
};

/// The SKU of every catalog item the quote's lines price; a later line of the same item wins.
QHash<QString, layout::BoxSpec> quoteLayoutSpecs(const Quote &quote);

/// The drawing of the quote's project, when it has one with walls; none otherwise, and none
/// (logged) when it cannot be read.
QCoro::Task<std::shared_ptr<const QuotePdfLayout>> quotePdfLayout(state::Scope &scope, Quote quote);
