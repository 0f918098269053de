/*
 * Shows a sheet that prices one drawing in several catalog lines and lets the user move the
 * drawing to a line or create quotes from the rows. ask() opens it, starts loadLines() and waits
 * for it to close; picking chips runs toggle() and compare(), whose rows feed use() and create().
 * The widgets are made anew by rebuild() from the members, so a change of state shows only once
 * rebuild() has run. The coroutines may outlive the sheet, so they test a QPointer after waiting
 * before they touch members again.
 */
#include "presentation/common/layout_pricing/compare_lines_sheet.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "router/router.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr qreal kCompareShare = 0.85;

QLabel *compareText(const QString &text, QWidget *parent, const char *name = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Whole quantities lose the decimal point: 2.0 becomes "2" and 2.5 stays "2.5". Fifteen
// significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3".
QString quantityText(double qty)
{
    if (qty == std::floor(qty))
        return QString::number(qint64(qty));
    return QString::number(qty, 'g', 15);
}

QString percentText(double pct)
{
    return pct == std::floor(pct) ? QString::number(qint64(pct)) : QString::number(pct, 'g', 15);
}

} // namespace

// _picked is filled from the member _args, because the parameter has been moved from by then; this
// relies on _args being declared before _picked. The closing rebuild() shows the title and a
// loading bar, since no lines are read yet.
CompareLinesSheet::CompareLinesSheet(state::Scope &scope,
    std::shared_ptr<LayoutPricingHolder> catalog, CompareLinesArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _catalog(std::move(catalog))
    , _args(std::move(args))
    , _picked({ _args.lineId })
    , _body(new QVBoxLayout)
{
    setObjectName(u"compare-lines-sheet"_s);
    auto *content = new QWidget;
    content->setLayout(_body);
    _body->setSpacing(ui::theme().spacing.sm);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroll);
    rebuild();
}

QCoro::Task<std::optional<LineSwitchResult>> CompareLinesSheet::ask(QWidget *context,
    state::Scope &scope, std::shared_ptr<LayoutPricingHolder> catalog, CompareLinesArgs args)
{
    auto *content = new CompareLinesSheet(scope, std::move(catalog), std::move(args));
    // In a window 800 high the sheet's content may take from 340 to 680.
    const int height = int(context->window()->height() * kCompareShare);
    content->setMinimumHeight(height / 2);
    content->setMaximumHeight(height);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    // The handlers and this coroutine share both results through shared pointers, so the values
    // stay valid whichever of them ends first.
    auto answer = std::make_shared<std::optional<LineSwitchResult>>();
    auto opened = std::make_shared<std::optional<QString>>();
    QPointer guard(sheet);
    connect(
        content, &CompareLinesSheet::used, sheet, [answer, guard](const LineSwitchResult &result) {
            *answer = result;
            if (guard)
                guard->accept();
        });
    // Opening a quote rejects the sheet, so the answer stays empty and the caller sees no line
    // switch.
    connect(content, &CompareLinesSheet::quoteOpened, sheet, [opened, guard](const QString &quote) {
        *opened = quote;
        if (guard)
            guard->reject();
    });
    runForOwner(content, [content = QPointer(content)]() -> QCoro::Task<> {
        if (content)
            co_await content->loadLines();
    });
    QPointer shown(context);
    sheet->open();
    co_await DialogClosed(sheet);
    // The quote page is pushed only after the sheet has closed, and only if the widget it was
    // opened over still exists, as the user may have left that page meanwhile.
    if (*opened && shown) {
        if (router::Router *router = routerOf(shown))
            pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", **opened } }));
    }
    co_return *answer;
}

QString CompareLinesSheet::lineLabelOf(const QString &lineId, const QString &name) const
{
    if (lineId != _args.lineId)
        return name;
    return name + u" ("_s + texts::cmpCurrent(pageTexts(this)) + u')';
}

QCoro::Task<void> CompareLinesSheet::loadLines()
{
    QPointer self(this);
    try {
        auto listing = _catalog->getLines();
        const QList<CatalogLine> lines = co_await std::move(listing);
        if (!self)
            co_return;
        // Two passes put the drawing's own line first, even when it is a starter line, and then
        // the other lines without the starters. With the own line B, the list A, B, starter S, C
        // becomes B, A, C.
        QList<CatalogLine> offered;
        for (const CatalogLine &line : lines) {
            if (line.id == _args.lineId)
                offered.append(line);
        }
        for (const CatalogLine &line : lines) {
            if (line.id != _args.lineId && !line.isStarter)
                offered.append(line);
        }
        _lines = offered;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        // _lines stays unset here, so rebuild() shows the error without chips, and the error also
        // ends the loading bar.
        _error = failure;
    }
    rebuild();
}

void CompareLinesSheet::toggle(const QString &lineId, bool picked)
{
    // A line already picked is not added twice. The limit of kMaxLines is not checked here; the
    // chips in rebuild() keep it by disabling themselves.
    if (picked && !_picked.contains(lineId))
        _picked.append(lineId);
    else if (!picked)
        _picked.removeAll(lineId);
    compare();
}

QCoro::Task<void> CompareLinesSheet::compare()
{
    // Every call takes a new number, also one that ends early for too few lines. If a second pick
    // comes while the first is being priced, the first answer holds 1 against a _generation of 2
    // and is dropped, so late prices never replace newer ones.
    const int generation = ++_generation;
    // One line alone gives nothing to compare, so the rows are cleared and the backend is not
    // asked.
    if (_picked.size() < 2) {
        _results.clear();
        _comparing = false;
        rebuild();
        co_return;
    }
    _comparing = true;
    _error = nullptr;
    rebuild();
    QPointer self(this);
    try {
        auto comparing = _catalog->priceCompare(_args.request, _picked, _args.runLines);
        const QList<LinePriceComparison> rows = co_await std::move(comparing);
        if (!self || generation != _generation)
            co_return;
        _results = rows;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || generation != _generation)
            co_return;
        _error = failure;
    }
    // Only the newest run gets this far; an outdated one has returned above and leaves the running
    // mark to its successor.
    _comparing = false;
    rebuild();
}

QCoro::Task<void> CompareLinesSheet::use(LinePriceComparison row)
{
    // Any value in _busy disables the chips and the buttons that move the drawing or create
    // quotes, so a second change cannot start from them meanwhile.
    _busy = row.lineId;
    _error = nullptr;
    rebuild();
    QPointer self(this);
    try {
        auto moving = moveToLine(_catalog, _args.doc, _args.items, row.lineId, row.lineName);
        const LineSwitchResult result = co_await std::move(moving);
        // _busy stays set on success, because ask() accepts and closes the sheet on this signal.
        // Only a failure frees the buttons again.
        if (self)
            emit used(result);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        _error = failure;
        _busy.reset();
        rebuild();
    }
}

QCoro::Task<QString> CompareLinesSheet::quoteFor(const LinePriceComparison &row)
{
    // A quote made before whose pricing failed is priced again rather than made twice.
    if (const auto made = _catalog->unpricedQuote(_args.projectId, row.lineId))
        co_return *made;
    // Everything needed after the first wait is copied here, so the quote's creation does not read
    // the sheet or the row, either of which may be gone by then. Only storing _untoldMove needs
    // the sheet, hence the check of self.
    const QPointer self(this);
    const std::shared_ptr<LayoutPricingHolder> catalog = _catalog;
    const QString projectId = _args.projectId;
    const QString name = u"Kitchen – "_s + row.lineName;
    // The sheet tells the stage move the quote's creation makes, as the server decides it.
    auto deciding = readProjectRuleTargetStage(_scope, { kQuoteCreatedRule.toString() }, projectId);
    // The target stage is read before the quote is created, while the project still stands where
    // the creation finds it.
    const std::optional<KanbanStage> moves = co_await std::move(deciding);
    auto creating = catalog->createQuote(projectId, name);
    const QString quoteId = co_await std::move(creating);
    // The move is only noted here; create() tells it once the quote is priced. If pricing fails,
    // the note waits for the later attempt that reuses this quote.
    if (self && moves)
        _untoldMove = moves;
    co_return quoteId;
}

// Works through the rows one at a time and stops at the first failure. Say A succeeds, B's quote
// is created but its pricing fails, and C has not begun: the next press on all skips A, prices B's
// existing quote again and then creates C. The rows are taken by value, so a change of _results
// during the waits does not disturb the loop.
QCoro::Task<void> CompareLinesSheet::create(QList<LinePriceComparison> rows)
{
    // The star stands for several rows at once; a single row is marked by its own line id.
    _busy = rows.size() == 1 ? rows.first().lineId : u"*"_s;
    _error = nullptr;
    rebuild();
    QPointer self(this);
    for (const LinePriceComparison &row : std::as_const(rows)) {
        if (_quotes.contains(row.lineId))
            continue;
        auto making = awaitAction(this, quoteFor(row));
        const std::optional<QString> quoteId = co_await std::move(making);
        if (!self)
            co_return;
        if (!quoteId)
            break;
        // The id is remembered before pricing starts and forgotten only after it succeeds.
        // quoteFor() finds it in between, which is what keeps a retry from making a second quote.
        _catalog->setUnpricedQuote(_args.projectId, row.lineId, *quoteId);
        // The request is a copy in which only "items" is replaced, by this line's mapped items.
        // The other fields go to the quote as they were for the comparison, and _args.request
        // stays usable for the next row.
        Json request = _args.request;
        Json mapped = Json::array();
        for (const OpaqueJson &item : row.itemsMapped)
            mapped.push_back(item.json());
        request["items"] = std::move(mapped);
        auto pricing = awaitAction(this, _catalog->saveToQuote(*quoteId, request));
        const bool priced = (co_await std::move(pricing)).has_value();
        if (!self)
            co_return;
        if (!priced)
            break;
        _catalog->setUnpricedQuote(_args.projectId, row.lineId, std::nullopt);
        _quotes.insert(row.lineId, *quoteId);
        if (_untoldMove) {
            SnackBarHelper::showSuccess(this, quoteCreationNotice(_untoldMove, pageTexts(this)));
            _untoldMove.reset();
        }
        // Redrawing after each quote turns that row's create button into an open button while the
        // later rows are still being worked on.
        rebuild();
    }
    _busy.reset();
    rebuild();
}

// Clears the body and builds it again from the members. No pointer to a child widget is kept
// between calls, so nothing has to be updated in place, but any state a child should keep must
// live in a member, as the picks do in _picked.
void CompareLinesSheet::rebuild()
{
    deleteLayoutItems(_body);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *title = compareText(texts::cmpTitle(l10n), nullptr, "compareTitle");
    title->setFont(theme.font(theme.text.titleLarge));
    _body->addWidget(title);
    _body->addWidget(compareText(texts::cmpIntro(l10n), nullptr, "compareIntro"));
    if (!_args.runLines.isEmpty())
        _body->addWidget(compareText(texts::cmpIslandKept(l10n), nullptr, "compareIslandKept"));
    if (_args.clientDiscount)
        _body->addWidget(
            compareText(texts::cmpClientDiscount(l10n, percentText(*_args.clientDiscount)), nullptr,
                "compare-client-discount"));
    if (!_lines && !_error) {
        auto *progress = new ui::LinearProgress;
        progress->setObjectName(u"compareLinesLoading"_s);
        _body->addWidget(progress);
    }
    if (_lines) {
        auto *chips = new QWidget;
        chips->setObjectName(u"compareChips"_s);
        new ui::FlowLayout(chips, theme.spacing.xs);
        for (const CatalogLine &line : std::as_const(*_lines)) {
            const bool picked = _picked.contains(line.id);
            auto *chip
                = new ui::Chip(lineLabelOf(line.id, line.name), ui::Chip::Kind::Filter, chips);
            chip->setObjectName(u"compare-pick-"_s + line.id);
            chip->setCheckable(true);
            chip->setChecked(picked);
            // The drawing's own line can't be unpicked, so it is part of every comparison. With
            // five lines picked the remaining chips are disabled, while the picked ones stay
            // enabled so that one can be swapped for another.
            chip->setEnabled(
                line.id != _args.lineId && !_busy && (picked || _picked.size() < kMaxLines));
            const QString id = line.id;
            connect(chip, &QAbstractButton::clicked, this,
                [this, id](bool checked) { toggle(id, checked); });
            chips->layout()->addWidget(chip);
        }
        _body->addWidget(chips);
        // The hint asks for another pick when the list offers one, and says there are no other
        // lines when it holds fewer than two.
        if (_picked.size() < 2)
            _body->addWidget(compareText(
                _lines->size() >= 2 ? texts::cmpPickMore(l10n) : texts::cmpNoOtherLines(l10n),
                nullptr, "compareHint"));
    }
    if (_comparing) {
        auto *progress = new ui::LinearProgress;
        progress->setObjectName(u"compareRunning"_s);
        _body->addWidget(progress);
    }
    if (_error) {
        auto *error = compareText(apiErrorUserMessage(_error, l10n), nullptr, "compareError");
        setTextColor(error, theme.colors.error);
        _body->addWidget(error);
    }
    for (const LinePriceComparison &result : std::as_const(_results))
        _body->addWidget(row(result));
    if (_results.size() > 1) {
        auto *all = new ui::Button(texts::cmpCreateAll(l10n), ui::Button::Variant::Filled);
        all->setObjectName(u"compare-create-all"_s);
        all->setIconName(u"playlist_add"_s);
        // The button for all rests once every row shown has its quote; rows that already have one
        // are skipped by create().
        const bool someLeft = std::ranges::any_of(_results,
            [&](const LinePriceComparison &result) { return !_quotes.contains(result.lineId); });
        all->setEnabled(!_busy && someLeft);
        connect(all, &ui::Button::clicked, this, [this] { create(_results); });
        _body->addWidget(all, 0, Qt::AlignLeft);
    }
    _body->addStretch();
}

QWidget *CompareLinesSheet::row(const LinePriceComparison &comparison)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *box = new QFrame;
    box->setObjectName(u"compare-line-"_s + comparison.lineId);
    box->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    auto *name = compareText(lineLabelOf(comparison.lineId, comparison.lineName), box);
    name->setFont(theme.font(theme.text.titleSmall));
    head->addWidget(name, 1);
    auto *total = compareText(moneyText(this, comparison.total), box);
    total->setObjectName(u"compare-total-"_s + comparison.lineId);
    total->setFont(theme.font(theme.text.titleSmall));
    total->setWordWrap(false);
    head->addWidget(total);
    column->addLayout(head);
    if (comparison.manufacturer)
        column->addWidget(compareText(*comparison.manufacturer, box));
    // An empty list of unmatched items gives the all-matched text; otherwise their number is shown
    // in the error colour and each one is listed below with its quantity, its code and the
    // suggestion, if there is one.
    auto *matched = compareText(comparison.unmatched.isEmpty()
            ? texts::cmpAllMatched(l10n)
            : texts::cmpUnmatched(l10n, comparison.unmatched.size()),
        box);
    matched->setObjectName(u"compare-matched-"_s + comparison.lineId);
    if (!comparison.unmatched.isEmpty())
        setTextColor(matched, theme.colors.error);
    column->addWidget(matched);
    for (const UnmatchedItem &missing : comparison.unmatched)
        column->addWidget(compareText(texts::cmpMissing(l10n, quantityText(missing.qty),
                                          missing.sku, missing.suggestion.value_or(QString())),
            box));
    if (comparison.multiplierSource == u"none"_s)
        column->addWidget(compareText(texts::cmpNoMultiplier(l10n), box));
    auto *buttons = new QHBoxLayout;
    // The drawing already uses its own line, so that row offers no move, only a quote.
    if (comparison.lineId != _args.lineId) {
        auto *use = new ui::Button(texts::cmpUseLine(l10n), ui::Button::Variant::Outlined, box);
        use->setObjectName(u"compare-use-"_s + comparison.lineId);
        use->setEnabled(!_busy);
        // The handler keeps its own copy of the row, since _results can be replaced while the
        // button exists. The local button hides the method of the same name, so the call needs
        // this->.
        connect(use, &ui::Button::clicked, this, [this, comparison] { this->use(comparison); });
        buttons->addWidget(use);
    }
    // A row offers either creating its quote or opening the one made in this sheet, depending on
    // whether _quotes holds its line. Opening stays enabled while other work runs.
    if (const auto quote = _quotes.constFind(comparison.lineId); quote == _quotes.cend()) {
        auto *create = new ui::Button(texts::cmpCreateQuote(l10n), ui::Button::Variant::Text, box);
        create->setObjectName(u"compare-quote-"_s + comparison.lineId);
        create->setEnabled(!_busy);
        connect(create, &ui::Button::clicked, this,
            [this, comparison] { this->create({ comparison }); });
        buttons->addWidget(create);
    } else {
        auto *open = new ui::Button(texts::cmpOpenQuote(l10n), ui::Button::Variant::Text, box);
        open->setObjectName(u"compare-open-"_s + comparison.lineId);
        open->setIconName(u"check"_s);
        const QString quoteId = quote.value();
        connect(open, &ui::Button::clicked, this, [this, quoteId] { emit quoteOpened(quoteId); });
        buttons->addWidget(open);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    return box;
}
