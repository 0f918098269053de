#pragma once

#include "core/pdf/pdf_block.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>

class AppLocalizations;

namespace layout {

// The kitchen drawing's pages of a quote PDF: the title, the plan, an elevation of every wall and
// of every island or peninsula side that holds boxes, then the drawing's notes. Nothing for a
// layout without walls.
QList<pdf::BlockPtr> layoutPdfWidgets(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const AppLocalizations &l10n);

} // namespace layout
