/*
 * Runs the change of one run's cabinet line and door colour from question to finished drawing. The
 * coroutine asks for a choice, fetches the chosen line's items, switches the run's boxes to them
 * and only then writes the document and the joined item list in one call. It waits twice, and the
 * view, the editor or the run may disappear meanwhile, so all three are checked again before the
 * drawing is touched. Every early exit leaves the document as it was.
 */
#include "presentation/features/layout/islands/run_look.h"

#include "features/layout/domain/line_switch.h"
#include "features/layout/drawing/plan_geometry.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_islands_checks.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/kitchen_look_sheet.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kLookNotice = 4s;

// Returns a copy, so the caller's run stays valid when the document is replaced during a wait.
std::optional<layout::FreestandingRun> runToLook(
    const layout::LayoutDocument &doc, const QString &runId)
{
    for (const layout::FreestandingRun &run : doc.runs()) {
        if (run.id == runId)
            return run;
    }
    return std::nullopt;
}

// A swatch that does not parse as a door colour counts as none, so it never reaches the run.
std::optional<QString> lineSwatch(const QList<CatalogLine> &lines, const QString &lineId)
{
    for (const CatalogLine &line : lines) {
        if (line.id == lineId && layout::doorColorFromHex(line.swatchHex))
            return line.swatchHex;
    }
    return std::nullopt;
}

// The drawing's items with the target line's, one per id; the target's win.
QList<layout::CatalogItem> joinedItems(
    const QList<layout::CatalogItem> &known, const QList<layout::CatalogItem> &target)
{
    // Known items A and B with target items B and C give the target's B and C, followed by A.
    QList<layout::CatalogItem> joined = target;
    QSet<QString> ids;
    for (const layout::CatalogItem &item : target)
        ids.insert(item.id);
    for (const layout::CatalogItem &item : known) {
        if (!ids.contains(item.id))
            joined.append(item);
    }
    return joined;
}

layout::LayoutDocument withRunLook(const layout::LayoutDocument &doc, const QString &runId,
    const std::optional<QString> &lineId, const std::optional<QString> &hex)
{
    QList<layout::FreestandingRun> runs = doc.runs();
    for (layout::FreestandingRun &run : runs) {
        if (run.id != runId)
            continue;
        run.lineId = lineId;
        run.doorColorHex = hex;
        run = layout::FreestandingRun::fromJson(run.toJson());
    }
    return doc.withRuns(std::move(runs));
}

} // namespace

QCoro::Task<void> changeRunLook(QWidget *view, LayoutEditorState &state, QString runId)
{
    // From the first wait on, the editor is reached through this pointer and not through the
    // reference, which could dangle.
    QPointer guard(view);
    QPointer editor(&state);
    const std::optional<layout::FreestandingRun> run = runToLook(state.doc(), runId);
    if (!run)
        co_return;
    const AppLocalizations l10n = pageTexts(view);
    LookSheetArgs args { .lines = state.lines(),
        .lineId = run->lineId,
        .hex = run->doorColorHex,
        .title
        = texts::layRunLookOf(l10n, runLabel(l10n, state.doc(), *run), texts::layRunLook(l10n)),
        .inheritLabel = texts::layRunInherit(l10n) };
    auto asking = KitchenLookSheet::ask(view, std::move(args));
    const std::optional<LookChoice> choice = co_await std::move(asking);
    if (!guard || !editor || !choice)
        co_return;
    // A choice without a line means the run takes the kitchen's, so the items of the kitchen's
    // line are needed. If the kitchen has none either, there is nothing to switch to.
    const std::optional<QString> target = choice->lineId ? choice->lineId : editor->lineId();
    if (!target)
        co_return;
    QList<layout::CatalogItem> targetItems;
    try {
        auto fetching = editor->lineItems(*target);
        targetItems = co_await std::move(fetching);
    } catch (...) {
        if (guard)
            SnackBarHelper::showApiError(guard, std::current_exception());
        co_return;
    }
    // The run may have been deleted while the items were loading.
    if (!guard || !editor || !runToLook(editor->doc(), runId))
        co_return;
    // Works on the editor's present document, so edits made during the waits are kept.
    const layout::LineSwitch switched = layout::switchLine(
        editor->doc(), editor->items(), *target, targetItems, layout::ShopUnits::current(), runId);
    if (!switched.unmatched.isEmpty()) {
        QStringList skus;
        for (const layout::UnmatchedSku &missing : switched.unmatched)
            skus.append(missing.sku);
        SnackBarHelper::showError(
            guard, texts::layRunMissing(pageTexts(guard), skus.join(u", "_s)), kLookNotice);
        co_return;
    }
    // A picked colour wins; a picked line without a colour brings its swatch. With neither, the
    // colour stays empty and the run follows the kitchen.
    std::optional<QString> hex = choice->hex;
    if (!hex && choice->lineId)
        hex = lineSwatch(editor->lines(), *choice->lineId);
    // Stores the choice, not the target: an empty line id keeps the run tied to the kitchen's
    // line. The old items stay in the list because the other boxes still refer to them.
    editor->set(withRunLook(switched.doc, runId, choice->lineId, hex),
        joinedItems(editor->items(), targetItems));
    editor->selectArea(run->sideId(layout::RunSide::work));
}
