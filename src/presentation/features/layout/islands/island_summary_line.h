#pragma once

#include <QWidget>

class LayoutEditorState;

/// The warnings of the islands and peninsulas under the totals: islands too close to a wall and
/// peninsulas whose boxes stand where the wall's boxes are. Each warning selects its wall.
class IslandSummaryLine : public QWidget {
    Q_OBJECT

public:
    explicit IslandSummaryLine(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();

signals:
    void areaChosen(QString areaId);

private:
    LayoutEditorState &_state;
    QString _shown;
};
