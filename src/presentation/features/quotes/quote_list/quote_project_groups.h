#pragma once

#include "data/models/quotes/quote.h"

#include <QList>
#include <QString>

#include <optional>

/// The quotes of one project on the quotes list (`projectId` empty for quotes without one),
/// pointing into the list they were grouped from.
struct QuoteProjectGroup {
    QString projectId;
    QList<const Quote *> quotes;
};

/// The quotes grouped by project, groups in the order of their first quote; within a group
/// accepted quotes come first, then the newest. The groups point into `quotes`, which must
/// outlive them and stay unchanged.
[[nodiscard]] QList<QuoteProjectGroup> groupQuotesByProject(const QList<Quote> &quotes);
QList<QuoteProjectGroup> groupQuotesByProject(QList<Quote> &&quotes) = delete;
/// The group's quotes in the chosen status ("draft", ...), or all of them without one.
[[nodiscard]] QList<const Quote *> visibleGroupQuotes(
    const QuoteProjectGroup &group, const std::optional<QString> &status);
/// How many cards fit side by side in a group this wide, never more than there are cards.
[[nodiscard]] int quoteCardColumns(int width, int visibleCards);
