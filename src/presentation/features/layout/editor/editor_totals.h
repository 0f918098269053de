#pragma once

#include <QWidget>

class CornerConflictLine;
class GuidelinesLine;
class IslandSummaryLine;
class LayoutEditorState;
class QLabel;

namespace ui {
class Button;
}

/// The strip under the editor: how many boxes and how many feet of base and wall cabinets, the
/// open gaps, and the next main action.
class EditorTotals : public QWidget {
    Q_OBJECT

public:
    explicit EditorTotals(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();

signals:
    void priceRequested();
    void compareRequested();
    void templateRequested();
    void addWallRequested();
    void areaChosen(QString areaId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildGaps();

    LayoutEditorState &_state;
    QLabel *_totals;
    QLabel *_hint;
    QWidget *_gaps;
    QLabel *_takeoff;
    QLabel *_appliances;
    CornerConflictLine *_corners;
    IslandSummaryLine *_islandLine;
    GuidelinesLine *_guidelines;
    ui::Button *_fill;
    ui::Button *_price;
    ui::Button *_compare;
    ui::Button *_template;
    ui::Button *_addWall;
    QString _shownGaps;
};
