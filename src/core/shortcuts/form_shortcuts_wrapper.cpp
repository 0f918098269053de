#include "core/shortcuts/form_shortcuts_wrapper.h"

#include "core/shortcuts/shortcut_bindings.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormShortcutsWrapper::FormShortcutsWrapper(QWidget *page, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"formShortcutsWrapper"_s);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    bindShortcuts(this, KeyboardShortcutsService::formShortcuts(), Qt::WidgetWithChildrenShortcut,
        { { ShortcutIntent::SaveIntent, callbacks.onSave },
            { ShortcutIntent::SubmitAndCloseIntent, callbacks.onSubmitAndClose } });
}
