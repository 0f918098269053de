/*
 * Shows one quote draft as a page that can be searched, estimated, priced and saved. The draft,
 * its last pricing, the loaded lines and the chosen line are the shared state, and refresh()
 * redraws the page from them. Edits go through update(), which redraws at once and lets the
 * debounce timer call reprice() after a pause. Loading, dialogs and saving are coroutines run for
 * the page as owner; they hold a QPointer and test it after an await before they touch a member
 * again.
 */
#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/navigation/pop_or_go.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/layout_price_notice.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "l10n/texts/quote_page_sending.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/catalog/catalog_problem_dialog.h"
#include "presentation/common/catalog/no_price_links.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/layout_pricing/starter_rates_dialog.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/catalog_quote/draft/draft_moves.h"
#include "presentation/features/catalog_quote/draft/ready_line_move.h"
#include "presentation/features/catalog_quote/draft/saved_draft.h"
#include "presentation/features/catalog_quote/widgets/box_list_dialog.h"
#include "presentation/features/catalog_quote/widgets/catalog_sku_search.h"
#include "presentation/features/catalog_quote/widgets/catalog_totals_bar.h"
#include "presentation/features/catalog_quote/widgets/draft_sections.h"
#include "presentation/features/catalog_quote/widgets/mods_sheet.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The values are the segments' positions, so they must keep the order of the addSegment calls in
// the constructor.
enum QuoteMode { bySkuSegment, quickSegment };

constexpr int kQuoteNoticeIconSize = 18;

// A notice of the icon `icon` beside its text, under which the notice's actions go.
QWidget *quoteNotice(QWidget *parent, const char *name, const QString &icon,
    std::function<QColor()> iconColour, QLabel **text)
{
    auto *notice = new QWidget(parent);
    notice->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    IconView *mark = IconView::themed(icon, kQuoteNoticeIconSize, std::move(iconColour), notice);
    mark->setObjectName(u"catalog-quote-notice-icon"_s);
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *body = new QWidget(notice);
    body->setObjectName(u"catalog-quote-notice-body"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    *text = plainTextLabel(body, "catalog-quote-notice-text", ui::theme().text.bodySmall);
    (*text)->setWordWrap(true);
    column->addWidget(*text);
    row->addWidget(body, 1);
    return notice;
}

// The column of the notice's text and actions.
QLayout *noticeColumn(QWidget *notice)
{
    return notice->findChild<QWidget *>(u"catalog-quote-notice-body"_s)->layout();
}

// Passed around as a function rather than a colour, so that each call reads the theme in force at
// that moment.
QColor unpricedTextColour()
{
    return ui::theme().colors.error;
}

// The answer given to the estimate panel when the page is already gone: no price was set, and no
// dialog can be opened.
QCoro::Task<bool> nothingPriced()
{
    co_return false;
}

} // namespace

// With a quote id the page starts from an empty draft, even if one was passed along, and loadSaved
// fills it. The widgets are built and connected first; the loads start at the end, when their
// results have somewhere to go. _body and _content serve as parents in other initialisers, so they
// must be declared ahead of those members.
CatalogQuoteScreen::CatalogQuoteScreen(
    state::Container &scope, CatalogQuoteArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _draft(_args.quoteId ? layout::CatalogQuoteDraft {}
                           : _args.draft.value_or(layout::CatalogQuoteDraft {}))
    , _lineId(_args.lineId)
    , _quick(_args.quick)
    , _debounce(new ClockTimer(scope.read(appClockProvider), this))
    , _body(new QStackedWidget(this))
    , _loading(new AppLoader(40, QString(), _body))
    , _failed(new ErrorState({}, _body))
    , _noLines(nullptr)
    , _content(new QWidget)
    , _mode(new ui::SegmentedButton(_content))
    , _linePicker(new AppDropdownField(pageTexts(parent), QString(), _content))
    , _starterNotice(nullptr)
    , _modeArea(new QWidget(_content))
    , _modeLayout(new QVBoxLayout(_modeArea))
    , _unpricedNotice(nullptr)
    , _unpriced(nullptr)
    , _starterActions(nullptr)
    , _unpricedActions(nullptr)
    , _sections(new CatalogDraftSections(scope, _content))
    , _totalsBar(new CatalogTotalsBar(this))
{
    setObjectName(u"catalogQuoteScreen"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *title = plainTextLabel(this, "catalogQuoteTitle", theme.text.titleLarge);
    title->setText(texts::catalogQuoteTitle(l10n));

    _noLines = new EmptyState(EmptyStateOptions { .icon = u"kitchen"_s,
                                  .title = texts::catalogQuoteNoLines(l10n),
                                  .message = texts::catalogQuoteNoLinesHint(l10n),
                                  .actionLabel = texts::catalogQuoteManage(l10n),
                                  .onAction =
                                      [this] {
                                          if (router::Router *router = routerOf(this))
                                              router->push(locationOf(routeids::catalog));
                                      } },
        _body);
    _mode->setObjectName(u"catalog-quote-mode"_s);
    _mode->addSegment(texts::catalogQuoteBySku(l10n), u"list"_s);
    _mode->addSegment(texts::catalogQuoteQuickEstimate(l10n), u"straighten"_s);
    // Set before selectionChanged is connected below, so the first selection cannot run the
    // handler on a page that is half built.
    _mode->setSelected({ _quick ? int(quickSegment) : int(bySkuSegment) });
    _linePicker->setObjectName(u"catalog-quote-line"_s);
    _linePicker->setLabel(texts::catalogQuoteLine(l10n));
    _linePicker->setHelperText(texts::catalogQuotePickLine(l10n));
    QLabel *starterText = nullptr;
    _starterNotice = quoteNotice(
        _content, "catalog-quote-starter-notice", u"info"_s,
        [] { return ui::theme().colors.onSurfaceVariant; }, &starterText);
    starterText->setText(texts::starterNotice(l10n));
    _unpricedNotice = quoteNotice(
        _content, "catalog-quote-unpriced", u"warning_amber"_s, unpricedTextColour, &_unpriced);
    // Gives this label a name of its own. The starter notice's label keeps the shared name from
    // quoteNotice, by which refresh() finds it.
    _unpriced->setObjectName(u"catalogQuoteUnpriced"_s);
    keepTextColor(_unpriced, unpricedTextColour);
    _modeLayout->setContentsMargins({});

    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.md);
    column->addWidget(_mode, 0, Qt::AlignLeft);
    column->addWidget(_linePicker);
    column->addWidget(_starterNotice);
    column->addWidget(_modeArea);
    column->addWidget(_unpricedNotice);
    column->addWidget(_sections);
    column->addStretch(1);
    auto *scroll = new QScrollArea(_body);
    scroll->setObjectName(u"catalog-quote-scroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_content);
    // The order counts: refresh() opens the scroll area by its index, 3, after loader, error and
    // empty state at 0, 1 and 2.
    _body->addWidget(_loading);
    _body->addWidget(_failed);
    _body->addWidget(_noLines);
    _body->addWidget(scroll);

    connect(_totalsBar, &CatalogTotalsBar::setMultiplierAsked, this, [this] {
        runOwned([](CatalogQuoteScreen &page) {
            return page.openThenReprice(locationOf(routeids::catalog) + u"?tab=multipliers"_s);
        });
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(theme.spacing.sm, theme.spacing.lg, theme.spacing.lg, 0);
    header->setSpacing(theme.spacing.xs);
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this);
    back->setObjectName(u"catalog-quote-back"_s);
    back->setToolTip(texts::back(l10n));
    back->setAccessibleName(texts::back(l10n));
    header->addWidget(back);
    header->addWidget(title, 1);
    connect(back, &ui::IconButton::clicked, this, &CatalogQuoteScreen::leave);
    // Alt+Left is the window's own; Esc leaves the page like its back button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc works while the focus is on the page or one of its children, and leaves other parts of
    // the window alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &CatalogQuoteScreen::leave);
    auto *manage = new ui::IconButton(u"tune"_s, ui::IconButton::Variant::Standard, this);
    manage->setObjectName(u"catalog-quote-manage"_s);
    manage->setToolTip(texts::catalogQuoteManage(l10n));
    header->addWidget(manage);
    connect(manage, &ui::IconButton::clicked, this, [this] {
        // Holds the page by QPointer instead of this, since the coroutine body may run or resume
        // when the page no longer exists. The other handlers below follow the same pattern.
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->manageCatalog();
        });
    });
    layout->addLayout(header);
    layout->addWidget(_body, 1);
    layout->addWidget(_totalsBar);

    _debounce->setObjectName(u"catalog-quote-reprice-pause"_s);
    connect(_debounce, &ClockTimer::timeout, this, [this] { reprice(); });
    connect(_mode, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &selected) {
        // showMode() reads this flag to pick the panel, and refresh() reads it for the wording and
        // links of the starter notice, so it is set before both.
        _quick = selected.contains(quickSegment);
        showMode();
        refresh();
    });
    _linePicker->setOnChanged([this](const QVariant &value) {
        // Choosing a line neither moves nor prices the draft.
        _lineId = value.toString();
        _linePicker->setValue(value);
        showMode();
        refresh();
    });
    connect(_sections, &CatalogDraftSections::changed, this,
        [this](const layout::CatalogQuoteDraft &draft) { update(draft); });
    // Rates are changed on another page, so the draft is priced again once the user comes back
    // from there.
    connect(_sections, &CatalogDraftSections::taxRatesAsked, this, [this] {
        runOwned([](CatalogQuoteScreen &page) {
            return page.openThenReprice(locationOf(routeids::taxRateSettings));
        });
    });
    // Asks for the price at once instead of through update(), as the draft itself has not been
    // edited here.
    connect(_sections, &CatalogDraftSections::taxRateApplied, this, [this] {
        if (!_draft.isEmpty())
            reprice();
    });
    connect(_sections, &CatalogDraftSections::modsAsked, this, [this](qsizetype index) {
        runForOwner(this, [self = QPointer(this), index]() -> QCoro::Task<> {
            if (self)
                co_await self->editMods(index);
        });
    });
    connect(_totalsBar, &CatalogTotalsBar::saveAsked, this, [this] {
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->save();
        });
    });
    // The refresh() that follows leaves the loader in front, because neither _lines nor
    // _linesError is set yet; it brings the notices, sections and totals into their first state.
    _body->setCurrentWidget(_loading);
    refresh();
    runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
        if (!self)
            co_return;
        // A link that names both a maker and a line may point at a library line the company has
        // not turned on. activateLinkedLine sees to that and ends in loadLines itself, so the
        // lines are loaded on either path.
        if (self->_args.maker && self->_args.lineId)
            co_await self->activateLinkedLine();
        else
            co_await self->loadLines();
    });
    runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->loadLaborRates();
    });
    if (_args.quoteId)
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->loadSaved();
        });
    // The client's discount is a default for a new quote of the project. A saved quote brings its
    // own discount, so it is not asked for there.
    if (_args.projectId && !_args.quoteId)
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->loadClientDiscount();
        });
    // Prices a draft that was passed along, once control is back in the event loop and the
    // constructor has returned. A saved quote does not come this way: its draft is still empty
    // here, and loadSaved asks for its price.
    if (!_draft.isEmpty())
        QTimer::singleShot(0, this, [this] { reprice(); });
}

void CatalogQuoteScreen::leave()
{
    popOrGo(this, locationOf(routeids::quotes));
}

// Lines loaded earlier survive a failure, but refresh() looks at _linesError first and shows the
// error. A later success clears it, which is what brings the page back after a retry.
QCoro::Task<void> CatalogQuoteScreen::loadLines()
{
    _body->setCurrentWidget(_loading);
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    try {
        auto loading = catalog->getLines();
        QList<CatalogLine> lines = co_await std::move(loading);
        if (!self)
            co_return;
        _lines = std::move(lines);
        _linesError = nullptr;
    } catch (...) {
        if (!self)
            co_return;
        _linesError = std::current_exception();
    }
    // The order matters: chooseLine() settles _lineId, showMode() builds the panel for that line,
    // and refresh() then decides which page of the stack to show and whether the line is a starter
    // one.
    chooseLine();
    showMode();
    refresh();
}

QCoro::Task<void> CatalogQuoteScreen::manageCatalog()
{
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    QPointer self(this);
    // Resumes when the pushed page is left again, so what follows reads the catalog as the user
    // left it.
    co_await router->push(locationOf(routeids::catalog));
    if (!self)
        co_return;
    // Lines, prices and rates may have changed there.
    runForOwner(this, [self]() -> QCoro::Task<> {
        if (self)
            co_await self->loadLaborRates();
    });
    co_await loadLines();
    // Waits for the lines first, then prices the draft afresh, because its old pricing may rest on
    // prices that were just changed. An empty draft has nothing to ask.
    if (self && !_draft.isEmpty())
        co_await reprice();
}

// Reads the saved input, prices it, and builds the draft from the two together, since the input
// lacks the SKUs and names that the priced lines carry. If nothing is stored for the quote the
// page stays with an empty draft.
QCoro::Task<void> CatalogQuoteScreen::loadSaved()
{
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    try {
        auto reading = catalog->getQuoteInput(*_args.quoteId);
        const std::optional<nlohmann::ordered_json> input = co_await std::move(reading);
        if (!self || !input)
            co_return;
        auto pricing = catalog->price(*input);
        CatalogPricing answer = co_await std::move(pricing);
        if (!self)
            co_return;
        layout::CatalogQuoteDraft draft
            = withRememberedMods(draftFromSaved(*input, answer), answer.rememberedMods);
        // A line given in the link takes precedence. Otherwise the line of the first box stands
        // for the quote, even if later boxes come from other lines.
        if (!_args.lineId && !draft.items().isEmpty()) {
            auto finding = catalog->itemsByIds({ draft.items().first().catalogItemId });
            const QList<CatalogItem> found = co_await std::move(finding);
            if (!self)
                co_return;
            if (!found.isEmpty())
                _savedLineId = found.first().lineId;
        }
        // Assigned after the last await, so a failure on the way leaves the page's draft and
        // pricing as they were. update() is not used, as the pricing of this input is already at
        // hand.
        _draft = std::move(draft);
        _pricing = std::move(answer);
        chooseLine();
        showMode();
        refresh();
    } catch (...) {
        if (self)
            SnackBarHelper::showApiError(this, std::current_exception());
    }
}

QCoro::Task<void> CatalogQuoteScreen::activateLinkedLine()
{
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    auto reading = awaitAction(this, catalog->getLines());
    const std::optional<QList<CatalogLine>> lines = co_await std::move(reading);
    if (!self)
        co_return;
    // Tells whether the company already has the linked line. If the lines could not be read, held
    // is false but the activation is skipped too, because without the list there is no knowing
    // whether it is needed.
    const bool held = lines && std::ranges::any_of(*lines, [this](const CatalogLine &line) {
        return line.id == *_args.lineId;
    });
    if (lines && !held) {
        auto activating
            = awaitAction(this, catalog->setLibraryActivation(true, *_args.lineId, *_args.maker));
        co_await std::move(activating);
        if (!self)
            co_return;
    }
    // Reads the lines again after the activation, so that the new line is in the list when
    // chooseLine() looks for the linked id.
    co_await loadLines();
}

QCoro::Task<void> CatalogQuoteScreen::loadLaborRates()
{
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    try {
        auto loading = catalog->getLaborRates();
        const QList<LaborRate> rates = co_await std::move(loading);
        if (self)
            _sections->setLaborRates(rates);
    } catch (...) {
        // Without the rates the page simply has no labour section.
        logIgnoredFailure(u"[CatalogQuote] loading the labour rates"_s, std::current_exception());
    }
}

QCoro::Task<void> CatalogQuoteScreen::loadClientDiscount()
{
    QPointer self(this);
    try {
        auto asking
            = _scope.read(layoutPricingProvider)->defaultDiscountForProject(*_args.projectId);
        const std::optional<double> discount = co_await std::move(asking);
        if (!self || !discount)
            co_return;
        // Kept even when it is not applied, because refresh() hands it to the sections beside the
        // draft's own discount.
        _clientDiscount = discount;
        // A discount already in the draft stays: with 5 in the draft and 10 for the client, the
        // draft keeps 5. Without one the client's is put in through update(), which also gets it
        // priced.
        if (!_draft.discountValue())
            update(_draft.setDiscount(*discount));
        else
            refresh();
    } catch (...) {
        // A quote without the client's discount is still a quote: the user can type it.
        logIgnoredFailure(
            u"[CatalogQuote] loading the client's discount"_s, std::current_exception());
    }
}

// Settles the chosen line and fills the picker. A saved quote's line comes first if the list has
// it, then the current choice if it is still listed, then the default line. Before the lines are
// loaded it returns without touching _savedLineId, so whichever load finishes last applies it.
void CatalogQuoteScreen::chooseLine()
{
    if (!_lines)
        return;
    // The saved quote opens on its own line whether the quote or the lines came first.
    if (const std::optional<QString> saved = std::exchange(_savedLineId, std::nullopt); saved
        && std::ranges::any_of(*_lines, [&](const CatalogLine &line) { return line.id == *saved; }))
        _lineId = saved;
    const bool known = _lineId && std::ranges::any_of(*_lines, [this](const CatalogLine &line) {
        return line.id == *_lineId;
    });
    // Also covers a line that has gone from the list since it was chosen, for example after a
    // visit to the catalog page.
    if (!known)
        _lineId = defaultLineId(*_lines);
    const AppLocalizations l10n = pageTexts(this);
    QList<DropdownItem> items;
    for (const CatalogLine &line : *_lines)
        items.append(DropdownItem { .value = line.id, .text = lineLabel(line, l10n) });
    _linePicker->setItems(std::move(items));
    _linePicker->setValue(_lineId ? QVariant(*_lineId) : QVariant());
}

// Looks the id up in the loaded lines and returns a copy, which stays valid when _lines is
// replaced. None until the lines are loaded, or when the id is not among them.
std::optional<CatalogLine> CatalogQuoteScreen::selectedLine() const
{
    if (!_lines || !_lineId)
        return std::nullopt;
    for (const CatalogLine &line : *_lines) {
        if (line.id == *_lineId)
            return line;
    }
    return std::nullopt;
}

// Builds the widgets of the current mode and line into the mode area. The callers run it freely,
// because it does nothing while mode and line are the same as last time.
void CatalogQuoteScreen::showMode()
{
    // Mode and line as one key, such as "sku:42" or "quick:42". Comparing it with the last one
    // spares a rebuild, which would lose what the user has typed in the panel.
    const QString shown = (_quick ? u"quick:"_s : u"sku:"_s) + _lineId.value_or(QString());
    if (shown == _shownMode || !_lines)
        return;
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    auto *panel = _modeArea->findChild<QuickEstimatePanel *>();
    if (_quick && panel && _lineId) {
        // The panel stays with its estimate when only the line changes.
        panel->setLineId(*_lineId);
        _shownMode = shown;
        return;
    }
    _shownMode = shown;
    // Removes the previous mode's widgets before new ones are added. With no line chosen the area
    // then stays empty, as both panels need a line id.
    deleteLayoutItems(_modeLayout);
    if (!_lineId)
        return;
    const AppLocalizations l10n = pageTexts(this);
    if (_quick) {
        auto *estimate = new QuickEstimatePanel(catalog, *_lineId, _args.quickFeet, _modeArea);
        QPointer self(this);
        // Reads _lineId when called instead of capturing it here, because the panel stays in place
        // when the user picks another line and must then ask about that one.
        estimate->setPriceByFoot(
            [self]() { return self ? self->priceByFoot(self->_lineId) : nothingPriced(); });
        if (const auto line = selectedLine(); line && line->isStarter)
            estimate->setStarterRates(
                [self]() { return self ? self->priceByFoot(std::nullopt) : nothingPriced(); });
        connect(estimate, &QuickEstimatePanel::readyCatalogAsked, this, [this] {
            runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
                if (!self || !self->_lineId)
                    co_return;
                QSet<QString> from;
                // Names the panel's own line as a source, so its boxes move even if it is no
                // starter line. moveToReadyLine adds the starter lines to the set by itself.
                from.insert(*self->_lineId);
                co_await self->useReadyCatalog(std::move(from));
            });
        });
        connect(estimate, &QuickEstimatePanel::importAsked, this, [this] {
            if (_lineId)
                openImport(*_lineId);
        });
        connect(estimate, &QuickEstimatePanel::useAsLines, this,
            &CatalogQuoteScreen::takeEstimateLines);
        connect(
            estimate, &QuickEstimatePanel::toBoxes, this, &CatalogQuoteScreen::takeEstimateBoxes);
        _modeLayout->addWidget(estimate);
        return;
    }
    auto *search
        = new CatalogSkuSearch(catalog, _scope.read(appClockProvider), *_lineId, _modeArea);
    connect(search, &CatalogSkuSearch::picked, this,
        [this](const CatalogItem &item, const std::optional<QString> &hinge) {
            // A picked item enters as one box with the chosen hinge; update() redraws the page and
            // has it priced after the pause.
            update(_draft.addItem(layoutItemOf(item), 1, hinge));
        });
    _modeLayout->addWidget(search);
    auto *paste
        = new ui::Button(texts::catalogQuotePasteList(l10n), ui::Button::Variant::Text, _modeArea);
    paste->setObjectName(u"catalog-quote-paste"_s);
    paste->setIconName(u"content_paste"_s);
    connect(paste, &ui::Button::clicked, this, [this] {
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->pasteBoxList();
        });
    });
    _modeLayout->addWidget(paste, 0, Qt::AlignLeft);
}

// Opens the modifications sheet for one box and stores the answer. The page stays alive behind the
// sheet, so the index is checked both before it opens and after it closes.
QCoro::Task<void> CatalogQuoteScreen::editMods(qsizetype index)
{
    if (index < 0 || index >= _draft.items().size())
        co_return;
    QPointer self(this);
    // A copy, because the draft may be replaced while the sheet is open; its catalog id is
    // compared afterwards to tell whether the row still holds the same box.
    const layout::DraftItem item = _draft.items().at(index);
    std::function<void(QWidget *)> report;
    // Only the public library's lines are the service's to correct.
    if (const std::optional<CatalogLine> line = selectedLine(); line && !line->companyId) {
        CatalogProblem problem { .lineId = line->id,
            .lineTitle = line->manufacturer && !line->manufacturer->name.isEmpty()
                ? line->name + u" · "_s + line->manufacturer->name
                : line->name,
            .itemId = item.catalogItemId,
            .sku = item.sku };
        // Captures the problem by value, since it and the line it was built from go out of scope
        // before the sheet can call this. The report runs with the sheet as owner, and is dropped
        // if the sheet is gone.
        report = [this, problem](QWidget *sheet) {
            runForOwner(
                sheet, [sheet = QPointer(sheet), scope = &_scope, problem]() -> QCoro::Task<> {
                    if (sheet)
                        co_await reportCatalogProblem(sheet, *scope, problem);
                });
        };
    }
    const std::optional<QList<layout::DraftMod>> mods = co_await ModsSheet::ask(
        this, item, _scope.read(layoutPricingProvider), _lineId, std::move(report));
    // The box may have left the draft meanwhile; its row is then another box's.
    if (!self || !mods || index >= _draft.items().size()
        || _draft.items().at(index).catalogItemId != item.catalogItemId)
        co_return;
    update(_draft.setItemMods(index, *mods));
}

QCoro::Task<void> CatalogQuoteScreen::pasteBoxList()
{
    if (!_lineId)
        co_return;
    QPointer self(this);
    const QList<std::pair<layout::CatalogItem, BoxListEntry>> found = co_await BoxListDialog::ask(
        this, _scope.read(layoutPricingProvider), *_lineId, _scope.read(boxListFilePickerProvider));
    if (!self || found.isEmpty())
        co_return;
    // Copied after the dialog has closed, so edits made in the meantime are kept. The boxes are
    // added to this local draft and handed over in one update(), which gives one redraw and one
    // start of the pause for the whole list.
    layout::CatalogQuoteDraft draft = _draft;
    for (const auto &[item, entry] : found)
        draft = draft.addItem(item, entry.qty, entry.hinge);
    update(std::move(draft));
}

// Asks for prices per foot and tells the caller whether they were applied. The new rates change
// what the draft's boxes cost, so a draft with content is priced again before the answer goes
// back.
QCoro::Task<bool> CatalogQuoteScreen::priceByFoot(std::optional<QString> lineId)
{
    QPointer self(this);
    const bool applied = co_await StarterRatesDialog::ask(
        this, _scope.read(layoutPricingProvider), std::move(lineId), false);
    if (!self || !applied)
        co_return false;
    if (!_draft.isEmpty())
        co_await reprice();
    co_return true;
}

// Moves the draft to a line of the library and selects that line. An empty set of source lines is
// enough for starter boxes, which moveToReadyLine includes on its own.
QCoro::Task<void> CatalogQuoteScreen::useReadyCatalog(QSet<QString> from)
{
    if (!_lines)
        co_return;
    QPointer self(this);
    // Draft and line as they were before the sheet opens, kept for the undo action in the notice.
    const layout::CatalogQuoteDraft before = _draft;
    const std::optional<QString> lineBefore = _lineId;
    auto moving = awaitAction(this,
        moveToReadyLine(
            this, _scope.read(layoutPricingProvider), *_lines, std::move(from), _draft));
    const std::optional<std::optional<ReadyLineMove>> moved = co_await std::move(moving);
    // The inner optional is empty when the user picked nothing, the outer one when awaitAction
    // brought back no result. Either way the page is left as it was.
    if (!self || !moved || !*moved)
        co_return;
    const ReadyLineMove *move = &**moved;
    // The lines again, so that the picker offers the line just turned on.
    co_await loadLines();
    if (!self)
        co_return;
    // Set after the reload, not before: chooseLine() replaces an id that is not in _lines, and the
    // line just turned on gets there through loadLines().
    _lineId = move->lineId;
    chooseLine();
    showMode();
    update(move->draft);
    QString message = texts::readyCatalogQuoteSwitched(pageTexts(this), move->lineName);
    // Names the SKUs without a counterpart on the new line; those boxes are still in the draft on
    // their old items.
    if (!move->kept.isEmpty())
        message += u' ' + texts::cmpKept(pageTexts(this), move->kept.join(u", "_s));
    // The action owns copies of the old draft and line, as it can run long after this coroutine
    // has ended. Undo puts both back and has the old draft priced again; the library line stays
    // turned on.
    SnackBarHelper::showInfo(this, message, std::chrono::seconds(8),
        SnackBarAction { texts::undo(pageTexts(this)), [self, before, lineBefore] {
                            if (!self)
                                return;
                            self->_lineId = lineBefore;
                            self->chooseLine();
                            self->showMode();
                            self->update(before);
                        } });
}

// Adds the estimate's lines to the draft as custom lines, all taxable. A field absent from the
// JSON falls back to an empty name or to zero instead of failing.
void CatalogQuoteScreen::takeEstimateLines(const QList<OpaqueJson> &custom)
{
    layout::CatalogQuoteDraft draft = _draft;
    for (const OpaqueJson &line : custom) {
        const nlohmann::ordered_json &json = line.json();
        draft = draft.addCustom(
            layout::DraftCustom { .name = QString::fromStdString(json.value("name", std::string())),
                .qty = json.value("qty", 0.0),
                .unitPrice = json.value("unit_price", 0.0),
                .isTaxable = true });
    }
    update(std::move(draft));
    _mode->setSelected({ bySkuSegment });
}

// Replaces the estimate's custom lines, if they were taken over before, by actual boxes. Custom
// lines are recognised by name, so the same kitchen is not counted once as lines and again as
// boxes; lines with other names stay.
void CatalogQuoteScreen::takeEstimateBoxes(const QuickEstimate &estimate)
{
    QSet<QString> estimated;
    for (const OpaqueJson &line : estimate.custom)
        estimated.insert(QString::fromStdString(line.json().value("name", std::string())));
    layout::CatalogQuoteDraft draft = _draft;
    // Goes from the back because removal shifts what follows: taking out index 1 of three moves
    // index 2 down to 1, where a forward loop would step over it.
    for (qsizetype i = draft.custom().size() - 1; i >= 0; --i) {
        if (estimated.contains(draft.custom().at(i).name))
            draft = draft.removeCustom(i);
    }
    qint64 count = 0;
    for (const QuickEstimateBox &box : estimate.boxes) {
        draft = draft.addItem(layoutItemOf(box.item), int(box.qty));
        count += box.qty;
    }
    // The lengths no box could fill, summed over all entries. The notice gets an empty text when
    // the sum is zero.
    double open = 0;
    for (const auto &entry : estimate.openIn.entries())
        open += entry.second;
    update(std::move(draft));
    _mode->setSelected({ bySkuSegment });
    const QString openText
        = open > 0 ? layout::formatInches(open, false, layout::ShopUnits::current()) : QString();
    SnackBarHelper::showSuccess(
        this, texts::catalogQuoteBoxesAdded(pageTexts(this), count, openText));
}

// Starts a coroutine that takes the page as an argument, provided the page still exists. The
// reference is good up to the first await of the work; after that the work has to check for
// itself.
void CatalogQuoteScreen::runOwned(std::function<QCoro::Task<>(CatalogQuoteScreen &)> work)
{
    runForOwner(this, [self = QPointer(this), work = std::move(work)]() -> QCoro::Task<> {
        if (self)
            co_await work(*self);
    });
}

// For pages where prices, rates or multipliers can be changed: the price is asked when the user
// returns, not when the page opens. The location is taken by value, because the caller's string
// may be gone when the coroutine resumes.
QCoro::Task<void> CatalogQuoteScreen::openThenReprice(QString location)
{
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    QPointer self(this);
    co_await router->push(location);
    if (self && !_draft.isEmpty())
        co_await reprice();
}

void CatalogQuoteScreen::openImport(const QString &lineId)
{
    runOwned([lineId](CatalogQuoteScreen &page) {
        return page.openThenReprice(locationOf(routeids::catalogLineImport, { { u"id", lineId } }));
    });
}

// Fills the starter notice with the links that fit the mode. refresh() calls it with every redraw,
// so the key stored on the widget keeps the links in place until the mode changes.
void CatalogQuoteScreen::showStarterActions()
{
    const QString key = _quick ? u"quick"_s : u"sku"_s;
    if (_starterActions && _starterActions->property("shownFor").toString() == key)
        return;
    // Deleting a widget also takes it out of its parent's layout, and on the first call the
    // pointer is null, which delete accepts.
    delete _starterActions;
    const AppLocalizations l10n = pageTexts(this);
    const auto toCatalog = [this] {
        runOwned([](CatalogQuoteScreen &page) {
            return page.openThenReprice(locationOf(routeids::catalog));
        });
    };
    const auto readyCatalog
        = [this] { runOwned([](CatalogQuoteScreen &page) { return page.useReadyCatalog({}); }); };
    if (!_quick) {
        _starterActions = new NoPriceLinks(
            NoPriceActions { .rates =
                                 [this] {
                                     runOwned([](CatalogQuoteScreen &page) -> QCoro::Task<> {
                                         co_await page.priceByFoot(std::nullopt);
                                     });
                                 },
                .import = toCatalog,
                .readyCatalog = readyCatalog,
                .ratesId = u"catalog-quote-starter-rates"_s,
                .readyCatalogId = u"catalog-quote-ready-catalog"_s,
                .importId = u"catalog-quote-starter-import"_s },
            _starterNotice);
    } else {
        // The quick estimate asks the price per foot itself.
        _starterActions = new QWidget(_starterNotice);
        auto *row = new QHBoxLayout(_starterActions);
        row->setContentsMargins({});
        auto *ready = new ui::Button(
            texts::readyCatalogAction(l10n), ui::Button::Variant::Text, _starterActions);
        ready->setObjectName(u"catalog-quote-ready-catalog"_s);
        connect(ready, &ui::Button::clicked, this, readyCatalog);
        auto *load = new ui::Button(
            texts::starterLoadPrices(l10n), ui::Button::Variant::Text, _starterActions);
        load->setObjectName(u"catalog-quote-starter-load-prices"_s);
        connect(load, &ui::Button::clicked, this, toCatalog);
        row->addWidget(ready);
        row->addWidget(load);
        row->addStretch(1);
    }
    _starterActions->setProperty("shownFor", key);
    noticeColumn(_starterNotice)->addWidget(_starterActions);
}

// Builds the links under the unpriced notice. Rates and import go to the line of the first
// unpriced item, even when items of several lines lack a price. With nothing unpriced it returns
// early; refresh() has hidden the notice by then.
void CatalogQuoteScreen::showUnpricedActions()
{
    if (!_pricing || _pricing->unpriced.isEmpty())
        return;
    const QString line = _pricing->unpriced.first().lineId;
    // The ready catalog is offered only when no box of the draft has a price.
    const bool ready = !somethingPriced();
    const QString key = line + (ready ? u"|ready"_s : u"|"_s);
    if (_unpricedActions && _unpricedActions->property("shownFor").toString() == key)
        return;
    delete _unpricedActions;
    NoPriceActions actions { .rates =
                                 [this, line] {
                                     runOwned([line](CatalogQuoteScreen &page) -> QCoro::Task<> {
                                         co_await page.priceByFoot(line);
                                     });
                                 },
        .import = [this, line] { openImport(line); },
        .ratesId = u"catalog-quote-unpriced-rates"_s,
        .readyCatalogId = u"catalog-quote-unpriced-ready-catalog"_s,
        .importId = u"catalog-quote-unpriced-import"_s };
    if (ready) {
        actions.readyCatalog = [this] {
            QSet<QString> from;
            // Gathered when the link is used, from the pricing of that moment, which may be newer
            // than the links or have been reset. Boxes of lines that are priced in full are thus
            // left where they are.
            for (const UnpricedItem &item : _pricing ? _pricing->unpriced : QList<UnpricedItem> {})
                from.insert(item.lineId);
            runOwned([from](CatalogQuoteScreen &page) { return page.useReadyCatalog(from); });
        };
    }
    _unpricedActions = new NoPriceLinks(std::move(actions), _unpricedNotice);
    _unpricedActions->setProperty("shownFor", key);
    noticeColumn(_unpricedNotice)->addWidget(_unpricedActions);
}

// A draft needs a quote to be written to, or a project for which save() can make one. Without
// either it can be edited and priced but not saved.
bool CatalogQuoteScreen::mayBeSaved() const
{
    return !_draft.isEmpty() && (_args.quoteId || _args.projectId);
}

// True if the draft has an item the last pricing does not list as unpriced. False before the first
// answer and for an empty draft, so a starter line shows its notice from the start.
bool CatalogQuoteScreen::somethingPriced() const
{
    if (!_pricing)
        return false;
    QSet<QString> unpriced;
    for (const UnpricedItem &item : _pricing->unpriced)
        unpriced.insert(item.itemId);
    return std::ranges::any_of(_draft.items(),
        [&](const layout::DraftItem &item) { return !unpriced.contains(item.catalogItemId); });
}

// The way for edits to reach the page. The redraw comes at once, still with the previous pricing;
// the price follows when the pause ends, and a further edit starts the timer again, so quick edits
// share one request.
void CatalogQuoteScreen::update(layout::CatalogQuoteDraft draft)
{
    _draft = std::move(draft);
    refresh();
    _debounce->start(kRepriceDelay);
}

// Brings the whole page in line with the current state and asks for no price itself, so it can be
// called after any change. An error goes before lines that were loaded earlier, and with neither
// the stack stays on the page it shows.
void CatalogQuoteScreen::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    if (_linesError) {
        static_cast<ErrorState *>(_failed)->setOptions(
            ErrorStateOptions { .title = friendlyErrorMessage(_linesError),
                .onRetry = [this] { loadLines(); },
                .failure = _linesError });
        _body->setCurrentWidget(_failed);
    } else if (_lines && _lines->isEmpty()) {
        _body->setCurrentWidget(_noLines);
    } else if (_lines) {
        // Index 3 is the scroll area, by the order in which the constructor fills the stack.
        _body->setCurrentWidget(_body->widget(3));
    }
    const std::optional<CatalogLine> line = selectedLine();
    // Once a box has a price the starter notice gives way to the list of unpriced SKUs. The second
    // notice is shown only when this is false, so the two do not appear together.
    const bool starter = line && line->isStarter && !somethingPriced();
    _starterNotice->setVisible(starter);
    // In the quick estimate the estimate itself asks for the price per foot, or per metre.
    const QString quickNotice = layout::ShopUnits::current().metric
        ? texts::starterNoticeQuickMetric(l10n)
        : texts::starterNoticeQuick(l10n);
    // The label has no member of its own and is looked up by the name set in quoteNotice; if that
    // name changed, the lookup would give null.
    _starterNotice->findChild<QLabel *>(u"catalog-quote-notice-text"_s)
        ->setText(_quick ? quickNotice : texts::starterNotice(l10n));
    showStarterActions();
    QStringList unpriced;
    if (_pricing) {
        for (const UnpricedItem &item : _pricing->unpriced) {
            // Several boxes of one SKU are named once in the notice.
            if (!unpriced.contains(item.sku))
                unpriced.append(item.sku);
        }
    }
    _unpriced->setText(texts::catUnpriced(l10n, unpriced.join(u", "_s), noMoneyText(this)));
    _unpricedNotice->setVisible(!starter && !unpriced.isEmpty());
    showUnpricedActions();
    _sections->show(_draft, _pricing, _clientDiscount);
    showTotals();
}

// Kept apart from refresh() so that reprice() and save() can show their progress without redrawing
// the sections.
void CatalogQuoteScreen::showTotals()
{
    _totalsBar->showTotals(_pricing, _repricing, _saving, mayBeSaved());
}

// Asks for the price of the draft as it stands. Requests can overlap, so each takes a number and
// its answer counts only while that number is the latest.
QCoro::Task<void> CatalogQuoteScreen::reprice()
{
    // A pause still running would ask again for the same draft, so it is ended here.
    _debounce->stop();
    // Taken before the test for an empty draft, so that an answer still on its way for the boxes
    // just removed is dropped too.
    const quint64 turn = ++_priceTurn;
    if (_draft.isEmpty()) {
        _pricing.reset();
        _repricing = false;
        refresh();
        co_return;
    }
    _repricing = true;
    ++_priceRequests;
    showTotals();
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    try {
        auto pricing = catalog->price(_draft.toRequest());
        CatalogPricing answer = co_await std::move(pricing);
        // If turn 4 starts while turn 3 is waiting, the answer to 3 is dropped as 3 is not 4.
        // _repricing is left set then, and turn 4 clears it when its own answer comes.
        if (!self || turn != _priceTurn)
            co_return;
        // The draft as it is now, which may have changed while the price was asked.
        _draft = withRememberedMods(_draft, answer.rememberedMods);
        _pricing = std::move(answer);
    } catch (...) {
        if (!self || turn != _priceTurn)
            co_return;
        // The previous pricing stays on show beside the message. An outdated request that fails
        // ends above without one.
        SnackBarHelper::showApiError(this, std::current_exception());
    }
    _repricing = false;
    refresh();
}

// Writes the draft to its quote, making the quote first when the page was opened for a project.
// _saving blocks a second start and is cleared on both outcomes once the service has answered.
QCoro::Task<void> CatalogQuoteScreen::save()
{
    if (_saving || !mayBeSaved())
        co_return;
    _saving = true;
    showTotals();
    QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _scope.read(layoutPricingProvider);
    // A quote made for the project by an earlier try is priced again rather than made twice.
    std::optional<QString> quoteId = _args.quoteId ? _args.quoteId : _madeQuoteId;
    if (!quoteId) {
        // The notice tells the stage move the quote's creation makes, as the server decides it.
        std::optional<KanbanStage> moves;
        if (_args.projectId) {
            // Read before the quote is made, because its creation is what moves the project and
            // the rule's target is looked up from the state before that.
            auto deciding = readProjectRuleTargetStage(
                _scope, { kQuoteCreatedRule.toString() }, *_args.projectId);
            moves = co_await std::move(deciding);
            if (!self)
                co_return;
        }
        auto making = awaitAction(this, catalog->createQuote(_args.projectId, std::nullopt));
        quoteId = co_await std::move(making);
        if (!self)
            co_return;
        // Remembered as soon as the quote exists, so that if the write below fails the next try
        // goes to this quote. It stays empty when the creation failed, and the next try then makes
        // one.
        _madeQuoteId = quoteId;
        _madeQuoteMove = quoteId ? moves : std::nullopt;
    }
    std::optional<CatalogPricing> saved;
    if (quoteId) {
        // The request is built here, after the awaits above, so edits made while the quote was
        // being created are saved with it.
        auto saving = awaitAction(this, catalog->saveToQuote(*quoteId, _draft.toRequest()));
        saved = co_await std::move(saving);
        if (!self)
            co_return;
    }
    _saving = false;
    // Covers a quote that could not be made as well as a write that failed: the draft stays on the
    // page and can be saved again.
    if (!saved) {
        showTotals();
        co_return;
    }
    _pricing = std::move(saved);
    refresh();
    const AppLocalizations l10n = pageTexts(this);
    // When the quote's creation moves the project, the notice tells of that move instead of the
    // plain confirmation. The move was stored with the quote's id, so it is still told if a later
    // try does the writing.
    SnackBarHelper::showSuccess(this,
        _madeQuoteMove ? quoteCreationNotice(_madeQuoteMove, l10n)
                       : texts::catalogQuoteSaved(l10n));
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    // A new quote replaces this page by its detail page, so going back does not lead to the
    // finished draft. An existing quote was opened from elsewhere, and that page gets true as the
    // result of the visit.
    if (!_args.quoteId)
        router->replace(locationOf(routeids::quoteDetail, { { u"id", *quoteId } }));
    else if (router->canPop())
        router->pop(true);
}
