/*
 * Runs a search from a text field and shows the answer below it. Typing, Enter, the clear button
 * and the constructor all lead to setCurrentQuery, which stores the query and watches the
 * provider's entry for it; what that entry reports goes to render. There the page is settled: the
 * prompt, the no-results page, or the list that buildResults makes. The results belong to
 * _currentQuery and not to the field's text, so the two can differ while the user types.
 */
#include "presentation/features/dashboard/search/global_search_results_screen.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/dashboard/search/global_search_provider.h"
#include "presentation/features/dashboard/search/search_result_formats.h"
#include "presentation/features/dashboard/search/search_result_section.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSearchDelayMs = 500;
// Part of the provider's key, so the watch and the retry must pass the same number to reach the
// same entry.
constexpr int kSearchLimit = 20;
// Compared with QString::size, so it counts the UTF-16 units of the untrimmed text.
constexpr int kSearchMinLength = 2;

} // namespace

// A page opened without a query takes the focus when it is first shown; one opened with a query
// searches for it at once, without the delay.
GlobalSearchResultsScreen::GlobalSearchResultsScreen(
    state::Scope &scope, const QString &query, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(pageTexts(parent))
    , _focusOnShow(query.isEmpty())
    , _field(new QLineEdit(this))
    , _clear(new ui::IconButton(u"clear"_s, ui::IconButton::Variant::Standard, this))
    , _debounce(new QTimer(this))
    , _area(new HolderArea(u"globalSearch"_s))
{
    setObjectName(u"globalSearchResultsScreen"_s);
    // Single shot: each edit starts the wait anew, so "pizza" typed quickly asks once, for the
    // whole word.
    _debounce->setSingleShot(true);
    _debounce->setInterval(kSearchDelayMs);
    connect(_debounce, &QTimer::timeout, this, [this] { setCurrentQuery(_field->text()); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildBar());
    column->addWidget(_area, 1);
    // Setting the text in code sends no textEdited, so the button and the first search are set by
    // hand below.
    _field->setText(query);
    _clear->setVisible(!query.isEmpty());
    // An empty query is passed on too, since render is called only from the watch this sets up.
    setCurrentQuery(query);
}

QWidget *GlobalSearchResultsScreen::buildBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(72);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.sm, 0);
    _field->setObjectName(u"globalSearchField"_s);
    _field->setFrame(false);
    _field->setFont(ui::theme().font(ui::theme().text.titleMedium));
    _field->setPlaceholderText(texts::searchEverything(_l10n));
    _clear->setObjectName(u"globalSearchClear"_s);
    _clear->setToolTip(texts::clear(_l10n));
    // textEdited is sent for the user's own edits only; with textChanged, clear() and the
    // constructor would set the query twice.
    connect(_field, &QLineEdit::textEdited, this, &GlobalSearchResultsScreen::onSearchChanged);
    connect(_field, &QLineEdit::returnPressed, this, &GlobalSearchResultsScreen::onSearch);
    connect(_clear, &ui::IconButton::clicked, this, &GlobalSearchResultsScreen::clear);
    row->addWidget(_field, 1);
    row->addWidget(_clear);
    return bar;
}

void GlobalSearchResultsScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_focusOnShow) {
        // Dropped on the first show, so a later one does not take the focus back to the field.
        _focusOnShow = false;
        _field->setFocus();
    }
}

void GlobalSearchResultsScreen::onSearchChanged(const QString &text)
{
    _clear->setVisible(!text.isEmpty());
    // Stopped in every case: a search still waiting for "ab" must not run once the text is cut to
    // "a".
    _debounce->stop();
    if (text.size() >= kSearchMinLength)
        _debounce->start();
    else if (text.isEmpty())
        setCurrentQuery(QString());
    // One character keeps the results of the last search on screen.
}

void GlobalSearchResultsScreen::onSearch()
{
    // Enter searches at once, and a timer left running would ask for the same text again.
    _debounce->stop();
    if (_field->text().size() >= kSearchMinLength)
        setCurrentQuery(_field->text());
}

void GlobalSearchResultsScreen::clear()
{
    _debounce->stop();
    _field->clear();
    _clear->setVisible(false);
    setCurrentQuery(QString());
}

void GlobalSearchResultsScreen::setCurrentQuery(const QString &query)
{
    // Stored before the watch, because render reads this field and not the key the result came
    // from.
    _currentQuery = query;
    // Watching the new entry lets the old one go, so an earlier answer never shows.
    _results = state::watch(_scope, enhancedGlobalSearchResultsProvider({ query, kSearchLimit }),
        this, [this](const state::AsyncValue<GlobalSearchResult> &result) { render(result); });
}

void GlobalSearchResultsScreen::render(const state::AsyncValue<GlobalSearchResult> &result)
{
    // Settled without looking at the result: for "" or "a" the prompt shows whatever state the
    // entry is in.
    if (_currentQuery.size() < kSearchMinLength) {
        _area->setEmpty({ .icon = u"search"_s, .title = texts::searchEverything(_l10n) });
        _area->showEmpty();
        return;
    }
    // Set on each such render, as the branch above leaves the prompt in the area and the message
    // names the query.
    _area->setEmpty({ .icon = u"search_off"_s,
        .title = texts::noResultsFound(_l10n),
        .message = texts::resultsFor(_l10n, _currentQuery) });
    const auto retry = [this] {
        _scope.invalidate(enhancedGlobalSearchResultsProvider({ _currentQuery, kSearchLimit }));
    };
    _area->show<GlobalSearchResult>(
        result, retry, [](const GlobalSearchResult &found) { return found.isEmpty(); },
        [this](const GlobalSearchResult &found) { return buildResults(found); });
}

QWidget *GlobalSearchResultsScreen::buildResults(const GlobalSearchResult &result)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"globalSearchResults"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    auto *heading = new QLabel(texts::resultsFor(_l10n, _currentQuery), content);
    // The heading repeats what the user typed; as plain text, a query such as "<b>" is shown and
    // not read as markup.
    heading->setTextFormat(Qt::PlainText);
    keepMutedText(heading);
    column->addWidget(heading);
    const bool moneyShown = _scope.read(financialVisibilityProvider);
    // Settings that have not loaded do not hold the list back: resolve is then called without
    // them.
    const CurrencyFormatContext money = CurrencyFormatter::resolve(
        LocaleCode::parse(u"en-US"_s), _scope.read(userSettingsProvider).valueOrNull());
    for (const GlobalSearchSection &section : result.orderedSections(_currentQuery)) {
        auto *view = new SearchResultSection(
            section, moneyShown, money, companyCountryCode(_scope), _l10n, content);
        connect(
            view, &SearchResultSection::itemActivated, this, [this](const GlobalSearchItem &item) {
                // The router is looked up at the click, not when the list is built; without one
                // the click does nothing.
                if (router::Router *router = routerOf(this))
                    pushPage(*router, searchResultLocation(item));
            });
        column->addWidget(view);
    }
    column->addSpacing(ui::theme().spacing.xl);
    // Takes the height left over, so a few results stay at the top.
    column->addStretch();
    scroll->setWidget(content);
    return scroll;
}
