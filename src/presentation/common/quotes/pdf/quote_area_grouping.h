#pragma once

#include "data/models/quotes/quote_line_item.h"

#include <QList>
#include <QString>

struct Quote;

/// The lines of one area of a quote, each with the label it is printed under. The group
/// without an area has an empty key.
struct QuoteAreaGroup {
    QString key;
    QList<QuoteLineItem> lines;
    QStringList labels;

    bool operator==(const QuoteAreaGroup &) const = default;
};

/// The quote's lines by area, in the order of each area's first line. A line's area is its own
/// area name, or, in a project's quote, the part of its name before " - ".
QList<QuoteAreaGroup> groupQuoteLinesByArea(const Quote &quote);

/// A cabinet line's name with its hinge after the SKU and its modifications after it.
QString cabinetLineLabel(const QuoteLineItem &line);

/// The name without a leading area name that ends at a word's end, and the dashes and blanks
/// after it; unchanged when nothing would remain.
QString stripAreaPrefix(const QString &name, const QStringList &prefixes);
