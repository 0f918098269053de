#pragma once

#include "data/models/reports/analytics_reports.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/// The jobs and revenue of every salesperson together.
struct SalesTotals {
    qint64 jobs = 0;
    double revenue = 0;
};
SalesTotals salesTotals(const QList<SalespersonReport> &rows);

/// A salesperson's part of the total revenue, 0 to 1; 0 when there is no revenue at all.
double salesShare(double revenue, double totalRevenue);

/// The stages of the sales tab in their order ("invoice" is no fixed project stage).
const QStringList &reportStageOrder();
/// The counts by stage in the tab's order; keys outside it come first, as received.
QList<std::pair<QString, qint64>> sortedStageCounts(QList<std::pair<QString, qint64>> counts);
/// The fixed stage's English name, the same in every language; another key with its "_" as
/// blanks.
QString reportStageLabel(const QString &key);
/// The fixed stage's icon, a folder outline for another key.
QString reportStageIcon(const QString &key);
/// The fixed stage's colour (0xAARRGGBB), grey for another key.
QRgb reportStageColor(const QString &key);
/// Columns of the stage grid at an available width.
int stageGridColumns(int width);

/// The quote conversion of every salesperson together; its rate is approved over opened, not
/// an average of the rows' rates.
struct ConversionTotals {
    qint64 projectsOpened = 0;
    qint64 quotesCreated = 0;
    double quotesCreatedValue = 0;
    qint64 quotesApproved = 0;
    double quotesApprovedValue = 0;
    double rate = 0;
};
ConversionTotals conversionTotals(const QList<QuoteConversionReport> &rows);

/// A conversion rate with one decimal and "%".
QString conversionRateText(double rate);
/// The badge's colour (0xAARRGGBB) from 50 % and from 25 %; none below: the neutral text colour.
std::optional<QRgb> conversionRateColor(double rate);
