// The quality and speed of the sheet nesting.
//
// Without arguments: plans the instances of the published two-dimensional bin packing classes
// (Berkey and Wang 1 to 6, Martello and Vigo 7, 8 and 10; n from 20 to 100, ten seeded instances
// each), with pieces free to turn and with every piece held to its grain, and prints for each class
// and over all 450 the area bound L0, a stronger lower bound from pairs of side functions, and the
// sheets used over each, and the time over all; checks every plan; then times plans of 300 kitchen
// pieces.
//
// With a FILE: plans the cut list in it (first line: sheet width, height and kerf; then one piece a
// line: width, height, quantity, and "grain" or "free") and prints one line per placed piece,
// "sheet x y width height rotated", then "sheets N".
//
// The same instances are packed by the npm package maxrects-packer, run by node from the folder
// given with --peer FOLDER (by default peer/ beside this program; `npm install maxrects-packer`
// there), and its figures printed beside ours; without it, ours alone.

#include "features/layout/shop/cutting_plan_check.h"
#include "features/layout/shop/sheet_nesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using layout::CutPart;
using layout::CuttingPlan;
using layout::SheetSize;

namespace {

struct Instance {
    double binW = 0;
    double binH = 0;
    QList<CutPart> parts;
};

CutPart piece(double w, double h, bool grain, int index)
{
    return CutPart { .label = u"#%1"_s.arg(index),
        .lengthIn = w,
        .material = grain ? u"front"_s : u"carcass"_s,
        .part = u"P"_s,
        .qty = 1,
        .widthIn = h };
}

int uniform(QRandomGenerator &random, int lo, int hi)
{
    return lo + int(random.bounded(hi - lo + 1));
}

// Martello and Vigo's four item types over a W by H bin.
std::pair<int, int> itemOfType(QRandomGenerator &random, int type, int W, int H)
{
    switch (type) {
    case 1:
        return { uniform(random, 2 * W / 3, W), uniform(random, 1, H / 2) };
    case 2:
        return { uniform(random, 1, W / 2), uniform(random, 2 * H / 3, H) };
    case 3:
        return { uniform(random, W / 2, W), uniform(random, H / 2, H) };
    default:
        return { uniform(random, 1, W / 2), uniform(random, 1, H / 2) };
    }
}

Instance instanceOf(int cls, int n, QRandomGenerator &random, bool grain)
{
    struct BerkeyWang {
        int bin;
        int itemMax;
    };
    static const BerkeyWang classes[] { { 10, 10 }, { 30, 10 }, { 40, 35 }, { 100, 35 },
        { 100, 100 }, { 300, 100 } };
    Instance instance;
    if (cls <= 6) {
        const BerkeyWang c = classes[cls - 1];
        instance.binW = instance.binH = c.bin;
        for (int i = 0; i < n; ++i)
            instance.parts.append(
                piece(uniform(random, 1, c.itemMax), uniform(random, 1, c.itemMax), grain, i));
        return instance;
    }
    instance.binW = instance.binH = 100;
    const int main = cls == 7 ? 1 : cls == 8 ? 2 : 4;
    for (int i = 0; i < n; ++i) {
        const double draw = random.generateDouble();
        int type = main;
        if (draw >= 0.7) {
            QList<int> others { 1, 2, 3, 4 };
            others.removeAll(main);
            type = others[std::min(int((draw - 0.7) / 0.1), 2)];
        }
        const auto [w, h] = itemOfType(random, type, 100, 100);
        instance.parts.append(piece(w, h, grain, i));
    }
    return instance;
}

int areaBound(const Instance &instance)
{
    double area = 0;
    for (const CutPart &part : instance.parts)
        area += part.lengthIn * part.widthIn;
    return int(std::ceil(area / (instance.binW * instance.binH) - 1e-9));
}

// A function of one side of a piece that keeps any set of sides fitting side by side within the
// bin's side fitting (a dual feasible function): the sides such functions give a bin's pieces, the
// one across the bin times the one along it, add up to at most the bin's area, so their sum over
// all the pieces, over the bin's area, is a lower bound on the bins.
using SideFunction = std::function<double(double)>;

// The identity (which gives L0); for each side e of a piece up to half the bin's, sides under e
// dropped and sides over C - e made whole; and for k from 1 to 20, the side counted in (k + 1)ths
// of the bin rounded down to whole kths, or kept where it is a whole number of (k + 1)ths.
std::vector<SideFunction> sideFunctions(const std::vector<double> &sides, double C)
{
    std::vector<SideFunction> functions { [](double x) { return x; } };
    std::vector<double> small;
    for (const double e : sides) {
        if (e <= C / 2)
            small.push_back(e);
    }
    std::sort(small.begin(), small.end());
    small.erase(std::unique(small.begin(), small.end()), small.end());
    for (const double e : small) {
        functions.push_back([e, C](double x) { return x > C - e ? C : x < e ? 0 : x; });
    }
    for (int k = 1; k <= 20; ++k) {
        functions.push_back([k, C](double x) {
            const double parts = x * (k + 1) / C;
            const double whole = std::round(parts);
            if (std::abs(parts - whole) < 1e-9)
                return x;
            return std::floor(parts) * C / k;
        });
    }
    return functions;
}

// The strongest of the bounds that pairs of side functions give, across and along the bin. A piece
// free to turn counts the lesser of its two ways round, since a plan may place it either way. With
// both functions the identity this is L0; with sides over half the bin made whole it counts the
// pieces that cannot share a bin; with one of them it is the one-dimensional bound over the pieces
// wider than half the bin, and with sides under e dropped the area left where those pieces leave
// no room.
int sideBound(const Instance &instance, bool rotation)
{
    std::vector<double> across;
    std::vector<double> along;
    for (const CutPart &part : instance.parts) {
        across.push_back(part.lengthIn);
        along.push_back(part.widthIn);
        if (rotation) {
            across.push_back(part.widthIn);
            along.push_back(part.lengthIn);
        }
    }
    const std::vector<SideFunction> fs = sideFunctions(across, instance.binW);
    const std::vector<SideFunction> gs = sideFunctions(along, instance.binH);
    const std::size_t n = std::size_t(instance.parts.size());
    // Each function's value of each piece's length and width.
    const auto valuesOf = [&](const std::vector<SideFunction> &functions) {
        std::vector<std::vector<std::pair<double, double>>> values;
        for (const SideFunction &f : functions) {
            values.emplace_back();
            for (const CutPart &part : instance.parts)
                values.back().emplace_back(f(part.lengthIn), f(part.widthIn));
        }
        return values;
    };
    const auto fv = valuesOf(fs);
    const auto gv = valuesOf(gs);
    const double binArea = instance.binW * instance.binH;
    double best = 0;
    for (const auto &f : fv) {
        for (const auto &g : gv) {
            double sum = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const double upright = f[j].first * g[j].second;
                sum += rotation ? std::min(upright, f[j].second * g[j].first) : upright;
            }
            best = std::max(best, sum);
        }
    }
    return int(std::ceil(best / binArea - 1e-9));
}

const int kClasses[] { 1, 2, 3, 4, 5, 6, 7, 8, 10 };
constexpr int kPerClass = 50; // n from 20 to 100 by 20, ten seeds each

std::vector<Instance> instancesOf(bool grain)
{
    std::vector<Instance> instances;
    for (const int cls : kClasses) {
        for (int n = 20; n <= 100; n += 20) {
            for (int seed = 0; seed < 10; ++seed) {
                QRandomGenerator random(quint32(cls * 100000 + n * 100 + seed));
                instances.push_back(instanceOf(cls, n, random, grain));
            }
        }
    }
    return instances;
}

// The npm package maxrects-packer, run by node from its folder on the same instances: the bins
// of each of its three packing logics, and the time each took over all of them.
struct Peer {
    std::vector<std::vector<int>> bins;
    std::vector<double> ms;
};

std::optional<Peer> peerOn(
    const std::vector<Instance> &instances, bool rotation, const QString &folder)
{
    if (!QFile::exists(folder + u"/node_modules/maxrects-packer/package.json"_s))
        return std::nullopt;
    nlohmann::json input { { "rotation", rotation }, { "instances", nlohmann::json::array() } };
    for (const Instance &instance : instances) {
        nlohmann::json items = nlohmann::json::array();
        for (const CutPart &part : instance.parts)
            items.push_back({ part.lengthIn, part.widthIn });
        input["instances"].push_back(
            { { "bin", { instance.binW, instance.binH } }, { "items", items } });
    }
    QProcess node;
    node.start(u"node"_s, { QStringLiteral(CUTTING_PLAN_PEER_SCRIPT), folder });
    if (!node.waitForStarted())
        return std::nullopt;
    node.write(QByteArray::fromStdString(input.dump()));
    node.closeWriteChannel();
    node.waitForFinished(-1);
    const nlohmann::json output
        = nlohmann::json::parse(node.readAllStandardOutput().toStdString(), nullptr, false);
    if (node.exitCode() != 0 || !output.contains("logics")) {
        std::fprintf(stderr, "%s", node.readAllStandardError().constData());
        return std::nullopt;
    }
    Peer peer;
    for (const nlohmann::json &logic : output["logics"]) {
        peer.bins.push_back(logic["bins"].get<std::vector<int>>());
        peer.ms.push_back(logic["ms"].get<double>());
    }
    return peer;
}

int quality(const QString &peerFolder)
{
    int faults = 0;
    for (const bool grain : { false, true }) {
        const std::vector<Instance> instances = instancesOf(grain);
        std::vector<int> sheets;
        const auto start = std::chrono::steady_clock::now();
        for (const Instance &instance : instances) {
            const CuttingPlan plan
                = layout::nestPieces(instance.parts, { 0, instance.binW, instance.binH }, grain);
            faults += int(layout::planFaults(plan, instance.parts).size());
            sheets.push_back(int(plan.sheets.size()));
        }
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
        const std::optional<Peer> peer = peerOn(instances, !grain, peerFolder);
        // A plan on fewer sheets than the bound would show the bound wrong: counted as a fault.
        std::vector<int> bounds;
        for (std::size_t i = 0; i < instances.size(); ++i) {
            bounds.push_back(sideBound(instances[i], !grain));
            if (bounds[i] > sheets[i]) {
                std::printf(
                    "  instance %zu: %d sheets under its bound %d\n", i, sheets[i], bounds[i]);
                ++faults;
            }
        }
        std::printf("%s: L0, the side functions' bound; sheets over each: ours%s\n",
            grain ? "grain-locked" : "rotation allowed",
            peer ? ", maxrects-packer's best logic per instance; its logics 0 1 2 over L0" : "");
        // Totals of ours, the peer's best per instance, and each of its logics.
        const auto sums = [&](std::size_t from, std::size_t to) {
            std::vector<long long> sum(peer ? 2 + peer->bins.size() : 1, 0);
            long long l0 = 0;
            long long bound = 0;
            for (std::size_t i = from; i < to; ++i) {
                l0 += areaBound(instances[i]);
                bound += bounds[i];
                sum[0] += sheets[i];
                if (!peer)
                    continue;
                int best = std::numeric_limits<int>::max();
                for (std::size_t logic = 0; logic < peer->bins.size(); ++logic) {
                    best = std::min(best, peer->bins[logic][i]);
                    sum[2 + logic] += peer->bins[logic][i];
                }
                sum[1] += best;
            }
            const auto over = [](long long s, long long b) {
                return u"%1"_s.arg(double(s) / double(b), 0, 'f', 4);
            };
            QString row = u"L0 %1, bound %2 (%3 L0); ours %4: %5 L0, %6 bound"_s.arg(l0, 5)
                              .arg(bound, 5)
                              .arg(over(bound, l0))
                              .arg(sum[0], 5)
                              .arg(over(sum[0], l0), over(sum[0], bound));
            if (peer) {
                row += u"; peer best %1 L0, %2 bound; logics"_s.arg(
                    over(sum[1], l0), over(sum[1], bound));
                for (std::size_t s = 2; s < sum.size(); ++s)
                    row += u" "_s + over(sum[s], l0);
            }
            return row;
        };
        for (std::size_t c = 0; c < std::size(kClasses); ++c)
            std::printf("  class %2d, %s\n", kClasses[c],
                qPrintable(sums(c * kPerClass, (c + 1) * kPerClass)));
        std::printf("  all,      %s\n", qPrintable(sums(0, instances.size())));
        std::printf("  time over all %zu: ours %.0f ms", instances.size(), ms);
        if (peer) {
            std::printf(", maxrects-packer");
            for (const double logicMs : peer->ms)
                std::printf(" %.0f", logicMs);
            std::printf(" ms\n");
        } else {
            std::printf("\n  maxrects-packer is missing (npm install maxrects-packer in %s)\n",
                qPrintable(peerFolder));
        }
    }
    std::printf("plan and bound faults: %d\n", faults);
    return faults;
}

void timing()
{
    QRandomGenerator random(7);
    QList<CutPart> parts;
    for (int i = 0; i < 300; ++i) {
        const double length = 4 + random.bounded(80.0);
        const double width = 3 + random.bounded(21.0);
        parts.append(piece(
            std::round(length * 8) / 8, std::round(width * 8) / 8, random.bounded(3) == 0, i));
    }
    std::vector<double> times;
    for (int run = 0; run < 31; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const CuttingPlan plan = layout::nestPieces(parts, { 0.125, 96, 48 }, true);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (run == 0)
            std::printf(
                "300 kitchen pieces: %lld sheets\n", static_cast<long long>(plan.sheets.size()));
    }
    std::sort(times.begin(), times.end());
    std::printf("300 kitchen pieces: median %.2f ms over %zu runs\n", times[times.size() / 2],
        times.size());
}

int planFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 2;
    }
    QTextStream in(&file);
    const QStringList sheet = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (sheet.size() < 3) {
        std::fprintf(stderr, "the first line needs the sheet's width, height and kerf\n");
        return 2;
    }
    QList<CutPart> parts;
    bool anyGrain = false;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 4)
            continue;
        CutPart part = piece(
            fields[0].toDouble(), fields[1].toDouble(), fields[3] == u"grain"_s, int(parts.size()));
        part.qty = fields[2].toInt();
        anyGrain = anyGrain || fields[3] == u"grain"_s;
        parts.append(part);
    }
    const CuttingPlan plan = layout::nestPieces(
        parts, { sheet[2].toDouble(), sheet[0].toDouble(), sheet[1].toDouble() }, anyGrain);
    for (qsizetype s = 0; s < plan.sheets.size(); ++s) {
        for (const layout::SheetPlacement &p : plan.sheets[s].parts)
            std::printf("%lld %g %g %g %g %d\n", static_cast<long long>(s + 1), p.x, p.y, p.l, p.w,
                p.turned ? 1 : 0);
    }
    std::printf("sheets %lld\n", static_cast<long long>(plan.sheets.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && args[1] != u"--peer"_s)
        return planFile(args[1]);
    const int faults
        = quality(args.size() > 2 ? args[2] : QStringLiteral(CUTTING_PLAN_PEER_FOLDER));
    timing();
    return faults == 0 ? 0 : 1;
}
