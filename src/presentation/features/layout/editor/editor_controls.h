#pragma once

#include <QWidget>

class LayoutEditorState;
class LinePriceNotice;
class QLabel;
class SkuSearchField;

namespace ui {
class Button;
class Dropdown;
class SegmentedButton;
} // namespace ui

/// The column of editing controls: the kitchen's cabinet line, the walls with their lengths,
/// and the tools that add boxes to the current wall.
class EditorControls : public QWidget {
    Q_OBJECT

public:
    explicit EditorControls(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();
    /// Narrow windows search the SKUs instead of showing every size.
    void setCompact(bool compact);

signals:
    /// Add a wall (an empty id) or edit the wall of that id.
    void wallEditRequested(QString wallId);
    void lineChosen(QString lineId);
    void starterRatesRequested();
    void readyCatalogRequested();
    /// Bring in a ProKitchen design instead of drawing the walls.
    void importRequested();

private:
    void refreshLines();
    void rebuildWalls();
    void rebuildPalette();

    LayoutEditorState &_state;
    ui::Dropdown *_line;
    LinePriceNotice *_prices;
    QLabel *_wallsTitle;
    QWidget *_walls;
    ui::Button *_import;
    QWidget *_tools;
    QLabel *_toolsTitle;
    QLabel *_wallHeightLabel;
    ui::SegmentedButton *_wallHeight;
    QLabel *_tallHeightLabel;
    ui::SegmentedButton *_tallHeight;
    QWidget *_palette;
    SkuSearchField *_search;
    bool _compact = false;
    QString _shownWalls;
    QString _shownPalette;
    QString _shownLines;
};
