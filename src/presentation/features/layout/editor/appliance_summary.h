#pragma once

#include <QList>
#include <QString>

class AppLocalizations;

namespace layout {
struct BoxPlacement;
}

/// One line naming the drawing's appliances, which the quote leaves out; empty without any.
QString applianceSummary(const AppLocalizations &l10n, const QList<layout::BoxPlacement> &boxes);
