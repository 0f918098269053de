#pragma once

#include "data/models/catalog/catalog.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class AppLocalizations;

/// The catalog page's tabs in their order.
enum class CatalogTab { manufacturers = 0, multipliers = 1, labor = 2 };

/// The tab a `tab` query opens: its name in any case and with blanks around it, else a number
/// clamped to the tabs there are; anything else opens the first.
CatalogTab catalogTabFromQuery(const QString &value);

/// A website as a row shows it: without its scheme and "www.".
QString websiteShown(const QString &website);

/// The manufacturers owning at least one starter line.
QSet<QString> starterManufacturers(const QList<CatalogLine> &lines);

/// A manufacturer row's subtitle: its line count, "Public catalog" for one of the library, the
/// starter notice for a starter maker and its website, joined by " · ".
QString manufacturerSubtitle(
    const AppLocalizations &l10n, const Manufacturer &manufacturer, bool starter);
