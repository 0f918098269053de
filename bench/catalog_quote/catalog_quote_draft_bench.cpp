// How long the catalog quote's sections take to show a draft of 300 boxes again after one edit
// and to paint it: the page does this on every click of a box's plus or minus.

#include "presentation/features/catalog_quote/widgets/draft_sections.h"

#include "bench_timing.h"
#include "state/container.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoxes = 300;
constexpr int kEdits = 30;

layout::CatalogQuoteDraft draftOfBoxes(int count)
{
    layout::CatalogQuoteDraft draft;
    for (int i = 0; i < count; ++i) {
        const layout::CatalogItem item { .id = QString::number(i),
            .sku = u"B"_s + QString::number(i),
            .description = u"Base cabinet"_s };
        draft = draft.addItem(item, 1 + i % 3, i % 2 ? u"L"_s : u"R"_s,
            { { 45, u"Finished end left"_s } }, u"Kitchen"_s);
    }
    return draft;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    state::Container container;
    auto *sections = new CatalogDraftSections(container);
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(sections);
    area.resize(1280, 900);
    area.show();
    layout::CatalogQuoteDraft draft = draftOfBoxes(kBoxes);
    sections->show(draft, std::nullopt, std::nullopt);
    QApplication::processEvents();
    QPixmap canvas(area.size());
    bench::report("300 boxes shown after an edit",
        bench::timed(kEdits,
            [&](int run) {
                draft = draft.setItemQty(run % kBoxes, 2 + run % 5);
                sections->show(draft, std::nullopt, std::nullopt);
                area.render(&canvas);
            }),
        16);
    return 0;
}
