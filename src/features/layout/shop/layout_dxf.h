#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QString>

class AppLocalizations;

namespace layout {

// The kitchen as one DXF drawing in inches: the floor plan, and beside it an elevation of every
// wall and of every island or peninsula side that carries boxes.
QString layoutDxf(
    const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs, const AppLocalizations &l10n);

} // namespace layout
