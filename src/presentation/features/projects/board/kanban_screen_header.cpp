/*
 * Keeps a title bar whose buttons are rebuilt whenever the shown state, the width class or the
 * language changes. The title and the member filter are created once; rebuild() replaces the
 * leading menu button and the _actions container, filling the latter with single buttons or with
 * one KanbanMoreMenu. Both layouts end in the same signals, so the owner need not know which is in
 * use. The header does not change the filters or the mode itself: it emits a request and shows the
 * outcome when setState() brings it.
 */
#include "presentation/features/projects/board/kanban_screen_header.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/projects/board_views/kanban_user_filter_button.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/features/projects/board/kanban_more_menu.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString viewIcon(ProjectViewMode mode)
{
    switch (mode) {
    case ProjectViewMode::kanban:
        return u"view_kanban"_s;
    case ProjectViewMode::list:
        return u"view_list"_s;
    case ProjectViewMode::table:
        return u"table_chart"_s;
    }
    // Covers a value outside the enumerators with the board's icon.
    return u"view_kanban"_s;
}

/// The filters button with a dot while a filter narrows the board.
class FiltersButtonDot final : public QWidget {
public:
    // The layout adopts the button. The dot flag is fixed for this object's life, as rebuild()
    // creates a new wrapper for each new state.
    FiltersButtonDot(ui::IconButton *button, bool dot)
        : _dot(dot)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(button);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!_dot)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.error);
        // A parent paints before its children, so the dot lies beneath the button and shows where
        // the button leaves these pixels unpainted.
        painter.drawEllipse(QPointF(width() - 10, 10), 4, 4);
    }

private:
    bool _dot;
};

} // namespace

QList<BoardMenuEntry> viewMenuEntries(ProjectViewMode mode, const AppLocalizations &l10n)
{
    const QColor primary = ui::theme().colors.primary;
    QList<BoardMenuEntry> entries;
    const std::pair<ProjectViewMode, QString> views[] = {
        { ProjectViewMode::kanban, texts::kanbanView(l10n) },
        { ProjectViewMode::list, texts::listView(l10n) },
        { ProjectViewMode::table, texts::tableView(l10n) },
    };
    for (const auto &[view, text] : views) {
        BoardMenuEntry entry;
        // The menu mixes two kinds of key: view names here and page locations below the divider.
        // openViewMenu() tests for the names first and treats the rest as locations, so a location
        // must not equal a view name.
        entry.key = projectViewModeName(view);
        entry.text = text;
        entry.icon = viewIcon(view);
        entry.checked = view == mode;
        entry.iconColor = view == mode ? primary : QColor();
        entries.append(entry);
    }
    // The pages that show the same projects another way.
    entries.append(BoardMenuEntry { .divider = true });
    entries.append(BoardMenuEntry { .key = locationOf(routeids::projects),
        .text = texts::allProjects(l10n),
        .icon = u"list_alt"_s });
    entries.append(BoardMenuEntry {
        .key = locationOf(routeids::jobMap), .text = texts::jobMap(l10n), .icon = u"map"_s });
    return entries;
}

KanbanScreenHeader::KanbanScreenHeader(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _title(new QLabel)
    , _row(new QHBoxLayout(this))
{
    setObjectName(u"kanbanScreenHeader"_s);
    _title->setObjectName(u"kanbanScreenTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    _row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    _row->setSpacing(ui::theme().spacing.xs);
    // The stretch gives the title all spare width and pushes the member filter and the actions to
    // the trailing edge.
    _row->addWidget(_title, 1);
    _row->addWidget(new KanbanUserFilterButton(_scope));
    // Builds the wide layout from the default state, so _actions exists before the first
    // setState() or setWindowWidth().
    rebuild();
}

void KanbanScreenHeader::setState(const KanbanHeaderState &state)
{
    // An equal state keeps the existing buttons; the comparison covers the filters, the mode and
    // the panel flag.
    if (state == _state)
        return;
    _state = state;
    rebuild();
}

void KanbanScreenHeader::setWindowWidth(int width)
{
    // Only crossing the limit rebuilds: 599 is narrow and 600 wide, while going from 700 to 800
    // changes nothing.
    const bool wide = width >= kWideFrom;
    if (wide == _wide)
        return;
    _wide = wide;
    rebuild();
}

void KanbanScreenHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // rebuild() deletes child widgets, so it waits until the event has been delivered. With this
    // as the timer's context, the call is dropped if the header is destroyed first.
    if (event->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, this, &KanbanScreenHeader::rebuild);
}

void KanbanScreenHeader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The page's language is known once it is placed.
    rebuild();
}

void KanbanScreenHeader::rebuild()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::projects(l10n));
    // Deleting a widget also removes it from its layout, so _row keeps no stale item. Deleting
    // null on the first run does nothing.
    delete _leading;
    _leading = _wide ? nullptr : AppScaffold::mobileMenuButton(this);
    // A wide header has no leading button, and a null from the scaffold is accepted as well.
    if (_leading) {
        _row->insertWidget(0, _leading);
        // Qt does not show a child added to an already visible parent by itself, and rebuild()
        // often runs on a visible header.
        _leading->show();
    }
    delete _actions;
    _actions = new QWidget;
    _actions->setObjectName(u"kanbanHeaderActions"_s);
    // The previous row layout died with the old _actions, so _actionRow has to be set before the
    // add methods below use it.
    _actionRow = new QHBoxLayout(_actions);
    _actionRow->setContentsMargins(0, 0, 0, 0);
    _actionRow->setSpacing(0);
    if (_wide)
        addWideButtons(l10n);
    else
        addMoreMenu();
    // Appending puts the actions after the title and the member filter on each rebuild.
    _row->addWidget(_actions);
    _actions->show();
}

ui::IconButton *KanbanScreenHeader::addButton(
    const QString &objectName, const QString &icon, const QString &tooltip, const QColor &color)
{
    auto *button = new ui::IconButton(icon);
    button->setObjectName(objectName);
    button->setToolTip(tooltip);
    // An invalid QColor means "no tint" and leaves the button's own colour in place.
    if (color.isValid())
        button->setContentColor(color);
    _actionRow->addWidget(button);
    return button;
}

void KanbanScreenHeader::addWideButtons(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const KanbanFilters &filters = _state.filters;
    auto *wip = addButton(u"kanbanWipLimitsButton"_s, u"speed"_s, texts::wipLimits(l10n),
        filters.wipLimitsEnabled ? theme.colors.primary : QColor());
    connect(wip, &ui::IconButton::clicked, this, &KanbanScreenHeader::wipLimitsRequested);
    auto *cancelled = addButton(u"kanbanShowCancelledButton"_s,
        filters.showCancelled ? u"cancel"_s : u"highlight_off"_s, texts::showCancelled(l10n),
        filters.showCancelled ? theme.colors.error : QColor());
    connect(cancelled, &ui::IconButton::clicked, this, &KanbanScreenHeader::showCancelledToggled);

    // Built by hand and not through addButton(), because the button has to sit inside the dot's
    // wrapper instead of directly in _actionRow.
    auto *filter = new ui::IconButton(_state.filtersShown ? u"filter_alt"_s : u"filter_list"_s);
    filter->setObjectName(u"kanbanFiltersButton"_s);
    filter->setToolTip(texts::filters(l10n));
    connect(filter, &ui::IconButton::clicked, this, &KanbanScreenHeader::filtersToggled);
    _actionRow->addWidget(new FiltersButtonDot(filter, filters.hasActiveFilters()));

    // The icon names the current view, and the tint marks a view other than the board.
    auto *view = addButton(u"kanbanViewButton"_s, viewIcon(_state.mode), texts::listView(l10n),
        _state.mode == ProjectViewMode::kanban ? QColor() : theme.colors.primary);
    connect(view, &ui::IconButton::clicked, this, [this, view] { openViewMenu(view); });
    auto *refresh = addButton(u"kanbanRefreshButton"_s, u"refresh"_s, QString(), QColor());
    connect(refresh, &ui::IconButton::clicked, this, &KanbanScreenHeader::refreshRequested);
}

void KanbanScreenHeader::addMoreMenu()
{
    auto *more = new KanbanMoreMenu(_state.filters, _state.mode, _state.filtersShown);
    // Signals are chained to signals, so a choice in the menu leaves the header just as a click on
    // a wide button would.
    connect(more, &KanbanMoreMenu::viewModeChosen, this, &KanbanScreenHeader::viewModeChosen);
    connect(more, &KanbanMoreMenu::filtersToggled, this, &KanbanScreenHeader::filtersToggled);
    connect(more, &KanbanMoreMenu::showCancelledToggled, this,
        &KanbanScreenHeader::showCancelledToggled);
    connect(
        more, &KanbanMoreMenu::wipLimitsRequested, this, &KanbanScreenHeader::wipLimitsRequested);
    connect(more, &KanbanMoreMenu::refreshRequested, this, &KanbanScreenHeader::refreshRequested);
    _actionRow->addWidget(more);
}

void KanbanScreenHeader::openViewMenu(QWidget *anchor)
{
    BoardMenu menu(viewMenuEntries(_state.mode, pageTexts(this)), this);
    menu.setObjectName(u"kanbanViewMenu"_s);
    // The header may be destroyed while the menu is open, so the pointer is checked before any
    // member is used again.
    const QPointer<KanbanScreenHeader> alive(this);
    const std::optional<QString> chosen = menu.choose(anchor);
    if (!alive || !chosen)
        return;
    for (const ProjectViewMode mode :
        { ProjectViewMode::kanban, ProjectViewMode::list, ProjectViewMode::table }) {
        if (*chosen == projectViewModeName(mode)) {
            emit viewModeChosen(mode);
            return;
        }
    }
    // No view name matched, so the key is the location of another page.
    pushLocation(this, *chosen);
}
