/*
 * Puts an apostrophe before text whose first character would start a formula.
 */
#include "core/utils/csv_text.h"

#include "spreadsheet_text/spreadsheet_text.h"

QString csvSafeText(const QString &text)
{
    if (!text.isEmpty() && spreadsheettext::startsAFormula(text.front().unicode()))
        return u'\'' + text;
    return text;
}
