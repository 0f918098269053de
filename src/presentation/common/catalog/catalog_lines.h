#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/catalog_item.h"

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// The line new drawings and quotes start from: the first of the company's own lines that is not
/// a starter line (a public library line is not the company's), else the first starter line,
/// else the first line; none without lines.
std::optional<QString> defaultLineId(const QList<CatalogLine> &lines);

/// What the layout reads of a catalog item.
layout::CatalogItem layoutItemOf(const CatalogItem &item);
QList<layout::CatalogItem> layoutItemsOf(const QList<CatalogItem> &items);

/// Whether a line of the company's own, not a starter line, has items: the company loaded its
/// own prices.
bool hasOwnPriceList(const QList<CatalogLine> &lines);

/// "Maker · Line", or the line's name alone when it names no maker; the starter line in the
/// user's language, as the service names it in English.
QString lineLabel(const CatalogLine &line, const AppLocalizations &l10n);
