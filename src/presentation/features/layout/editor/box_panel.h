#pragma once

#include <QWidget>

class LayoutEditorState;

/// The selected box: its name, size and place on the wall, the other sizes of its kind, and the
/// moves and edits of the box.
class BoxPanel : public QWidget {
    Q_OBJECT

public:
    explicit BoxPanel(LayoutEditorState &state, QWidget *parent = nullptr);

    /// Shows the selected box when it stands on the current wall; hides otherwise.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LayoutEditorState &_state;
    QString _shown;
};
