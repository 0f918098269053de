#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <utility>

/// How the dashboard reads QuickBooks' report objects: their figures, their keys and their trees
/// of sections and data rows.
namespace reporttree {

/// A figure that may come as a number or as numeric text; 0 for anything else.
double safeDouble(const nlohmann::ordered_json &value);

/// A figure's key as a heading: underscores become spaces and each piece starts upper-case
/// (total_income is Total Income).
QString formatKey(const QString &key);

/// One line of a report as the dashboard draws it.
struct ReportLine {
    enum class Kind { heading, data, total };
    Kind kind = Kind::data;
    /// Steps of indentation from the left.
    int indent = 0;
    /// A heading of the report's top level, which takes more room above it.
    bool topLevel = false;
    /// A section's heading, a row's name, or the group a total is of.
    QString label;
    double amount = 0;
    bool operator==(const ReportLine &) const = default;
};

/// The lines of `rows` at `depth`, in order: a section is its heading, its own rows one step
/// further in and its total when it has a summary; a data row shows when its type is "Data" or
/// it has a value. Entries that are not objects are skipped.
QList<ReportLine> linesOf(const nlohmann::ordered_json &rows, int depth = 0);

/// What a report's header shows: its name (empty when it has none), its period and its summary
/// figures in their order.
struct ReportHeading {
    QString name;
    QString startPeriod;
    QString endPeriod;
    QList<std::pair<QString, double>> figures;
};

ReportHeading headingOf(const nlohmann::ordered_json &report);

} // namespace reporttree
