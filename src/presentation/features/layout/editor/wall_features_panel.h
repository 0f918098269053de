#pragma once

#include <QWidget>

class LayoutEditorState;
class QLabel;

/// The windows and doors of the current wall, one chip each, and the action that adds one.
class WallFeaturesPanel : public QWidget {
    Q_OBJECT

public:
    explicit WallFeaturesPanel(LayoutEditorState &state, QWidget *parent = nullptr);

    /// Shows the current wall's openings; hides when no wall is current.
    void refresh();

private:
    void editOpening(const QString &openingId);

    LayoutEditorState &_state;
    QLabel *_title;
    QWidget *_chips;
    QString _shown;
};
