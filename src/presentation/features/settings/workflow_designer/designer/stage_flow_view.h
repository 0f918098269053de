#pragma once

#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;

namespace ui {
class IconButton;
}

/// The company's stages drawn as the chain projects move along, ending in an add-stage tile, with
/// the cancelled and lost stages underneath. It holds no stage of its own: it reports taps.
class StageFlowView : public QWidget {
    Q_OBJECT
public:
    /// `legend` stands beside the title; the view takes it.
    explicit StageFlowView(QWidget *legend, QWidget *parent = nullptr);

    void setStages(const QList<KanbanStage> &stages, const QString &selectedStageId);

signals:
    /// The stage tapped, or empty when the selected one was tapped again.
    void stageSelected(const QString &stageId);
    void addStageRequested();
    void reorderRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *node(const KanbanStage &stage, bool inChain);
    void scrollBy(int distance);
    void updateScrollState();

    QList<KanbanStage> _stages;
    QString _selectedStageId;
    QScrollArea *_chainScroll;
    QHBoxLayout *_chain;
    QWidget *_cancelledSection;
    QHBoxLayout *_cancelled;
    ui::IconButton *_scrollLeft;
    ui::IconButton *_scrollRight;
    QPropertyAnimation *_scrollAnimation;
};
