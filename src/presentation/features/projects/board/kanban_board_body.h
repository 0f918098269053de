#pragma once

#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"

#include <QWidget>

class KanbanBoard;
class KanbanSummaryBar;
class ProjectSelectionBar;
class TopScrollIndicator;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The page's body in board mode, top to bottom: the summary bar, the project search, the
/// filters panel when shown, the selection bar in selection mode, and the board under its
/// scroll indicator filling the rest.
class KanbanBoardBody : public QWidget {
    Q_OBJECT
public:
    KanbanBoardBody(state::Scope &scope, const AppLocalizations &l10n, bool filtersShown,
        QWidget *parent = nullptr);
    ~KanbanBoardBody() override;

    [[nodiscard]] KanbanBoard *board() const { return _board; }
    [[nodiscard]] KanbanSummaryBar *summaryBar() const { return _summary; }
    [[nodiscard]] ProjectSelectionBar *selectionBar() const { return _selectionBar; }
    [[nodiscard]] TopScrollIndicator *scrollIndicator() const { return _indicator; }

signals:
    /// A project was chosen in the search.
    void projectChosen(const Project &project);

private:
    // The board keeps a reference to the texts, so they live as long as the body.
    AppLocalizations _l10n;
    KanbanSummaryBar *_summary;
    ProjectSelectionBar *_selectionBar;
    KanbanBoard *_board;
    TopScrollIndicator *_indicator;
};
