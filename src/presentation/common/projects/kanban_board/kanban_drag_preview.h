#pragma once

#include "presentation/common/projects/kanban_board/kanban_board_rules.h"

#include <QWidget>

class AppLocalizations;

/// The raised card that follows the pointer while a card is dragged: code, title, client, its
/// stage and the stages it may go to, earlier ones on the left and later ones on the right.
class KanbanDragPreview : public QWidget {
    Q_OBJECT
public:
    KanbanDragPreview(const Project &project, const KanbanStage &stage,
        const QList<KanbanStage> &stages, const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] const KanbanDragTargets &targets() const { return _targets; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal paintContent(QPainter *painter);

    Project _project;
    KanbanStage _stage;
    KanbanDragTargets _targets;
    QString _title;
};
