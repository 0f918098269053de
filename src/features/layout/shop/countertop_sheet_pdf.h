#pragma once

#include "features/layout/shop/countertop_sheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class AppLocalizations;
struct PdfTheme;

namespace layout {

// The header of a fabrication sheet.
struct CountertopSheetInfo {
    QDateTime date {};
    std::optional<QString> dealer {};
    std::optional<QString> job {};
    std::optional<QString> client {};
    std::optional<QString> address {};
    std::optional<QString> material {}; // the countertop's material
    std::optional<QString> edgeProfile {};
};

// The fabrication sheet for the stone shop in the words of `l10n`, its date in the language's
// order: a cover with the job, a plan of the pieces and their table, then a section a piece
// with its drawing and its tables.
QByteArray buildCountertopSheetPdf(const CountertopSheet &sheet, const CountertopSheetInfo &info,
    const PdfTheme &theme, const AppLocalizations &l10n);

} // namespace layout
