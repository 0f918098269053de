#pragma once

#include <QWidget>

class LayoutEditorState;

namespace ui {
class Button;
}

/// The one-line count of the drawing's design check findings under the totals, coloured by how
/// serious they are; it opens the sheet that lists them and takes the editor to a tapped one.
class GuidelinesLine : public QWidget {
    Q_OBJECT

public:
    explicit GuidelinesLine(LayoutEditorState &state, QWidget *parent = nullptr);

    /// Checks the drawing again; shows nothing while it has no boxes.
    void refresh();

private:
    void openSheet();

    LayoutEditorState &_state;
    ui::Button *_count;
};
