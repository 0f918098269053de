#include "core/shortcuts/keyboard_shortcuts_service.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct ShortcutDisplay {
    const char16_t *identifier;
    QString display;
};

QString ctrl(const QString &keyName)
{
    return PlatformModifiers::formatShortcut(keyName);
}

QString ctrlShift(const QString &keyName)
{
    return PlatformModifiers::formatShortcut(keyName, true);
}

const std::array<ShortcutDisplay, 32> &shortcutDisplayMap()
{
    static const std::array<ShortcutDisplay, 32> map { {
        { u"globalSearch", ctrl(u"K"_s) },
        { u"home", ctrl(u"1"_s) },
        { u"dashboard", ctrl(u"2"_s) },
        { u"messages", ctrl(u"3"_s) },
        { u"settings", ctrl(u"4"_s) },
        { u"help", ctrl(u"/"_s) },
        { u"newItem", ctrl(u"N"_s) },
        { u"search", ctrl(u"F"_s) },
        { u"filters", ctrlShift(u"F"_s) },
        { u"refresh", ctrl(u"R"_s) },
        { u"save", ctrl(u"S"_s) },
        { u"submitAndClose", ctrl(u"Enter"_s) },
        { u"cancel", u"Esc"_s },
        { u"select", u"V"_s },
        { u"rectangle", u"R"_s },
        { u"lShape", u"L"_s },
        { u"uShape", u"U"_s },
        { u"text", u"T"_s },
        { u"sink", u"S"_s },
        { u"cooktop", u"C"_s },
        { u"pan", u"H"_s },
        { u"undo", ctrl(u"Z"_s) },
        { u"redo", ctrlShift(u"Z"_s) },
        { u"delete", u"Del"_s },
        { u"duplicate", ctrl(u"D"_s) },
        { u"rotate", ctrlShift(u"R"_s) },
        { u"zoomIn", u"+"_s },
        { u"zoomOut", u"-"_s },
        { u"fitToScreen", u"0"_s },
        { u"toggleGrid", u"G"_s },
        { u"toggleDimensions", u"D"_s },
        { u"toggleSnap", ctrl(u"'"_s) },
    } };
    return map;
}

KeyBinding ctrlKey(Qt::Key key, ShortcutIntent intent)
{
    return { PlatformModifiers::withPrimaryModifier(key), intent };
}

} // namespace

QList<KeyBinding> KeyboardShortcutsService::globalShortcuts()
{
    return {
        ctrlKey(Qt::Key_K, ShortcutIntent::GlobalSearchIntent),
        ctrlKey(Qt::Key_1, ShortcutIntent::NavigateHomeIntent),
        ctrlKey(Qt::Key_2, ShortcutIntent::NavigateDashboardIntent),
        ctrlKey(Qt::Key_3, ShortcutIntent::NavigateMessagesIntent),
        ctrlKey(Qt::Key_4, ShortcutIntent::NavigateSettingsIntent),
        ctrlKey(Qt::Key_Slash, ShortcutIntent::ShowShortcutsHelpIntent),
        { KeyCombination { .key = Qt::Key_Left, .alt = true }, ShortcutIntent::NavigateBackIntent },
        { KeyCombination { .key = Qt::Key_Right, .alt = true },
            ShortcutIntent::NavigateForwardIntent },
        { KeyCombination { .key = Qt::Key_Back }, ShortcutIntent::NavigateBackIntent },
        { KeyCombination { .key = Qt::Key_Forward }, ShortcutIntent::NavigateForwardIntent },
        { KeyCombination { .key = Qt::Key_Escape }, ShortcutIntent::CancelIntent },
    };
}

QList<KeyBinding> KeyboardShortcutsService::listShortcuts()
{
    return {
        ctrlKey(Qt::Key_N, ShortcutIntent::NewItemIntent),
        ctrlKey(Qt::Key_F, ShortcutIntent::SearchIntent),
        { PlatformModifiers::withShiftAndPrimaryModifier(Qt::Key_F),
            ShortcutIntent::FiltersIntent },
        ctrlKey(Qt::Key_R, ShortcutIntent::RefreshIntent),
        { KeyCombination { .key = Qt::Key_F5 }, ShortcutIntent::RefreshIntent },
    };
}

QList<KeyBinding> KeyboardShortcutsService::formShortcuts()
{
    return {
        ctrlKey(Qt::Key_S, ShortcutIntent::SaveIntent),
        ctrlKey(Qt::Key_Return, ShortcutIntent::SubmitAndCloseIntent),
    };
}

QList<KeyBinding> KeyboardShortcutsService::layoutEditorShortcuts()
{
    const auto plain = [](Qt::Key key, ShortcutIntent intent) -> KeyBinding {
        return { KeyCombination { .key = key }, intent };
    };
    const auto shifted = [](Qt::Key key, ShortcutIntent intent) -> KeyBinding {
        return { KeyCombination { .key = key, .shift = true }, intent };
    };
    return {
        plain(Qt::Key_Delete, ShortcutIntent::DeleteSelectionIntent),
        plain(Qt::Key_Backspace, ShortcutIntent::DeleteSelectionIntent),
        ctrlKey(Qt::Key_Z, ShortcutIntent::UndoIntent),
        { KeyCombination { .key = Qt::Key_Z, .meta = true }, ShortcutIntent::UndoIntent },
        { PlatformModifiers::withShiftAndPrimaryModifier(Qt::Key_Z), ShortcutIntent::RedoIntent },
        { KeyCombination { .key = Qt::Key_Z, .shift = true, .meta = true },
            ShortcutIntent::RedoIntent },
        ctrlKey(Qt::Key_Y, ShortcutIntent::RedoIntent),
        plain(Qt::Key_Left, ShortcutIntent::NudgeLeftIntent),
        plain(Qt::Key_Right, ShortcutIntent::NudgeRightIntent),
        shifted(Qt::Key_Left, ShortcutIntent::NudgeLeftFineIntent),
        shifted(Qt::Key_Right, ShortcutIntent::NudgeRightFineIntent),
        plain(Qt::Key_Escape, ShortcutIntent::ClearSelectionIntent),
        plain(Qt::Key_H, ShortcutIntent::FlipHingeIntent),
    };
}

QString KeyboardShortcutsService::getShortcutDisplay(const QString &identifier) const
{
    for (const ShortcutDisplay &entry : shortcutDisplayMap()) {
        if (identifier == QStringView(entry.identifier))
            return entry.display;
    }
    return {};
}

QList<ShortcutCategory> KeyboardShortcutsService::allShortcutsByCategory(
    const AppLocalizations &l10n) const
{
    const auto info = [this](const QString &label, const char16_t *identifier) {
        return ShortcutInfo { label, getShortcutDisplay(QString::fromUtf16(identifier)) };
    };
    return {
        { texts::shortcutsCategoryGlobalNavigation(l10n),
            { info(texts::globalSearch(l10n), u"globalSearch"), info(texts::home(l10n), u"home"),
                info(texts::dashboard(l10n), u"dashboard"),
                info(texts::notifGroupMessages(l10n), u"messages"),
                info(texts::settings(l10n), u"settings"),
                info(texts::shortcutsHelp(l10n), u"help") } },
        { texts::shortcutsCategoryLists(l10n),
            { info(texts::newLabel(l10n), u"newItem"), info(texts::search(l10n), u"search"),
                info(texts::advancedFilters(l10n), u"filters"),
                info(texts::refresh(l10n), u"refresh") } },
        { texts::shortcutsCategoryForms(l10n),
            { info(texts::save(l10n), u"save"), info(texts::saveAndClose(l10n), u"submitAndClose"),
                info(texts::cancel(l10n), u"cancel") } },
        { texts::drawingTool(l10n),
            { info(texts::select(l10n), u"select"), info(texts::rectangle(l10n), u"rectangle"),
                info(texts::lShape(l10n), u"lShape"), info(texts::uShape(l10n), u"uShape"),
                info(texts::text(l10n), u"text"), info(texts::sink(l10n), u"sink"),
                info(texts::cooktop(l10n), u"cooktop"), info(texts::panCanvas(l10n), u"pan") } },
        { texts::shortcutsCategoryDrawingEditing(l10n),
            { info(texts::undo(l10n), u"undo"), info(texts::redo(l10n), u"redo"),
                info(texts::delete_(l10n), u"delete"), info(texts::duplicate(l10n), u"duplicate"),
                info(texts::rotate90(l10n), u"rotate") } },
        { texts::shortcutsCategoryDrawingView(l10n),
            { info(texts::zoomIn(l10n), u"zoomIn"), info(texts::zoomOut(l10n), u"zoomOut"),
                info(texts::fitToScreen(l10n), u"fitToScreen"),
                info(texts::toggleGrid(l10n), u"toggleGrid"),
                info(texts::toggleDimensions(l10n), u"toggleDimensions"),
                info(texts::toggleSnapToGrid(l10n), u"toggleSnap") } },
    };
}
