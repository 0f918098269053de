/*
 * Turns a report's JSON into the flat values that the dashboard draws. `linesOf` starts a
 * recursion that appends to one shared list in document order and carries the depth down as a
 * parameter, while `headingOf` picks out the header's texts and the summary's figures. All amounts
 * pass through `safeDouble`, so an unreadable one becomes 0 and the rest of the report still
 * shows.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_tree.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace reporttree {

namespace {

QString textAt(const Json &object, const char *key)
{
    return jsonio::textFormOrEmpty(object, key);
}

// `value`, else `amount`, of a row or a summary.
double amountOf(const Json &object)
{
    // Presence decides, not content: a `value` of null beside an `amount` of 5 gives 0.
    return safeDouble(object.contains("value") ? object["value"] : object.value("amount", Json()));
}

QString rowLabel(const Json &row)
{
    for (const char *key : { "name", "account", "label" }) {
        if (row.contains(key) && !row[key].is_null())
            return textAt(row, key);
    }
    return {};
}

// For a section at depth 0 holding one data row, this appends the heading at indent 0, the row at
// indent 2 and, given a summary object, the total at indent 0. A section nested in it has its
// heading at 1.
void addLines(QList<ReportLine> &lines, const Json &rows, int depth)
{
    if (!rows.is_array())
        return;
    for (const Json &row : rows) {
        if (!row.is_object())
            continue;
        const QString type = textAt(row, "type");
        const QString group = textAt(row, "group");
        if (type == u"Section" || !group.isEmpty()) {
            lines.append({ ReportLine::Kind::heading, depth, depth == 0,
                group.isEmpty() ? textAt(row, "header") : group, 0 });
            addLines(lines, row.value("rows", Json()), depth + 1);
            const Json summary = row.value("summary", Json());
            if (summary.is_object())
                lines.append({ ReportLine::Kind::total, depth, false, group, amountOf(summary) });
        } else if (type == u"Data" || row.contains("value")) {
            lines.append(
                { ReportLine::Kind::data, depth + 1, false, rowLabel(row), amountOf(row) });
        }
    }
}

} // namespace

double safeDouble(const Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return 0;
    bool read = false;
    const double parsed
        = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&read);
    return read ? parsed : 0;
}

QString formatKey(const QString &key)
{
    QStringList pieces = QString(key).replace(u'_', u' ').split(u' ');
    for (QString &piece : pieces) {
        // Doubled or leading underscores leave empty pieces, which have no first character to
        // raise.
        if (!piece.isEmpty())
            piece[0] = piece[0].toUpper();
    }
    return pieces.join(u' ');
}

QList<ReportLine> linesOf(const Json &rows, int depth)
{
    QList<ReportLine> lines;
    addLines(lines, rows, depth);
    return lines;
}

ReportHeading headingOf(const Json &report)
{
    ReportHeading heading { textAt(report, "report_name"), textAt(report, "start_period"),
        textAt(report, "end_period"), {} };
    const Json summary = report.value("summary", Json());
    if (summary.is_object()) {
        for (const auto &[key, value] : summary.items())
            heading.figures.append({ QString::fromStdString(key), safeDouble(value) });
    }
    return heading;
}

} // namespace reporttree
