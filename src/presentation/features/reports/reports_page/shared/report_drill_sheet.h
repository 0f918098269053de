#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct AnalyticsJobLine;
struct ReportMoney;

/// One row of a drill-down sheet: what it shows and what a click on it does after the sheet
/// closes.
struct ReportDrillRow {
    QString title;
    QString subtitle; // empty: none
    std::optional<QString> amount;
    std::function<void()> action;
};

/// The rows of a list of jobs: titled by code, else name, else "#"; the client and, under a
/// code, the name as subtitle; the value when above 0. `open` receives the job's id.
QList<ReportDrillRow> reportJobRows(const QList<AnalyticsJobLine> &jobs, const ReportMoney &money,
    const std::function<void(const QString &id)> &open);

/// Opens the drill-down sheet over `context` at 0.6 of its height, and returns it.
QWidget *showReportDrillSheet(
    QWidget *context, QList<ReportDrillRow> rows, const QString &subtitle, const QString &title);
