#pragma once

#include "features/layout/domain/quote_draft.h"
#include "features/layout/shop/cut_totals.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace layout {

// A typed price: "12,5" and "12.5" alike; none for an empty text or one that is no number.
std::optional<double> typedPrice(const QString &text);
// A remembered price as the user would type it: 12.5, 100, or 12,5 for a comma currency.
QString priceText(double price, bool decimalComma);
// A totals label without its closing remark: "Sheets 0.75 in (cutting plan)" → "Sheets 0.75 in".
QString shortTotalLabel(const QString &label);
// The name of a total's quote line: its short label, with the unit its quantity is counted in
// when it is a length ("Edge banding (ft)", "Edge banding (m)"); a plain count has none.
QString quoteLineName(const CutTotal &total);
// What the priced rows come to with the markup (a percentage) added: the dialog's total.
double materialTotal(const QList<CutTotal> &totals, const QHash<QString, double> &prices);
// One taxable custom line a priced row, at its price plus the markup (a percentage). The unit
// price keeps four decimals, so that the line comes to its price with the markup to the cent.
CatalogQuoteDraft materialQuoteDraft(
    const QList<CutTotal> &totals, const QHash<QString, double> &prices);

} // namespace layout
