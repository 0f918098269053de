/*
 * Shows a project's quotes in one of four states: error, loading, empty, or the cards with the
 * comparison table. render() replaces the whole body each time, and both the provider subscription
 * and a click on an area tab lead to it. The chosen area, _areaId, therefore lives on the screen
 * and not in the tabs, which are rebuilt with the rest. buildVersions() settles the reference
 * version and the area first, then hands the same values to the cards, the tabs and the table.
 */
#include "presentation/features/quotes/quote_versions/quote_versions_screen.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/tables/horizontal_table_scroll.h"
#include "presentation/features/quotes/quote_versions/quote_comparison_table.h"
#include "presentation/features/quotes/quote_versions/quote_version_card.h"
#include "presentation/features/quotes/quote_versions/quote_version_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Wraps a row that scrolls only sideways and takes ownership of it. The height is read from the
// size hint once, here, so `content` must already hold its children; what is added later does not
// make the strip taller.
QScrollArea *sidewaysScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->setFixedHeight(content->sizeHint().height() + 16);
    return scroll;
}

} // namespace

QuoteVersionsScreen::QuoteVersionsScreen(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _body(new QVBoxLayout)
{
    setObjectName(u"quoteVersionsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *title = new QLabel(texts::quoteVersionsTitle(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    title->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md,
        ui::theme().spacing.lg, ui::theme().spacing.xs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(_body, 1);
    const auto list = quotesListProvider(QuotesListKey { .projectId = _projectId });
    // The subscription is a member, so it lasts as long as the screen whose render() it calls. The
    // explicit call below draws the first state, and by then _body is already in the layout.
    _quotes = state::watch(_scope, list, this, [this](const auto &) { render(); });
    render();
}

// Builds the view from what the provider holds now, and can be called at any time after
// construction.
void QuoteVersionsScreen::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // The old view may hold the tab whose click led here: it goes once that has returned.
    if (_content) {
        // Detaching takes the old view out of _body at once, so it never stands beside the new one
        // while its deletion is pending.
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    const auto list = quotesListProvider(QuotesListKey { .projectId = _projectId });
    const auto quotes = _scope.read(list);
    // The error is tested first, so it wins even if a value is present too; the loader appears
    // only with neither.
    if (quotes.hasError()) {
        ErrorStateOptions options;
        options.message = friendlyErrorMessage(quotes.error());
        // Retry calls no render() itself and leaves the redraw to the subscription.
        options.onRetry = [this, list] { _scope.invalidate(list); };
        options.failure = quotes.error();
        _content = new ErrorState(options);
    } else if (!quotes.hasValue()) {
        _content = new AppLoader(40);
    } else {
        const QList<Quote> versions = liveQuoteVersions(*quotes.valueOrNull());
        // Also reached when the project has quotes but all of them are superseded, rejected or
        // expired.
        if (versions.isEmpty()) {
            EmptyStateOptions options;
            options.icon = u"request_quote"_s;
            options.title = texts::noQuotesYet(l10n);
            options.message = texts::quoteVersionsEmptyHelp(l10n);
            _content = new EmptyState(options);
        } else {
            _content = buildVersions(versions);
        }
    }
    // A widget that already has an object name keeps it; only an unnamed one gets the common body
    // name.
    _content->setObjectName(
        _content->objectName().isEmpty() ? u"quoteVersionsBody"_s : _content->objectName());
    _body->addWidget(_content, 1);
}

QWidget *QuoteVersionsScreen::buildVersions(const QList<Quote> &versions)
{
    // Refers into `versions`, which render() holds until this method returns; the widgets must
    // copy what they need for later.
    const Quote &reference = referenceQuote(versions);
    const QList<QuoteVersionArea> areas = quoteVersionAreas(versions);
    // The quotes may have changed since the area was chosen. If no live version has it any more,
    // the choice falls back to all areas. This must come before the tabs and the table are built,
    // or no tab would be checked and the table would sum no lines.
    const bool areaGone = _areaId
        && std::none_of(areas.cbegin(), areas.cend(),
            [this](const QuoteVersionArea &area) { return area.id == *_areaId; });
    if (areaGone)
        _areaId.reset();
    const VersionMoney money = VersionMoney::of(_scope);

    auto *cards = new QWidget;
    auto *cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(ui::theme().spacing.lg);
    // The screen is passed as parent because the card's constructor reads its texts from the
    // parent; the layout then moves the card under `cards`. The reference is recognised by id.
    for (const Quote &version : versions)
        cardRow->addWidget(new QuoteVersionCard(
            _scope, version, reference, version.id == reference.id, _projectId, money, this));
    cardRow->addStretch();

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    layout->setSpacing(ui::theme().spacing.lg);
    // Comes after the cards are added, since the strip takes its fixed height from their size
    // hint.
    layout->addWidget(sidewaysScroll(cards));
    if (areas.size() >= 2)
        layout->addWidget(buildAreaTabs(areas));
    auto *table
        = new QuoteComparisonTable(versions, reference, _areaId, money, usesMetric(_scope), this);
    auto *tableCard = new ui::Card(ui::Card::Variant::Outlined);
    tableCard->contentLayout()->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    tableCard->contentLayout()->addWidget(new HorizontalTableScroll(table));
    layout->addWidget(tableCard);
    layout->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quoteVersionsBody"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(column);
    return scroll;
}

// Builds one choice for all areas and one for each area. A tab carries the area's id and not its
// label, so areas with the same name remain separate choices.
QWidget *QuoteVersionsScreen::buildAreaTabs(const QList<QuoteVersionArea> &areas)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tabs = new QWidget;
    tabs->setObjectName(u"quoteVersionAreaTabs"_s);
    auto *row = new QHBoxLayout(tabs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    const auto addTab = [this, row](const QString &label, const std::optional<QString> &id) {
        auto *tab = new ui::Chip(label, ui::Chip::Kind::Choice);
        tab->setObjectName(u"quoteVersionAreaTab"_s);
        // Two empty optionals compare equal, so the tab for all areas is checked when no area is
        // chosen.
        tab->setChecked(_areaId == id);
        // The id is captured by value because `areas` is gone by the time of a click. The area is
        // set before render(), which reads it while building the new tabs and table.
        connect(tab, &ui::Chip::clicked, this, [this, id] {
            _areaId = id;
            render();
        });
        row->addWidget(tab);
    };
    addTab(texts::allAreas(l10n), std::nullopt);
    for (const QuoteVersionArea &area : areas)
        addTab(area.name, area.id);
    row->addStretch();
    return sidewaysScroll(tabs);
}
