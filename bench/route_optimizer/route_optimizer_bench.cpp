// Times the route optimiser on 12, 50 and 200 stops against the plain computation (every 2-opt
// candidate summed in full), checks that both give the same route, and measures the gap to the
// optimum on routes of 8 to 10 stops. Usage: route_optimizer [file of stops]
//
// With a file (one "latitude,longitude" a line, an optional first line
// "origin:latitude,longitude") it prints the visiting order as indices on one line and the total
// in kilometres with six decimals on the next.

#include "core/services/route_optimizer_service.h"

#include "route_reference.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

std::optional<GeoPoint> parsePoint(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool latitudeOk = false;
    bool longitudeOk = false;
    const GeoPoint point { parts[0].trimmed().toDouble(&latitudeOk),
        parts[1].trimmed().toDouble(&longitudeOk) };
    if (!latitudeOk || !longitudeOk)
        return std::nullopt;
    return point;
}

// Returns the process's exit code: 1 if the file cannot be opened or a line does not parse, and
// then nothing goes to standard output.
int solveFile(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::optional<GeoPoint> origin;
    QList<GeoPoint> stops;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Counted before blank lines are skipped, so the number in an error message is the line's
        // place in the file.
        ++lineNumber;
        if (line.isEmpty())
            continue;
        // Only the first line may carry the prefix. Further down, "origin:41.1,-8.6" goes to
        // parsePoint whole and is refused, because "origin:41.1" is no number.
        const bool isOrigin = lineNumber == 1 && line.startsWith(u"origin:"_s);
        // The prefix "origin:" is seven characters long.
        const auto point = parsePoint(isOrigin ? line.mid(7) : line);
        if (!point) {
            std::fprintf(stderr, "line %d is not latitude,longitude\n", lineNumber);
            return 1;
        }
        if (isOrigin)
            origin = point;
        else
            stops.append(*point);
    }
    const OptimizedRouteResult result = RouteOptimizerService::optimize(origin, stops);
    QStringList indices;
    for (const int index : result.orderedIndices)
        indices.append(QString::number(index));
    std::printf("%s\n%.6f\n", qPrintable(indices.join(u' ')), result.totalDistanceKm);
    return 0;
}

// Gives the mean over all runs, not a median, so one slow run raises it. The clock is read only
// around the whole loop, which keeps its cost out of short runs; runs must be at least 1.
template <typename Work> double millisecondsPerRun(int runs, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run)
        work();
    const std::chrono::duration<double, std::milli> spent
        = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

int timeSizes()
{
    std::printf("%6s %14s %14s %8s\n", "stops", "optimiser ms", "plain sums ms", "same");
    bool allSame = true;
    for (const int count : { 12, 50, 200 }) {
        // One point more than the visits is asked for: with 12 stops, 13 points, the last being
        // the origin and the first 12 the visits.
        const QList<GeoPoint> stops = routereference::randomStops(7, count + 1);
        const std::optional<GeoPoint> origin = stops.back();
        const QList<GeoPoint> visits = stops.first(count);
        // Larger sizes get fewer runs to keep the bench short: 2000, 50 and 2. The plain
        // computation runs just once at 200 stops.
        const int runs = count <= 12 ? 2000 : count <= 50 ? 50 : 2;
        OptimizedRouteResult fast;
        OptimizedRouteResult plain;
        const double fastMs = millisecondsPerRun(
            runs, [&] { fast = RouteOptimizerService::optimize(origin, visits); });
        const double plainMs = millisecondsPerRun(
            count <= 50 ? runs : 1, [&] { plain = routereference::plainOptimize(origin, visits); });
        const bool same = fast == plain;
        // One mismatch keeps this false for the later sizes too, and makes the exit code 1.
        allSame = allSame && same;
        std::printf("%6d %14.3f %14.3f %8s\n", count, fastMs, plainMs, same ? "yes" : "NO");
    }
    std::printf("\n%6s %8s %14s %14s %8s\n", "stops", "origin", "found km", "optimum km", "gap %");
    for (const int count : { 8, 9, 10 }) {
        for (const bool withOrigin : { true, false }) {
            const auto stops = routereference::randomStops(100 + unsigned(count), count + 1);
            const auto origin = withOrigin ? std::optional(stops.back()) : std::nullopt;
            const auto visits = stops.first(count);
            const double found = RouteOptimizerService::optimize(origin, visits).totalDistanceKm;
            const double optimum = routereference::bruteForceOptimum(origin, visits);
            // The gap is relative to the optimum: 10.5 km found against 10 km gives 5.00. It is
            // printed only and does not affect the exit code.
            std::printf("%6d %8s %14.6f %14.6f %8.2f\n", count, withOrigin ? "yes" : "no", found,
                optimum, (found - optimum) / optimum * 100);
        }
    }
    return allSame ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    return argc > 1 ? solveFile(argv[1]) : timeSizes();
}
