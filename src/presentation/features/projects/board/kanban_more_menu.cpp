/*
 * Describes the narrow header's menu as a list of keyed entries and turns the chosen key into a
 * signal. moreMenuEntries() and openMenu() are tied by these key strings: a key changed in one
 * place only would make its row do nothing. The widget works on copies of the filters, mode and
 * panel flag taken at construction and has no setter, so KanbanScreenHeader creates a new one when
 * they change.
 */
#include "presentation/features/projects/board/kanban_more_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

QList<BoardMenuEntry> moreMenuEntries(const KanbanFilters &filters, ProjectViewMode mode,
    bool filtersShown, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    // Two separate facts share this row: the check and icon tell whether the panel is open, the
    // badge whether a filter is active. A closed panel with an active filter gives an unchecked
    // row with a badge.
    BoardMenuEntry filterRow = boardMenuItem(u"filters"_s, texts::filters(l10n),
        filtersShown ? u"filter_alt"_s : u"filter_alt_off"_s, filtersShown);
    filterRow.iconBadge = filters.hasActiveFilters();
    return {
        boardMenuItem(u"view_kanban"_s, texts::kanbanView(l10n), u"view_kanban"_s,
            mode == ProjectViewMode::kanban),
        boardMenuItem(
            u"view_list"_s, texts::listView(l10n), u"view_list"_s, mode == ProjectViewMode::list),
        boardMenuItem(u"view_table"_s, texts::tableView(l10n), u"table_chart"_s,
            mode == ProjectViewMode::table),
        boardMenuDivider(),
        filterRow,
        boardMenuItem(u"cancelled"_s, texts::showCancelled(l10n), u"cancel"_s,
            filters.showCancelled, filters.showCancelled ? theme.colors.error : QColor()),
        boardMenuItem(u"wip"_s, texts::wipLimits(l10n), u"speed"_s, filters.wipLimitsEnabled,
            filters.wipLimitsEnabled ? theme.colors.primary : QColor()),
        boardMenuDivider(),
        boardMenuItem(u"refresh"_s, texts::refresh(l10n), u"refresh"_s, false),
    };
}

// The button is created without a parent and adopted by the layout below.
KanbanMoreMenu::KanbanMoreMenu(
    const KanbanFilters &filters, ProjectViewMode mode, bool filtersShown, QWidget *parent)
    : QWidget(parent)
    , _filters(filters)
    , _mode(mode)
    , _filtersShown(filtersShown)
    , _button(new ui::IconButton(u"more_vert"_s))
{
    setObjectName(u"kanbanMoreMenu"_s);
    _button->setObjectName(u"kanbanMoreButton"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    connect(_button, &ui::IconButton::clicked, this, &KanbanMoreMenu::openMenu);
}

void KanbanMoreMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set on showing and not in the constructor, because the header creates this widget without a
    // parent, before its place in the page is known.
    _button->setToolTip(texts::more(pageTexts(this)));
}

void KanbanMoreMenu::openMenu()
{
    // The entries are built at each opening, so the texts follow the current language.
    BoardMenu menu(moreMenuEntries(_filters, _mode, _filtersShown, pageTexts(this)), this);
    const std::optional<QString> chosen = menu.choose(_button);
    // No choice was made, so no signal goes out.
    if (!chosen)
        return;
    if (*chosen == u"view_kanban")
        emit viewModeChosen(ProjectViewMode::kanban);
    else if (*chosen == u"view_list")
        emit viewModeChosen(ProjectViewMode::list);
    else if (*chosen == u"view_table")
        emit viewModeChosen(ProjectViewMode::table);
    else if (*chosen == u"filters")
        emit filtersToggled();
    else if (*chosen == u"cancelled")
        emit showCancelledToggled();
    else if (*chosen == u"wip")
        emit wipLimitsRequested();
    else if (*chosen == u"refresh")
        emit refreshRequested();
}

void KanbanMoreMenu::paintEvent(QPaintEvent *)
{
    // Either condition alone is enough for the dot.
    if (!_filters.hasActiveFilters() && !_filters.wipLimitsEnabled)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme().colors.error);
    // At a width of 40 the centre is (30, 10), and the dot spans x 26 to 34 and y 6 to 14.
    painter.drawEllipse(QPointF(width() - 10, 10), 4, 4);
}
