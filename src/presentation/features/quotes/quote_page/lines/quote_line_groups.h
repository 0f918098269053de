#pragma once

#include "data/models/quotes/quote_line_item.h"

#include <QList>
#include <QString>

#include <optional>

/// One entry of the quote page's line list: a separator before a named area, an area's header,
/// or a line with the name it shows under its header.
struct QuoteLineListEntry {
    enum class Kind { Separator, Header, Line };
    Kind kind = Kind::Line;
    // Header: the area's label and how many identical units of it are quoted.
    QString label;
    qint64 units = 1;
    // Line: the item and, under a header, its name without the area's prefix.
    QuoteLineItem item;
    std::optional<QString> displayName;

    bool operator==(const QuoteLineListEntry &) const = default;
};

/// The lines grouped by area, in the order areas are first met. An area is the line's own area
/// name, or a name prefix ("Kitchen" of "Kitchen - Base 30") that two or more lines without an
/// area name share; lines of no area stay where the first of them stands, without a header.
QList<QuoteLineListEntry> groupQuoteLines(const QList<QuoteLineItem> &lines);
