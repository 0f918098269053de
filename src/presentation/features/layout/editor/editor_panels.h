#pragma once

#include <QWidget>

#include <memory>

class LayoutPricingHolder;
class CornerPanel;
class LayoutEditorState;
class TakeoffPanel;

/// The panels under the editor's controls: the corners of the current wall, then the moldings
/// and countertop of the drawing.
class EditorPanels : public QWidget {
    Q_OBJECT

public:
    EditorPanels(LayoutEditorState &state, std::shared_ptr<LayoutPricingHolder> catalog,
        QWidget *parent = nullptr);

    void refresh();

private:
    LayoutEditorState &_state;
    CornerPanel *_corners;
    TakeoffPanel *_takeoff;
};
