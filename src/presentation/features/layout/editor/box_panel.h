#pragma once

#include <QWidget>

class BoxNoteButton;
class BoxOptionsPanel;
class LayoutEditorState;
class QVBoxLayout;

/// The selected box: its name, size and place on the wall, the other sizes of its kind, the
/// moves and edits of the box, its options and its note.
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
    QVBoxLayout *_content;
    BoxOptionsPanel *_options;
    BoxNoteButton *_note;
    QString _shown;
};
