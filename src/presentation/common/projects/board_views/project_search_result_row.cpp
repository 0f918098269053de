/*
 * Draws one search match as a kanban card inside a button and reports a click as `chosen`. The
 * card is built afresh for each measurement and each paint from the row's own copies of the
 * project, preferences, texts and time. Those copies do not change, so new data needs a new row.
 */
#include "presentation/common/projects/board_views/project_search_result_row.h"

#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSearchCardWidth = 330;

// Shared by measuring and painting; different options in the two could give a height that does not
// fit the drawn card.
KanbanCardOptions searchCardOptions()
{
    KanbanCardOptions options;
    options.compact = false;
    options.isPending = false;
    options.showDaysInStage = true;
    options.showCounts = true;
    options.reorderable = false;
    return options;
}

} // namespace

ProjectSearchResultRow::ProjectSearchResultRow(const Project &project,
    const KanbanCardPreferences &prefs, const AppLocalizations &l10n, DateTime now, QWidget *parent)
    : QAbstractButton(parent)
    , _project(project)
    , _prefs(prefs)
    , _l10n(l10n)
    , _now(std::move(now))
{
    setObjectName(u"projectSearchResult_"_s + project.id);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The card's height depends on its width, so the layout has to ask for it at the width it
    // grants.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QAbstractButton::clicked, this, &ProjectSearchResultRow::chosen);
}

int ProjectSearchResultRow::heightForWidth(int width) const
{
    return ProjectKanbanCard(_project, _prefs, searchCardOptions(), _l10n, _now)
        .heightForWidth(width);
}

QSize ProjectSearchResultRow::sizeHint() const
{
    // A row with no width yet is measured at 330.
    const int width = this->width() > 0 ? this->width() : kSearchCardWidth;
    return { width, heightForWidth(width) };
}

void ProjectSearchResultRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ProjectKanbanCard card(_project, _prefs, searchCardOptions(), _l10n, _now);
    card.paint(painter, QRectF(0, 0, width(), card.heightForWidth(width())), nullptr);
}
