/*
 * Moves a kitchen drawing from one catalog line to another and tells the user how it went.
 * checkOtherLines() counts what lies outside the line, asks whether to move it and, if so, calls
 * moveToLine(). That one gathers the items of the target line, of the runs' own lines and of the
 * lines the drawing still uses, then lets layout::switchLine() do the matching. Both return a
 * LineSwitchResult, whose unmatched entries showLineSwitched() lists in a notice with an undo
 * action.
 */
#include "presentation/common/layout_pricing/line_move.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using LayoutItem = layout::CatalogItem;
using layout::LayoutDocument;

namespace {

constexpr auto kSwitchedNotice = 8s;
// The answers start above QDialog's own codes, Rejected (0) and Accepted (1), so closing the
// dialog cannot be taken for one of them.
enum AwayAnswer { awayKeepOut = 10, awayMove };

QCoro::Task<QList<LayoutItem>> lineItems(
    std::shared_ptr<LayoutPricingHolder> catalog, QString lineId)
{
    // Neither a kind nor a query is given, so the request covers the whole line.
    auto fetching = catalog->allItems(lineId, std::nullopt, std::nullopt);
    co_return layoutItemsOf(co_await std::move(fetching));
}

// `more` after `items`, one per id: a later item replaces an earlier one in its place.
void mergeItems(QList<LayoutItem> &items, const QList<LayoutItem> &more)
{
    // Merging b (newer) and c into a, b gives a, b (newer), c: the order of the known items is
    // kept.
    for (const LayoutItem &item : more) {
        const auto same = std::ranges::find_if(
            items, [&](const LayoutItem &known) { return known.id == item.id; });
        if (same == items.end())
            items.append(item);
        else
            *same = item;
    }
}

QSet<QString> itemIdsOf(const QList<LayoutItem> &items)
{
    QSet<QString> ids;
    for (const LayoutItem &item : items)
        ids.insert(item.id);
    return ids;
}

bool onOwnLineRun(const LayoutDocument &doc, const layout::BoxPlacement &box)
{
    // A box on an ordinary wall has no run, and a run without its own line follows the kitchen's;
    // both give false.
    const std::optional<layout::RunArea> area = doc.runOf(box.wallId);
    return area && area->run.lineId;
}

// The catalog items of boxes and moldings the target line does not hold.
QStringList neededIds(const LayoutDocument &doc, const QSet<QString> &targetIds)
{
    const layout::OutsideLine outside = layout::outsideLine(doc, targetIds);
    QStringList needed;
    for (const layout::BoxPlacement &box : outside.boxes) {
        // A box on a run with its own line belongs to that other line on purpose, so it is not
        // moved. Repeated items are listed once.
        if (!onOwnLineRun(doc, box) && !needed.contains(box.catalogItemId))
            needed.append(box.catalogItemId);
    }
    for (const auto &[kind, choice] : outside.moldings) {
        // The id is read without a check, so outsideLine() must report only moldings that have an
        // item. Disabled moldings are not skipped here, unlike in the count of checkOtherLines().
        if (!needed.contains(*choice.catalogItemId))
            needed.append(*choice.catalogItemId);
    }
    return needed;
}

QString unmatchedText(const AppLocalizations &l10n, const layout::UnmatchedSku &entry)
{
    // A single piece shows just its SKU and three show as "3 × SKU"; a suggestion, where there is
    // one, follows after a dot.
    QString text
        = entry.count == 1 ? entry.sku : QString::number(entry.count) + u" × "_s + entry.sku;
    if (entry.suggestion)
        text += u" · "_s + texts::cmpTry(l10n, entry.suggestion->sku);
    return text;
}

QCoro::Task<int> askAway(QWidget *view, int count, QString lineName)
{
    const AppLocalizations l10n = pageTexts(view);
    auto *dialog = new ui::Dialog(texts::cmpAwayTitle(l10n), view);
    dialog->setObjectName(u"compareAwayDialog"_s);
    dialog->setMessage(texts::cmpAway(l10n, count, lineName));
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, dialog);
    close->setObjectName(u"compareAwayClose"_s);
    close->setToolTip(texts::cancel(l10n));
    dialog->contentLayout()->addWidget(close, 0, Qt::AlignRight);
    // The close button rejects the dialog, which gives a code that is neither answer;
    // checkOtherLines() takes that as a cancel.
    QObject::connect(close, &ui::IconButton::clicked, dialog, &QDialog::reject);
    dialog->addAction(texts::cmpAwayKeepOut(l10n), ui::Dialog::ActionRole::Secondary, awayKeepOut)
        ->setObjectName(u"compareAwayKeepOut"_s);
    dialog->addAction(texts::cmpAwayMove(l10n), ui::Dialog::ActionRole::Primary, awayMove)
        ->setObjectName(u"compareAwayMove"_s);
    auto answering = answerOf<int>(dialog, finishedCode);
    co_return co_await std::move(answering);
}

} // namespace

// Each line is listed once, in the order of the runs; runs that follow the kitchen's line add
// nothing.
QStringList runLines(const LayoutDocument &doc)
{
    QStringList lines;
    for (const layout::FreestandingRun &run : doc.runs()) {
        if (run.lineId && !lines.contains(*run.lineId))
            lines.append(*run.lineId);
    }
    return lines;
}

// Two lists are kept apart: items is what the result carries, the target line plus the runs'
// lines, while known grows into the source that the old boxes are looked up in. Failures are
// thrown to the caller.
QCoro::Task<LineSwitchResult> moveToLine(std::shared_ptr<LayoutPricingHolder> catalog,
    LayoutDocument doc, QList<LayoutItem> known, QString lineId, QString lineName)
{
    const QList<LayoutItem> target = co_await lineItems(catalog, lineId);
    QList<LayoutItem> items = target;
    for (const QString &runLine : runLines(doc))
        mergeItems(items, co_await lineItems(catalog, runLine));
    const QStringList needed = neededIds(doc, itemIdsOf(target));
    // With nothing to replace, only the line id of the look changes. The door colour is kept and
    // moved is left at its default.
    if (needed.isEmpty())
        co_return LineSwitchResult { .doc = doc.withLook(doc.doorColorHex(), lineId),
            .items = items,
            .lineId = lineId,
            .lineName = lineName };
    const QSet<QString> callerIds = itemIdsOf(known);
    QStringList missing;
    for (const QString &id : needed) {
        if (!callerIds.contains(id))
            missing.append(id);
    }
    // Suppose the caller knows items of line A, and the drawing also needs x of line B and y of
    // line A. Both are fetched by id, B is then loaded whole because the caller has nothing of it,
    // and y is added on its own at the end.
    if (!missing.isEmpty()) {
        auto fetching = catalog->itemsByIds(missing);
        const QList<LayoutItem> fetched = layoutItemsOf(co_await std::move(fetching));
        QSet<QString> callerLines;
        for (const LayoutItem &item : std::as_const(known))
            callerLines.insert(item.lineId);
        QStringList otherLines;
        for (const LayoutItem &item : fetched) {
            if (!callerLines.contains(item.lineId) && !otherLines.contains(item.lineId))
                otherLines.append(item.lineId);
        }
        for (const QString &other : std::as_const(otherLines)) {
            const QList<LayoutItem> all = co_await lineItems(catalog, other);
            // The set is built anew in each round, because known has grown by the line before.
            const QSet<QString> have = itemIdsOf(known);
            for (const LayoutItem &item : all) {
                if (!have.contains(item.id))
                    known.append(item);
            }
        }
        // Adds the fetched items that no whole line brought in, such as those of a line the caller
        // already had in part.
        const QSet<QString> have = itemIdsOf(known);
        for (const LayoutItem &item : fetched) {
            if (!have.contains(item.id))
                known.append(item);
        }
    }
    const layout::LineSwitch switched
        = layout::switchLine(doc, known, lineId, target, layout::ShopUnits::current());
    co_return LineSwitchResult { .doc = switched.doc,
        .items = items,
        .lineId = lineId,
        .lineName = lineName,
        .moved = true,
        .unmatched = switched.unmatched };
}

QCoro::Task<std::optional<LineSwitchResult>> checkOtherLines(QWidget *view,
    std::shared_ptr<LayoutPricingHolder> catalog, LayoutDocument doc, QList<LayoutItem> items,
    QString lineId, QString lineName)
{
    // The items passed in should include those of the runs' own lines, as the result of
    // moveToLine() does; boxes on such runs are not left out of this count.
    const layout::OutsideLine outside = layout::outsideLine(doc, itemIdsOf(items));
    int count = int(outside.boxes.size());
    // Two boxes, one enabled molding and one disabled molding count as three.
    for (const auto &[kind, choice] : outside.moldings)
        count += choice.enabled ? 1 : 0;
    const LineSwitchResult unchanged {
        .doc = doc, .items = items, .lineId = lineId, .lineName = lineName
    };
    if (count == 0)
        co_return unchanged;
    QPointer shown(view);
    const int answer = co_await askAway(view, count, lineName);
    // A view that is gone and a dialog closed without an answer both end in none, as does a failed
    // move below, so the caller leaves the drawing alone in each case.
    if (!shown || (answer != awayKeepOut && answer != awayMove))
        co_return std::nullopt;
    if (answer == awayKeepOut)
        co_return unchanged;
    try {
        // The items are passed as the known ones, which spares moveToLine() from fetching what
        // they already hold.
        auto moving = moveToLine(catalog, doc, items, lineId, lineName);
        co_return co_await std::move(moving);
    } catch (...) {
        if (shown)
            SnackBarHelper::showApiError(shown, std::current_exception());
    }
    co_return std::nullopt;
}

void showLineSwitched(QWidget *view, const LineSwitchResult &result, std::function<void()> undo)
{
    const AppLocalizations l10n = pageTexts(view);
    QStringList kept;
    for (const layout::UnmatchedSku &entry : result.unmatched)
        kept.append(unmatchedText(l10n, entry));
    QString message = texts::cmpSwitched(l10n, result.lineName);
    // The second sentence appears only when something found no match, so a full switch shows just
    // the line's name.
    if (!kept.isEmpty())
        message += u' ' + texts::cmpKept(l10n, kept.join(u", "_s));
    SnackBarHelper::showInfo(view, message, kSwitchedNotice,
        SnackBarAction { .label = texts::undo(l10n), .onPressed = std::move(undo) });
}
