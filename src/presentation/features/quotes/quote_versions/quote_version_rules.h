#pragma once

#include "data/models/quotes/quote.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// An area named by the lines of a project's quote versions.
struct QuoteVersionArea {
    QString id;
    QString name;
    bool operator==(const QuoteVersionArea &) const = default;
};

/// The cost groups of the comparison, in display order.
extern const QStringList kQuoteCostGroups;

/// The drafts, sent and accepted quotes: accepted ones first, then the newest first (a quote
/// without a date counts as the oldest).
QList<Quote> liveQuoteVersions(const QList<Quote> &quotes);
/// The first accepted version, else the first (newest) one. Needs at least one version.
const Quote &referenceQuote(const QList<Quote> &versions);
/// The areas of the versions' lines, by first sight of their id; the first line seen names an
/// area (trimmed, first letter in capitals, "-" when blank).
QList<QuoteVersionArea> quoteVersionAreas(const QList<Quote> &versions);

/// The cost group of a line type, in any capitals; an unknown or absent type is "other".
QString bucketOfLineType(const std::optional<QString> &type);
QString bucketLabel(const AppLocalizations &l10n, const QString &group);
/// The line's quantity times price, less its own discount (which may take it below 0).
double quoteVersionLineAmount(const QuoteLineItem &line);
/// The amount of each cost group, over all lines or those of one area; no tax, no quote
/// discount. A group without lines has no entry.
QMap<QString, double> quoteBreakdown(
    const Quote &quote, const std::optional<QString> &areaId = std::nullopt);
/// The quote's total, or the sum of one area's line amounts.
double quoteTotalFor(const Quote &quote, const std::optional<QString> &areaId);
/// The quantities of the material lines, of one area when given.
double quoteSqFt(const Quote &quote, const std::optional<QString> &areaId);
/// The version's title: its name trimmed, else its number, else `fallback`.
QString quoteVersionTitle(const Quote &quote, const QString &fallback);
