#pragma once

#include "core/utils/numbers/currency_formatter.h"

#include <QString>

class AppLocalizations;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One plain line of a dashboard list tile, in the body size, bold or not.
QLabel *dashboardTileLine(const QString &text, bool bold);

/// The signed-in user's money format in the page's language.
CurrencyFormatContext dashboardMoneyFormat(state::Scope &scope, const AppLocalizations &l10n);
