#pragma once

#include "features/layout/domain/layout_document.h"

#include <QString>

class AppLocalizations;

namespace layout {

// "Island" or "Peninsula", numbered among the runs of its type when there are several.
QString runLabel(
    const AppLocalizations &l10n, const LayoutDocument &doc, const FreestandingRun &run);
// A run side ("Island – kitchen side") or a room wall ("Wall 2").
QString areaName(const AppLocalizations &l10n, const LayoutDocument &doc, const QString &areaId);
// The area of a quote made from the drawing: its wall ("Wall 2") or run ("Island"), both sides
// of a run being one area.
QString quoteAreaName(
    const AppLocalizations &l10n, const LayoutDocument &doc, const QString &areaId);

} // namespace layout
