#pragma once

#include "presentation/features/integrations/visualizer/visualizer_settings.h"

#include "state/subscription.h"

#include <QHash>
#include <QWidget>

class HolderArea;
class QLabel;
class QVBoxLayout;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Checkbox;
class Chip;
class Switch;
} // namespace ui

/// The company's room visualizer: on or off, its room categories and scenes, the web origins
/// that may embed it, its embed snippet and a preview.
///
/// Each settings object that arrives fills the form; the user's edits stand until the next one,
/// and a refused save keeps them for another try. Save stays unavailable until the settings
/// have loaded.
class VisualizerSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit VisualizerSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isLoaded() const { return _loaded; }
    [[nodiscard]] bool isSaving() const { return _saving; }
    [[nodiscard]] const VisualizerSettings &formValues() const { return _edited; }

private:
    void render();
    QWidget *buildForm();
    QWidget *buildCategories();
    QWidget *buildScenes();
    QWidget *buildOrigins();
    QWidget *buildSnippet();
    void showChoices();
    void showOrigins();
    void addOrigin();
    void copySnippet();
    void openPreview();
    void saveChanges();
    void setSaving(bool saving);

    state::Scope &_scope;
    VisualizerSettings _edited;
    bool _loaded = false;
    bool _saving = false;
    HolderArea *_area;
    SaveButtonBar *_saveBar = nullptr;
    ui::Switch *_enabled = nullptr;
    QHash<QString, ui::Chip *> _categoryChips;
    QHash<QString, ui::Checkbox *> _sceneBoxes;
    QVBoxLayout *_originRows = nullptr;
    state::Subscription _settings;
};
