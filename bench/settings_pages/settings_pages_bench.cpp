// Prints the frame times of the card designer's live preview while fields are switched on and
// off (the longest and the median of 100 toggles, each from the new field list to the repainted
// card), the time from a reply of 50 departments to the painted departments page (median and
// p95 of 20 pages), and the client portal page from asking for it to its painted frame with the
// backend stand-in's settings loaded (20 openings).

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/common/projects/kanban_card_field_order.h"
#include "presentation/common/projects/kanban_card_fields_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/team/departments_provider.h"
#include "presentation/features/settings/company/departments/departments_screen.h"
#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"
#include "presentation/features/settings/kanban_card_designer/kanban_card_preview.h"

#include "l10n/localization_scope.h"

#include "router/router.h"
#include "state/container.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kToggles = 100;
constexpr int kDepartments = 50;
constexpr int kPages = 20;

// The field list as a store would answer it, changed by the bench itself.
class BenchCardFields : public KanbanCardFields {
public:
    QCoro::Task<QList<KanbanCardFieldPref>> build() override
    {
        QList<KanbanCardFieldPref> fields;
        const QStringList header { u"name"_s, u"code"_s, u"client"_s, u"billToAccount"_s,
            u"salesperson"_s, u"location"_s };
        for (qsizetype i = 0; i < header.size(); ++i)
            fields.append({ header[i], u"header"_s, true, i });
        const QStringList footer { u"value"_s, u"daysInStage"_s, u"deadline"_s, u"counts"_s };
        for (qsizetype i = 0; i < footer.size(); ++i)
            fields.append({ footer[i], u"footer"_s, true, i });
        co_return fields;
    }
    void show(QList<KanbanCardFieldPref> fields) { setData(std::move(fields)); }
};

Project benchProject()
{
    Project project;
    project.id = u"p1"_s;
    project.title = u"Walnut kitchen with island"_s;
    project.code = u"PRJ-0042"_s;
    project.totalValue = 48250.0;
    return project;
}

void benchPreviewToggles()
{
    state::Container container;
    container.overrideWith(
        kanbanCardFieldsProvider, [] { return std::make_shared<BenchCardFields>(); });
    container.overrideWithValue(projectsByKanbanStageProvider,
        KanbanColumns { { u"lead"_s, QList<Project> { benchProject() } } });
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *preview = new KanbanCardPreview(container, &window);
    window.resize(400, 300);
    preview->resize(400, 300);
    window.show();
    while (!container.read(kanbanCardFieldsProvider).hasValue())
        QCoreApplication::processEvents();
    const auto fields = container.notifier(kanbanCardFieldsProvider);
    auto *bench = static_cast<BenchCardFields *>(fields.get());
    std::vector<double> frames;
    for (int i = 0; i < kToggles; ++i) {
        QElapsedTimer timer;
        timer.start();
        bench->show(withFieldVisibilityToggled(
            container.read(kanbanCardFieldsProvider).value(), i % 2 ? u"value"_s : u"client"_s));
        container.settle();
        preview->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("card designer preview per toggle: median %.2f ms, longest %.2f ms (budget 16.7)\n",
        bench::percentile(frames, 0.5), *std::max_element(frames.begin(), frames.end()));
}

void benchDepartments()
{
    QList<Department> departments;
    for (int i = 0; i < kDepartments; ++i) {
        Department department;
        department.id = QString::number(i + 1);
        department.name = u"Department %1"_s.arg(i + 1);
        department.description = u"Builds, measures and installs the boxes"_s;
        department.activityTypes = { u"install"_s, u"measurement"_s };
        departments.append(department);
    }
    std::vector<double> pages;
    for (int run = 0; run < kPages; ++run) {
        state::Container container;
        container.overrideWithValue(departmentsProvider, departments);
        QElapsedTimer timer;
        timer.start();
        QWidget window;
        new LocalizationScope(&window, QLocale(QLocale::English));
        auto *screen = new DepartmentsScreen(container, &window);
        window.resize(1280, 720);
        screen->resize(1280, 720);
        window.show();
        while (container.read(departmentsProvider).isLoading())
            QCoreApplication::processEvents();
        container.settle();
        QCoreApplication::processEvents();
        window.repaint();
        pages.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("50 departments painted: median %.1f ms, p95 %.1f ms (budget 150)\n",
        bench::percentile(pages, 0.5), bench::percentile(pages, 0.95));
}

void benchPortalPage()
{
    StandInShop shop;
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        return;
    }
    const QString away = u"/orders"_s;
    const QString portal = u"/settings/client-portal"_s;
    SignedInWindow shown(shop, away, QSize(1280, 720));
    if (!shown.signedIn()) {
        std::printf("signing in at the backend stand-in failed\n");
        return;
    }
    const bench::Figures figures = bench::timed(kPages, [&](int) {
        shown.router().go(away);
        shown.drain();
        shown.open(portal);
        auto *screen = shown.window().findChild<ClientPortalSettingsScreen *>();
        while (screen != nullptr && !screen->isLoaded())
            QCoreApplication::processEvents();
        shown.window().repaint();
    });
    bench::report("client portal page painted from the reply", figures, 100);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchPreviewToggles();
    benchDepartments();
    benchPortalPage();
    return 0;
}
