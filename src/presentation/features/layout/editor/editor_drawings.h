#pragma once

#include "features/layout/domain/kitchen_templates.h"

#include <QWidget>

class BoxPanel;
class ElevationCanvas;
class IslandPlanDrag;
class LayoutEditorState;
class PlanCanvas;
class WallFeaturesPanel;
class QLabel;
class QVBoxLayout;

/// The drawings of the editor: the plan of the whole kitchen and, under it, the elevation of the
/// current wall with its status line and one chip per box. Without walls the plan offers the
/// shapes of the kitchen templates.
class EditorDrawings : public QWidget {
    Q_OBJECT

public:
    explicit EditorDrawings(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();
    [[nodiscard]] ElevationCanvas *elevation() const { return _elevation; }

signals:
    void templateChosen(layout::KitchenTemplate shape);
    /// A box was chosen: the editor's keys should act on it.
    void focusWanted();

private:
    void rebuildShapes();
    void rebuildChips();
    void refreshStatus();

    LayoutEditorState &_state;
    QLabel *_planTitle;
    PlanCanvas *_plan;
    IslandPlanDrag *_islandDrag = nullptr;
    QWidget *_shapes;
    QLabel *_shapeAsk;
    QWidget *_shapeRow;
    QWidget *_wallPart;
    QLabel *_elevationTitle;
    QLabel *_fillerNotice;
    QLabel *_status;
    ElevationCanvas *_elevation;
    QWidget *_chips;
    BoxPanel *_boxPanel;
    WallFeaturesPanel *_features;
    QString _shownChips;
};
