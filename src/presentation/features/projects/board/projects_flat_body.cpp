/*
 * Frames the page's list or table in a card under the summary, search and filter bands. The views
 * are only borrowed: the constructor takes them in through the card, and the destructor hands them
 * back to the keeper. The filters panel is decided once, at construction, so showing or hiding it
 * takes a new body.
 */
#include "presentation/features/projects/board/projects_flat_body.h"

#include "presentation/common/projects/board_views/project_search_band.h"
#include "presentation/common/widgets/tables/tabbed_list_card.h"
#include "presentation/features/projects/board/kanban_filters_panel.h"
#include "presentation/features/projects/board/kanban_summary_bar.h"
#include "presentation/features/projects/board/projects_board_views.h"

#include "ui/divider.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectsFlatBody::ProjectsFlatBody(state::Scope &scope, ProjectsBoardViews *views, QWidget *keeper,
    bool filtersShown, QWidget *parent)
    : QWidget(parent)
    , _summary(new KanbanSummaryBar(true))
    , _views(views)
    , _keeper(keeper)
{
    setObjectName(u"projectsFlatBody"_s);
    auto *header = new QWidget;
    auto *bands = new QVBoxLayout(header);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(_summary);
    bands->addWidget(new ui::Divider);
    bands->addWidget(new ProjectSearchBand(
        scope, true, [this](const Project &project) { emit projectChosen(project); }));
    if (filtersShown) {
        bands->addWidget(new ui::Divider);
        bands->addWidget(new KanbanFiltersPanel(scope, true));
    }
    auto *card = new TabbedListCard(header, views);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    // The views were hidden while the keeper held them, and a widget hidden explicitly does not
    // appear along with its new parent.
    views->show();
}

ProjectsFlatBody::~ProjectsFlatBody()
{
    // This runs before QWidget's destructor deletes the children, which would take the views
    // along. Either pointer may already be null, and then there is nothing to hand back.
    if (_views && _keeper) {
        _views->hide();
        _views->setParent(_keeper);
    }
}
