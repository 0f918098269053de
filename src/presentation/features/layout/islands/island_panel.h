#pragma once

#include <QWidget>

class LayoutEditorState;
class QLabel;

namespace layout {
struct FreestandingRun;
}

namespace ui {
class Chip;
}

/// The islands and peninsulas of the drawing: adding them, one card per run with its size,
/// rotation, own line and finish and its two sides to place boxes on.
class IslandPanel : public QWidget {
    Q_OBJECT

public:
    explicit IslandPanel(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();

signals:
    /// The run of that id should get its own cabinet line and door colour.
    void lookRequested(QString runId);

private:
    void rebuildRuns();
    QWidget *runCard(int index, const layout::FreestandingRun &run);
    void addIsland();
    void addPeninsula();
    void rotate(const layout::FreestandingRun &run);
    void edit(const layout::FreestandingRun &run);
    void removeRun(const QString &runId);
    /// Replaces the run; says so and keeps the drawing when the boxes on it no longer fit.
    void apply(const layout::FreestandingRun &run);
    [[nodiscard]] std::optional<QString> peninsulaWall() const;

    LayoutEditorState &_state;
    QLabel *_title;
    ui::Chip *_addIsland;
    ui::Chip *_addPeninsula;
    QWidget *_runs;
    QLabel *_dragHint;
    QString _shown;
};
