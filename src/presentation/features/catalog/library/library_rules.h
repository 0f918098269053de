#pragma once

#include "data/models/catalog/catalog.h"

#include <QString>

class AppLocalizations;

/// A library maker's subtitle: its lines, its SKUs, their price coverage and, with an edition,
/// its source ("Source: 2026", "Source: 2026, Jan 15, 2026").
QString libraryMakerSubtitle(const AppLocalizations &l10n, const LibraryManufacturer &maker);
/// A library line's subtitle: its door style and finish when given, its SKUs and their price
/// coverage.
QString libraryLineSubtitle(const AppLocalizations &l10n, const LibraryLine &line);
