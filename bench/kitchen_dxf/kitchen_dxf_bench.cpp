// Writes the DXF of a kitchen of 4 walls, an island and 80 boxes (its plan and every elevation)
// twenty times, then hands the file to ezdxf_peer.py, which audits it and writes the same
// entities as a new drawing with ezdxf. Prints each writer's bytes and median wall-clock and
// processor times, our share of each, and both files' audits. Meant for a Release build.
// Given a folder, both files are left there to be looked at.

#include "bench_timing.h"

#include "features/layout/shop/layout_dxf.h"
#include "l10n/app_localizations.h"

#include "eighty_box_kitchen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 20;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const layout::LayoutDocument doc = layout::eightyBoxKitchen();
    const QHash<QString, layout::BoxSpec> specs = layout::eightyBoxKitchenSpecs();
    const AppLocalizations l10n(u"en"_s);

    std::vector<double> times;
    std::vector<double> cpuTimes;
    QByteArray ours;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = bench::cpuMilliseconds();
        ours = layout::layoutDxf(doc, specs, l10n).toLatin1();
        cpuTimes.push_back(bench::cpuMilliseconds() - cpuStart);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    QFile saved(folder + u"/ours.dxf"_s);
    saved.open(QIODevice::WriteOnly);
    saved.write(ours);
    saved.close();
    const QJsonObject job { { u"input"_s, saved.fileName() },
        { u"output"_s, folder + u"/ezdxf.dxf"_s }, { u"runs"_s, kRuns } };
    const QString jobPath = folder + u"/job.json"_s;
    QFile jobFile(jobPath);
    jobFile.open(QIODevice::WriteOnly);
    jobFile.write(QJsonDocument(job).toJson());
    jobFile.close();

    QProcess peer;
    peer.start(u"/usr/bin/python3"_s, { QStringLiteral(TORVANEL_PEER_SCRIPT), jobPath });
    peer.waitForFinished(-1);
    const QJsonObject theirs = QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
    if (peer.exitCode() != 0 || theirs.isEmpty()) {
        std::fprintf(stderr, "ezdxf_peer.py failed: %s\n", peer.readAllStandardError().constData());
        return 1;
    }
    const double ourTime = bench::percentile(times, 0.5);
    const double ourCpu = bench::percentile(cpuTimes, 0.5);
    const double theirTime = theirs.value(u"ms"_s).toDouble();
    const double theirCpu = theirs.value(u"cpuMs"_s).toDouble();
    const double theirBytes = theirs.value(u"bytes"_s).toDouble();
    std::printf("%d entities\n", theirs.value(u"entities"_s).toInt());
    std::printf(
        "%-8s %12s %10s %10s %12s\n", "writer", "bytes", "median ms", "cpu ms", "audit issues");
    std::printf("%-8s %12lld %10.1f %10.1f %12d\n", "kit", static_cast<long long>(ours.size()),
        ourTime, ourCpu, theirs.value(u"ourAudit"_s).toInt());
    std::printf("%-8s %12.0f %10.1f %10.1f %12d\n", "ezdxf", theirBytes, theirTime, theirCpu,
        theirs.value(u"theirAudit"_s).toInt());
    std::printf("kit / ezdxf: bytes %.2f, time %.2f, cpu time %.2f\n",
        double(ours.size()) / theirBytes, ourTime / theirTime, ourCpu / theirCpu);
    return theirs.value(u"ourAudit"_s).toInt() == 0 ? 0 : 1;
}
