#pragma once

#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/cut_prefs.h"

#include <QHash>
#include <QList>
#include <QString>

class AppLocalizations;

namespace layout {

// The cut list with its totals and, for the priced ones, their cost.
QString cutListCsv(const QList<CutPart> &parts, const AppLocalizations &l10n,
    const QHash<QString, double> &prices, const CutStock &stock = {}, const CutPrefs &prefs = {});
// Hinges, slide pairs and pulls per cabinet and in total.
QString hardwareListCsv(const QList<CutPart> &parts, const AppLocalizations &l10n);
// The fronts grouped by size, for ordering doors and drawer fronts.
QString doorOrderCsv(const QList<CutPart> &parts, const AppLocalizations &l10n);

} // namespace layout
