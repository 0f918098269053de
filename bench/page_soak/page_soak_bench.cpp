// Opens and closes the built pages fifty times in a row, in a window over the application's route
// table, signed in as a company's owner at the backend stand-in. After the first round and the
// last it prints the resident memory, the live widgets of each page class and the provider states
// the container holds; then a verdict: the memory after the last round within 10% of after the
// first, and no page class alive once its page was closed.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "router/router.h"
#include "state/container.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 50;

// The pages that render a real screen without records of their own.
const std::vector<QString> kBuiltPages = {
    u"/projects/kanban"_s,
    u"/projects"_s,
    u"/projects/job-map"_s,
    u"/company/edit"_s,
    u"/settings/company-files"_s,
    u"/quote-widget"_s,
    u"/notifications"_s,
    u"/changelog"_s,
    u"/clients"_s,
    u"/quotes"_s,
    u"/calendar"_s,
    u"/settings"_s,
    u"/settings/preferences"_s,
    u"/settings/profile"_s,
    u"/settings/profile/change-password"_s,
};

// Where each page is closed to: a page that is not built yet, so nothing of the soaked pages.
const QString kAway = u"/orders"_s;

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::map<std::string, int> liveWidgetsByClass()
{
    std::map<std::string, int> counts;
    for (const QWidget *widget : QApplication::allWidgets())
        ++counts[widget->metaObject()->className()];
    return counts;
}

struct Snapshot {
    double residentMiB = 0;
    std::map<std::string, int> widgets;
    std::size_t providerStates = 0;
};

Snapshot snapshot(state::Container &container)
{
    return { residentMiB(), liveWidgetsByClass(), container.liveStateCount() };
}

void print(const char *title, const Snapshot &s, const std::vector<QString> &pageClasses)
{
    std::printf("%s: RSS %.1f MiB, live widgets %d, provider states %zu\n", title, s.residentMiB,
        int(QApplication::allWidgets().size()), s.providerStates);
    for (const QString &pageClass : pageClasses) {
        const auto it = s.widgets.find(pageClass.toStdString());
        std::printf("  %-32s %d\n", qPrintable(pageClass), it == s.widgets.end() ? 0 : it->second);
    }
}

/// The classes whose live widgets grew between `first` and `last`.
void printGrowth(const Snapshot &first, const Snapshot &last)
{
    for (const auto &[name, count] : last.widgets) {
        const auto before = first.widgets.find(name);
        const int was = before == first.widgets.end() ? 0 : before->second;
        if (count > was)
            std::printf("  grew: %-32s %d -> %d\n", name.c_str(), was, count);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    SignedInWindow shown(shop, kAway, QSize(1280, 800));
    if (!shown.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    state::Container &container = shown.container();

    // The locations given on the command line replace the built pages, to soak a few alone.
    std::vector<QString> pages = kBuiltPages;
    if (argc > 1) {
        pages.clear();
        for (int i = 1; i < argc; ++i)
            pages.push_back(QString::fromLocal8Bit(argv[i]));
    }
    std::vector<QString> pageClasses;
    Snapshot first;
    Snapshot last;
    for (int round = 1; round <= kRounds; ++round) {
        for (const QString &location : pages) {
            const QString pageClass = shown.open(location);
            if (pageClass.isEmpty()) {
                std::fprintf(stderr, "%s did not show\n", qPrintable(location));
                return 1;
            }
            if (round == 1)
                pageClasses.push_back(pageClass);
            shown.router().go(kAway);
            shown.drain();
        }
        if (round == 1 || round % 10 == 0)
            std::printf("round %2d: RSS %.1f MiB, heap in use %.1f MiB, provider states %zu\n",
                round, residentMiB(), double(mallinfo2().uordblks) / (1024.0 * 1024.0),
                container.liveStateCount());
        if (round == 1)
            first = snapshot(container);
        if (round == kRounds)
            last = snapshot(container);
    }

    std::printf("pages: %zu, rounds: %d\n", pages.size(), kRounds);
    print("after the first round", first, pageClasses);
    print("after the last round", last, pageClasses);
    printGrowth(first, last);

    int pagesLeftAlive = 0;
    for (const QString &pageClass : pageClasses)
        pagesLeftAlive += last.widgets.count(pageClass.toStdString()) ? 1 : 0;
    const double growth = (last.residentMiB - first.residentMiB) / first.residentMiB;
    const bool flat = growth <= 0.10;
    const bool closed = pagesLeftAlive == 0;
    std::printf("verdict: %s (RSS %+.1f%%, page classes left alive %d; provider states %zu -> "
                "%zu)\n",
        flat && closed ? "PASS" : "FAIL", growth * 100, pagesLeftAlive, first.providerStates,
        last.providerStates);
    return flat && closed ? 0 : 2;
}
