#include "core/shortcuts/keyboard_shortcuts_service.h"

#include "l10n/app_localizations.h"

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
        { l10n.shortcutsCategoryGlobalNavigation(),
            { info(l10n.globalSearch(), u"globalSearch"), info(l10n.home(), u"home"),
                info(l10n.dashboard(), u"dashboard"), info(l10n.notifGroupMessages(), u"messages"),
                info(l10n.settings(), u"settings"), info(l10n.shortcutsHelp(), u"help") } },
        { l10n.shortcutsCategoryLists(),
            { info(l10n.newLabel(), u"newItem"), info(l10n.search(), u"search"),
                info(l10n.advancedFilters(), u"filters"), info(l10n.refresh(), u"refresh") } },
        { l10n.shortcutsCategoryForms(),
            { info(l10n.save(), u"save"), info(l10n.saveAndClose(), u"submitAndClose"),
                info(l10n.cancel(), u"cancel") } },
        { l10n.drawingTool(),
            { info(l10n.select(), u"select"), info(l10n.rectangle(), u"rectangle"),
                info(l10n.lShape(), u"lShape"), info(l10n.uShape(), u"uShape"),
                info(l10n.text(), u"text"), info(l10n.sink(), u"sink"),
                info(l10n.cooktop(), u"cooktop"), info(l10n.panCanvas(), u"pan") } },
        { l10n.shortcutsCategoryDrawingEditing(),
            { info(l10n.undo(), u"undo"), info(l10n.redo(), u"redo"),
                info(l10n.delete_(), u"delete"), info(l10n.duplicate(), u"duplicate"),
                info(l10n.rotate90(), u"rotate") } },
        { l10n.shortcutsCategoryDrawingView(),
            { info(l10n.zoomIn(), u"zoomIn"), info(l10n.zoomOut(), u"zoomOut"),
                info(l10n.fitToScreen(), u"fitToScreen"), info(l10n.toggleGrid(), u"toggleGrid"),
                info(l10n.toggleDimensions(), u"toggleDimensions"),
                info(l10n.toggleSnapToGrid(), u"toggleSnap") } },
    };
}
