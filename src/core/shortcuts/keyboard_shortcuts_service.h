#pragma once

#include "core/shortcuts/platform_modifiers.h"

#include <QList>
#include <QString>

class AppLocalizations;

/// The named actions a key can trigger; the views bind each to a callback.
enum class ShortcutIntent {
    GlobalSearchIntent,
    NavigateHomeIntent,
    NavigateDashboardIntent,
    NavigateMessagesIntent,
    NavigateSettingsIntent,
    ShowShortcutsHelpIntent,
    NavigateBackIntent,
    NavigateForwardIntent,
    CancelIntent,
    NewItemIntent,
    SearchIntent,
    FiltersIntent,
    RefreshIntent,
    SaveIntent,
    SubmitAndCloseIntent,
    UndoIntent,
    RedoIntent,
    DeleteSelectionIntent,
    NudgeLeftIntent,
    NudgeRightIntent,
    NudgeLeftFineIntent,
    NudgeRightFineIntent,
    ClearSelectionIntent,
    FlipHingeIntent,
};

struct KeyBinding {
    KeyCombination keys;
    ShortcutIntent intent;
    bool operator==(const KeyBinding &) const = default;
};

/// One line of the shortcuts help: what the shortcut does and the keys that trigger it.
struct ShortcutInfo {
    QString label;
    QString display;
    bool operator==(const ShortcutInfo &) const = default;
};

struct ShortcutCategory {
    QString title;
    QList<ShortcutInfo> shortcuts;
    bool operator==(const ShortcutCategory &) const = default;
};

/// The key bindings of the global, list and form levels, and the display texts of every
/// shortcut of the application, the drawing editor's included.
class KeyboardShortcutsService {
public:
    static QList<KeyBinding> globalShortcuts();
    static QList<KeyBinding> listShortcuts();
    static QList<KeyBinding> formShortcuts();
    /// The kitchen layout editor's keys: undo and redo, removing and nudging the selected box.
    static QList<KeyBinding> layoutEditorShortcuts();

    /// The categories in the order the help shows them, each with its shortcuts.
    [[nodiscard]] QList<ShortcutCategory> allShortcutsByCategory(
        const AppLocalizations &l10n) const;
    /// The keys of a shortcut identifier ("globalSearch"); empty for an unknown one.
    [[nodiscard]] QString getShortcutDisplay(const QString &identifier) const;
};
