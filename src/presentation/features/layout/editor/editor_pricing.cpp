/*
 * Runs the editor's pricing as coroutines that wait for dialogs, saves and requests. The editor
 * may close during a wait, so the methods keep a QPointer to themselves and test it with _state
 * before using members again. price() and compareLines() both need a project, save through
 * saveFirst() and then build a price draft from the document. price() can detour through
 * priceStarterByRun() and start over, and a chosen change of line goes back to the state.
 */
#include "presentation/features/layout/editor/editor_pricing.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "features/layout/domain/quote_draft.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/compare_lines_sheet.h"
#include "presentation/common/layout_pricing/layout_price_draft.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/line_move.h"
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"
#include "presentation/common/layout_pricing/starter_rates_dialog.h"
#include "presentation/features/layout/editor/layout_editor_state.h"

#include "router/router.h"
#include "state/container.h"

#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kPricingInfo = 3s;

// One priced item is enough. A missing list price counts as zero, and a quantity whose id matches
// no item counts as unpriced.
bool anyPriced(
    const QList<std::pair<QString, int>> &quantities, const QList<layout::CatalogItem> &items)
{
    return std::ranges::any_of(quantities, [&](const std::pair<QString, int> &quantity) {
        return std::ranges::any_of(items, [&](const layout::CatalogItem &item) {
            return item.id == quantity.first && item.listPrice.value_or(0) > 0;
        });
    });
}

} // namespace

// The view is also the parent, so this object is deleted with it; the QPointer members turn null
// when their targets go.
EditorPricing::EditorPricing(state::Container &scope, LayoutEditorState &state, QWidget *view)
    : QObject(view)
    , _scope(scope)
    , _state(&state)
    , _view(view)
{ }

QCoro::Task<bool> EditorPricing::saveFirst()
{
    QPointer self(this);
    if (!_state)
        co_return false;
    if (!_state->dirty())
        co_return true;
    auto saving = awaitAction(_view, _state->save(true));
    const bool saved = co_await std::move(saving);
    // A save that succeeded after the editor closed still gives false, so a caller may use the
    // members right after a true result.
    co_return saved &&self &&_state;
}

QCoro::Task<void> EditorPricing::price(bool askRates)
{
    QPointer self(this);
    if (!_state || !_state->projectId())
        co_return;
    QList<layout::CatalogItem> items;
    try {
        auto fetching = _state->fetchDrawingItems();
        items = co_await std::move(fetching);
    } catch (...) {
        if (self && _view)
            SnackBarHelper::showApiError(_view, std::current_exception());
        co_return;
    }
    if (!self || !_state)
        co_return;
    const QList<std::pair<QString, int>> quantities
        = layout::quoteQuantities(_state->doc(), items, layout::ShopUnits::current());
    // Stops before any dialog or save when the drawing holds nothing to quote.
    if (quantities.isEmpty()) {
        SnackBarHelper::showInfo(_view, texts::layEmptyQuote(pageTexts(_view)), kPricingInfo);
        co_return;
    }
    if (const std::optional<QString> line = _state->lineId()) {
        auto checking = checkOtherLines(
            _view, _state->catalog(), _state->doc(), items, *line, _state->lineName(line));
        const std::optional<LineSwitchResult> checked = co_await std::move(checking);
        if (!self || !checked || !_state)
            co_return;
        // Boxes that were moved keep their new line even if others found no match; in that case
        // the switch is applied but no quote opens.
        if (checked->moved)
            _state->applySwitch(*checked);
        if (!checked->unmatched.isEmpty())
            co_return;
        // The switch can change which items the drawing uses, so the list fetched earlier is
        // replaced.
        items = _state->items();
    }
    // Rates are offered only when not a single box has a price. Once they are applied, the whole
    // run starts again to read the new prices, with askRates off so that it cannot ask twice.
    if (askRates && _state->lineId() && !anyPriced(quantities, items)) {
        const bool rated = co_await priceStarterByRun(true);
        if (rated && self && _state)
            co_await price(false);
        // Only a declined offer in an editor still open gets past here, and the quote then goes on
        // without prices.
        if (rated || !self || !_state)
            co_return;
    }
    // Saving comes after the line switch and the rates, so what they changed in the document is
    // saved too.
    if (!co_await saveFirst())
        co_return;
    auto drafting = priceLayoutDraft(_view, _state->catalog(), _state->doc(), items);
    const std::optional<layout::CatalogQuoteDraft> draft = co_await std::move(drafting);
    if (!self || !draft || !_state)
        co_return;
    // The address carries only the ids, the line left out when there is none; the draft itself
    // travels as the page's data.
    QUrlQuery query;
    if (_state->lineId())
        query.addQueryItem(u"lineId"_s, *_state->lineId());
    query.addQueryItem(u"projectId"_s, *_state->projectId());
    if (router::Router *router = routerOf(_view))
        pushPage(*router,
            locationOf(routeids::catalogQuote) + u'?' + query.toString(QUrl::FullyEncoded),
            QVariant::fromValue(*draft));
}

QCoro::Task<bool> EditorPricing::priceStarterByRun(bool beforeQuote)
{
    QPointer self(this);
    if (!_state || !_view)
        co_return false;
    // On a starter line the dialog is asked without a line, just as for a kitchen that has none.
    const std::optional<QString> line = _state->onStarterLine() ? std::nullopt : _state->lineId();
    auto asking = StarterRatesDialog::ask(_view, _state->catalog(), line, beforeQuote);
    const bool applied = co_await std::move(asking);
    if (applied && self && _state) {
        // Items read before the rates hold the old prices, so they are dropped before fetching.
        _state->forgetItems();
        try {
            auto fetching = _state->fetchDrawingItems();
            co_await std::move(fetching);
        } catch (...) {
            if (self && _view)
                SnackBarHelper::showApiError(_view, std::current_exception());
        }
        // Sent even if the fetch failed, because the old items are gone and the views must catch
        // up. The result stays true as well, since the rates were applied.
        if (self && _state)
            emit _state->changed();
    }
    co_return applied;
}

QCoro::Task<void> EditorPricing::compareLines()
{
    QPointer self(this);
    if (!_state || !_state->projectId())
        co_return;
    const QList<layout::CatalogItem> items = _state->items();
    // A kitchen without a line gets the same notice as an empty drawing: there is nothing to
    // compare from.
    if (!_state->lineId()
        || layout::quoteQuantities(_state->doc(), items, layout::ShopUnits::current()).isEmpty()) {
        SnackBarHelper::showInfo(_view, texts::layEmptyQuote(pageTexts(_view)), kPricingInfo);
        co_return;
    }
    if (!co_await saveFirst())
        co_return;
    const QString projectId = *_state->projectId();
    auto drafting = priceLayoutDraft(_view, _state->catalog(), _state->doc(), items);
    std::optional<layout::CatalogQuoteDraft> draft = co_await std::move(drafting);
    if (!self || !draft || !_state)
        co_return;
    auto discounting = withClientDiscount(_state->catalog(), projectId, *draft);
    const layout::CatalogQuoteDraft discounted = co_await std::move(discounting);
    if (!self || !_state)
        co_return;
    QStringList ownLines = runLines(_state->doc());
    // The kitchen's own line is passed separately as lineId, so it is taken out of the lines used
    // by single runs.
    ownLines.removeAll(*_state->lineId());
    // Only a percentage discount is passed on as clientDiscount; with another type the field stays
    // empty.
    CompareLinesArgs args { .projectId = projectId,
        .doc = _state->doc(),
        .lineId = *_state->lineId(),
        .items = items,
        .request = discounted.toRequest(),
        .runLines = ownLines,
        .clientDiscount = discounted.discountType() == u"percentage"_s ? discounted.discountValue()
                                                                       : std::nullopt };
    auto comparing = CompareLinesSheet::ask(_view, _scope, _state->catalog(), std::move(args));
    const std::optional<LineSwitchResult> chosen = co_await std::move(comparing);
    if (chosen && self && _state)
        _state->applySwitch(*chosen);
}

QCoro::Task<void> EditorPricing::useReadyCatalog()
{
    QPointer self(this);
    if (!_state || !_view)
        co_return;
    auto asking = ReadyCatalogSheet::ask(_view, _state->catalog());
    const std::optional<ReadyLineChoice> chosen = co_await std::move(asking);
    if (!self || !chosen || !_state)
        co_return;
    // A line that is already active skips this step. Otherwise a failed activation ends the method
    // with the kitchen's line unchanged.
    if (!chosen->second.activated) {
        auto activating = awaitAction(
            _view, _state->catalog()->setLibraryActivation(true, chosen->second.id, chosen->first));
        if (!co_await std::move(activating) || !self || !_state)
            co_return;
    }
    // Kept: the editor holds the company's lines itself, read by no holder that the
    // activation's change notice reloads.
    auto reloading = awaitAction(_view, _state->reloadLines());
    if (!co_await std::move(reloading))
        co_return;
    // Comes last because the new line must be among the editor's reloaded lines before the kitchen
    // can change to it.
    if (self && _state)
        co_await _state->changeLine(chosen->second.id);
}
