/*
 * Rebuilds a JSON value recursively with its non-finite numbers replaced, carrying the path down
 * so that each one can be located. The drawing variant collects those paths and sends one message
 * through the crash reporting.
 */
#include "core/errors/finite_json.h"

#include "core/errors/crash_reporting.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kReportedPaths = 10;

} // namespace

nlohmann::ordered_json finiteJson(
    const nlohmann::ordered_json &value, const BadNumberPath &onBadPath, const QString &path)
{
    // Only floating-point values can be NaN or infinite; integers, strings, booleans and null
    // reach the final return as they are.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        if (onBadPath)
            onBadPath(path);
        return 0.0;
    }
    if (value.is_object()) {
        nlohmann::ordered_json result = nlohmann::ordered_json::object();
        for (auto member = value.begin(); member != value.end(); ++member) {
            // For key "length" under "$.walls[2]", the path passed down is "$.walls[2].length".
            result[member.key()] = finiteJson(
                *member, onBadPath, path + u'.' + QString::fromStdString(member.key()));
        }
        return result;
    }
    if (value.is_array()) {
        nlohmann::ordered_json result = nlohmann::ordered_json::array();
        for (std::size_t index = 0; index < value.size(); ++index) {
            result.push_back(
                finiteJson(value[index], onBadPath, path + u'[' + QString::number(index) + u']'));
        }
        return result;
    }
    return value;
}

nlohmann::ordered_json finiteDrawingJson(
    const nlohmann::ordered_json &drawing, CrashReporting &reporting)
{
    QStringList badPaths;
    nlohmann::ordered_json cleaned
        = finiteJson(drawing, [&badPaths](const QString &path) { badPaths.append(path); });
    if (!badPaths.isEmpty()) {
        // The first bad path is the key, so a later drawing whose first bad path is the same sends
        // nothing, even if its other paths differ.
        reporting.captureMessageOnce(badPaths.first(),
            u"Non-finite number in drawing JSON: "_s
                + badPaths.mid(0, kReportedPaths).join(u", "_s));
    }
    return cleaned;
}
