/*
 * Draws the tab bar from the shared tabs state and turns clicks into calls on its notifier, so a
 * click changes no chip directly. State changes come back through the subscription into render(),
 * which builds the tab chips anew, while a router that moves only refreshes the icon and text of
 * its own chip. Two ways of counting meet here: list positions count tabs from 0, but the active
 * index keeps 0 for the main workspace, so the tab at position 2 has active index 3.
 */
#include "presentation/common/shell/workspace_tab_strip.h"

#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/shell/workspace_new_tab_menu.h"
#include "presentation/common/shell/workspace_tab_chip.h"
#include "presentation/common/shell/workspace_tab_dialogs.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChipSpacing = 4;
constexpr int kToolSize = 30;

ui::IconButton *stripButton(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setFixedSize(kToolSize, kToolSize);
    button->setToolTip(tooltip);
    return button;
}

} // namespace

WorkspaceTabStrip::WorkspaceTabStrip(
    state::Scope &scope, router::Router *mainRouter, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _mainRouter(mainRouter)
    , _chips(new QHBoxLayout)
    , _mainChip(new WorkspaceTabChip({}, this))
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"workspaceTabStrip"_s);
    setFixedHeight(kHeight);
    // The main chip is made with default actions, all false, so it offers no close, minimize or
    // rename.
    _mainChip->setObjectName(u"workspaceMainChip"_s);
    // render() keeps this chip, so its tap can act directly, without the queued connection that
    // the tab chips need.
    connect(_mainChip, &WorkspaceTabChip::tapped, this,
        [this] { _scope.notifier(workspaceTabsProvider)->activate(0); });

    auto *row = new QWidget;
    row->setObjectName(u"workspaceTabChips"_s);
    _chips->setParent(nullptr);
    row->setLayout(_chips);
    _chips->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.xs);
    _chips->setSpacing(kChipSpacing);
    _chips->addWidget(_mainChip);
    // The trailing stretch keeps the chips together at the left. render() relies on it being the
    // last item when it clears the old chips.
    _chips->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(row);
    scroll->viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);

    _maximize = stripButton(u"fullscreen"_s, texts::maximize(l10n), this);
    _maximize->setObjectName(u"workspaceTabMaximize"_s);
    connect(_maximize, &ui::IconButton::clicked, this,
        [this] { _scope.notifier(workspaceTabsProvider)->toggleMaximized(); });
    _newTab = stripButton(u"add"_s, texts::openInNewTab(l10n), this);
    _newTab->setObjectName(u"workspaceNewTab"_s);
    connect(_newTab, &ui::IconButton::clicked, this, &WorkspaceTabStrip::openNewTabMenu);

    auto *layout = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the children off the pixel row where paintEvent() draws the
    // line.
    layout->setContentsMargins(0, 0, ui::theme().spacing.xs, 1);
    layout->setSpacing(ui::theme().spacing.xxs);
    layout->addWidget(scroll, 1);
    layout->addWidget(_maximize);
    layout->addWidget(_newTab);

    // The main router's moves are not part of the tabs state, so the main chip needs this trigger
    // of its own.
    if (_mainRouter)
        connect(_mainRouter, &router::Router::stateChanged, this, [this] { renderMainChip(); });
    // This comes last because render() uses the chip row, the main chip and _maximize, which must
    // all exist before its first call.
    _tabs = state::watch(_scope, workspaceTabsProvider, this,
        [this](const WorkspaceTabsState &state) { render(state); });
}

// The chips and the buttons' tips are told again in a new language at once.
void WorkspaceTabStrip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    // render() renews the chip names and the maximize tip but not this one, so it is set here.
    _newTab->setToolTip(texts::openInNewTab(AppLocalizations::of(this)));
    render(_scope.read(workspaceTabsProvider));
}

QList<WorkspaceTabSpec> WorkspaceTabStrip::catalog() const
{
    return workspaceTabCatalog(_scope, this);
}

void WorkspaceTabStrip::render(const WorkspaceTabsState &state)
{
    // Item 0 is the main chip and the last item is the stretch; what lies between are the old tab
    // chips. With three tabs the count goes 5, 4, 3, 2, and position 1 is taken each time because
    // the rest move down.
    while (_chips->count() > 2) {
        QLayoutItem *item = _chips->takeAt(1);
        // takeAt() only removes the item from the layout, so the chip and its layout item are both
        // deleted here.
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < state.tabs.size(); ++i) {
        const WorkspaceTab &tab = state.tabs.at(i);
        const int index = int(i);
        const bool active = state.activeIndex == index + 1;
        // Just the active tab gets a minimize button, since minimizing means going back to the
        // main workspace.
        auto *chip
            = new WorkspaceTabChip({ .close = true, .minimize = active, .rename = true }, this);
        chip->setObjectName(u"workspaceTabChip%1"_s.arg(index));
        _chips->insertWidget(index + 1, chip);
        chip->setSelected(active);
        renderTabChip(chip, tab);
        if (tab.router()) {
            // The chip is the context object, so the connection ends when the chip is deleted and
            // the lambda cannot run with a dead pointer. It captures the position and not `tab`,
            // which is a reference into the state of this one call.
            connect(tab.router(), &router::Router::stateChanged, chip, [this, chip, index] {
                const WorkspaceTabsState now = _scope.read(workspaceTabsProvider);
                // The list may have become shorter since this chip was made.
                if (index < now.tabs.size())
                    renderTabChip(chip, now.tabs.at(index));
            });
        }
        // Queued: the chips are made anew on every change, which may come while a dialog that a
        // chip opened is waiting, so no chip stays on the stack under a dialog.
        connect(
            chip, &WorkspaceTabChip::tapped, this,
            [this, index] { _scope.notifier(workspaceTabsProvider)->activate(index + 1); },
            Qt::QueuedConnection);
        connect(
            chip, &WorkspaceTabChip::closeRequested, this, [this, index] { confirmClose(index); },
            Qt::QueuedConnection);
        connect(
            chip, &WorkspaceTabChip::renameRequested, this, [this, index] { promptRename(index); },
            Qt::QueuedConnection);
        connect(
            chip, &WorkspaceTabChip::minimizeRequested, this,
            [this] { _scope.notifier(workspaceTabsProvider)->minimizeActive(); },
            Qt::QueuedConnection);
    }
    _mainChip->setSelected(state.activeIndex == 0);
    renderMainChip();
    const AppLocalizations l10n = AppLocalizations::of(this);
    // Maximizing applies to an active tab only: withMaximizedToggled() ignores the request at
    // index 0, so the button is hidden there.
    _maximize->setVisible(state.activeIndex != 0);
    _maximize->setIconName(state.maximized ? u"fullscreen_exit"_s : u"fullscreen"_s);
    _maximize->setToolTip(state.maximized ? texts::restore(l10n) : texts::maximize(l10n));
}

void WorkspaceTabStrip::renderMainChip()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    // _mainRouter turns null once the router is destroyed; the path is then empty, as it is when
    // no router was given.
    const QString path = _mainRouter ? _mainRouter->state().uri.path() : QString();
    const auto spec = specForRoute(l10n, catalog(), path, true);
    if (spec)
        _mainChip->setContent(spec->icon, spec->label);
    else
        _mainChip->setContent(u"home"_s, texts::main(l10n));
}

// Tries three sources in turn: the section of the page shown now, the section of the route the tab
// was opened with, and the detail page of that opening route. The tab's own label wins over the
// name found, but the icon still follows the source, so a renamed tab keeps its text while its
// icon can change. If nothing matches, the stored icon is used.
void WorkspaceTabStrip::renderTabChip(WorkspaceTabChip *chip, const WorkspaceTab &tab)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QList<WorkspaceTabSpec> sections = catalog();
    auto live = specForRoute(l10n, sections, tab.currentRoute(), true);
    if (!live)
        live = specForRoute(l10n, sections, tab.route(), true);
    if (!live)
        live = detailTabSpec(l10n, tab.route());
    const QString icon = live ? live->icon : tab.icon();
    const QString label = tab.label() ? *tab.label() : live ? live->label : texts::main(l10n);
    chip->setContent(icon, label);
}

// Goes by the tab's label or the section it was opened with, not by the page it has moved to, so
// the result can differ from the chip's text. It is empty if neither exists; confirmClose() then
// puts the main text in its place.
QString WorkspaceTabStrip::initialName(const WorkspaceTab &tab) const
{
    if (tab.label())
        return *tab.label();
    const auto spec = specForRoute(AppLocalizations::of(this), catalog(), tab.route());
    return spec ? spec->label : QString();
}

void WorkspaceTabStrip::confirmClose(int index)
{
    const WorkspaceTabsState state = _scope.read(workspaceTabsProvider);
    // The click arrives through a queued connection, so the tabs may have changed since; a
    // position out of range is ignored.
    if (index < 0 || index >= state.tabs.size())
        return;
    QString name = initialName(state.tabs.at(index));
    if (name.isEmpty())
        name = texts::main(AppLocalizations::of(this));
    // Held weakly, because the question does not block and the router may be gone by the time it
    // is answered; the check before mayCloseAll() then skips it.
    const QPointer<router::Router> tabRouter = state.tabs.at(index).router();
    confirmTabClose(this, name, [this, tabRouter, index] {
        // A page of the tab with unsaved work asks once more and may keep the tab open.
        if (tabRouter && !tabRouter->mayCloseAll())
            return;
        _scope.notifier(workspaceTabsProvider)->close(index);
    });
}

void WorkspaceTabStrip::promptRename(int index)
{
    const WorkspaceTabsState state = _scope.read(workspaceTabsProvider);
    if (index < 0 || index >= state.tabs.size())
        return;
    // The prompt waits in an event loop in which this strip may be destroyed. _scope is a member,
    // so it may be used afterwards only if the strip still exists.
    QPointer<WorkspaceTabStrip> self(this);
    const std::optional<QString> name = promptTabName(this, initialName(state.tabs.at(index)));
    // Cancelling leaves `name` without a value. A blank name would still go through, and
    // withRenamed() makes it no label, which brings back the automatic name.
    if (name && self)
        _scope.notifier(workspaceTabsProvider)->rename(index, *name);
}

void WorkspaceTabStrip::openNewTabMenu()
{
    const WorkspaceTabsState state = _scope.read(workspaceTabsProvider);
    // Guards _scope over the wait for the menu, as in promptRename(); dismissing the menu opens
    // nothing.
    QPointer<WorkspaceTabStrip> self(this);
    const std::optional<WorkspaceTabSpec> chosen = chooseNewTab(_newTab, catalog(), state);
    if (chosen && self)
        _scope.notifier(workspaceTabsProvider)->open(*chosen);
}

void WorkspaceTabStrip::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), t.colors.surface);
    // The line takes the lowest pixel row: y = 37 at the fixed height of 38.
    painter.fillRect(QRect(0, height() - 1, width(), 1), TvColors::of(t)[u"line"]);
}
