#pragma once

#include "router/route.h"

#include <QWidget>

#include <optional>

class AppLoader;
class EditorControls;
class EditorPricing;
class EditorDrawings;
class EditorTotals;
class ElidedLine;
class EditorPanels;
class LayoutNotesSection;
class LayoutShapeMenu;
struct LayoutMenuEntry;
class EmptyState;
class LayoutExportMenu;
class CountertopSheetButton;
struct CountertopSheetInputs;
class ErrorState;
class IslandPanel;
class LayoutEditorState;
class QHBoxLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace layout {
enum class KitchenTemplate;
}

namespace state {
class Container;
}

namespace ui {
class Button;
class IconButton;
} // namespace ui

/// What the editor's location asks for.
struct LayoutEditorArgs {
    std::optional<QString> projectId;
    bool priceOnOpen = false;
    std::optional<QString> shape;
};

/// The kitchen layout editor of one project: the drawings, the controls beside or under them
/// and the totals strip. Leaving with unsaved edits waits for their save; when it fails the user
/// chooses to retry, to stay or to leave without them.
class LayoutEditorScreen : public QWidget, public router::ClosablePage {
    Q_OBJECT

public:
    /// Under this body width the controls follow the drawings in one column.
    static constexpr int kWideBody = 900;
    /// Under this window width the titles and buttons take their short forms.
    static constexpr int kNarrowWindow = 600;

    LayoutEditorScreen(state::Container &scope, LayoutEditorArgs args, QWidget *parent = nullptr);
    ~LayoutEditorScreen() override;

    [[nodiscard]] LayoutEditorState &state() const { return *_state; }
    /// Where the export menu of the drawing takes its place in the app bar.
    [[nodiscard]] QWidget *exportSlot() const { return _exportSlot; }
    bool mayClose() override;
    /// Brings a ProKitchen design into the drawing (the export menu's first entry).
    void importDesign();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildAppBar();
    QWidget *buildEditing();
    void bindShortcuts();
    /// Back where the user came from: the page below, else the project's page.
    void leave();
    void connectState();
    void refresh();
    void refreshAppBar();
    void refreshBody();
    void arrange();
    void editWall(const QString &wallId);
    void startFromTemplate(layout::KitchenTemplate shape);
    void chooseTemplate();
    void escape();
    void price();
    void compareLines();
    void priceByRun();
    void useReadyCatalog();
    /// The shop export menu in its slot, for the drawing as it is now; on a narrow window it
    /// also holds the entries of the shape menu.
    void refreshExportMenu();
    [[nodiscard]] QList<LayoutMenuEntry> narrowEntries(bool countertopPieces);
    [[nodiscard]] CountertopSheetInputs countertopInputs() const;
    void openCountertopSheet();
    void retryLoad();
    /// Once the first load has ended: the pricing or the template the location asked for.
    void followOpeningRequest();
    void addStarter();
    /// Saves what is unsaved before the screen goes; false to stay.
    bool settleBeforeLeaving();

    state::Container &_scope;
    LayoutEditorArgs _args;
    LayoutEditorState *_state;
    ui::IconButton *_back;
    ElidedLine *_title;
    ui::IconButton *_undo;
    ui::IconButton *_redo;
    QWidget *_exportSlot;
    ui::Button *_save;
    ui::IconButton *_saveIcon;
    QStackedWidget *_body;
    AppLoader *_loader;
    ErrorState *_loadError;
    ErrorState *_linesError;
    EmptyState *_noLines;
    QWidget *_editing;
    QScrollArea *_side;
    QWidget *_sideColumn;
    QVBoxLayout *_sideLayout;
    QScrollArea *_main;
    QVBoxLayout *_mainLayout;
    EditorDrawings *_drawings;
    EditorControls *_controls;
    IslandPanel *_islands;
    EditorTotals *_totals;
    EditorPricing *_pricing;
    EditorPanels *_panels;
    LayoutNotesSection *_notes;
    LayoutShapeMenu *_shapeMenu;
    LayoutExportMenu *_exportMenu = nullptr;
    CountertopSheetButton *_countertopButton = nullptr;
    QString _exportKey;
    bool _rebuildingExport = false;
    bool _wide = true;
    bool _leaving = false;
    bool _openingFollowed = false;
};
