#include "core/shortcuts/list_shortcuts_wrapper.h"

#include "core/shortcuts/shortcut_bindings.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ListShortcutsWrapper::ListShortcutsWrapper(QWidget *page, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
{
    Q_ASSERT(callbacks.onRefresh);
    setObjectName(u"listShortcutsWrapper"_s);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    bindShortcuts(this, KeyboardShortcutsService::listShortcuts(), Qt::WidgetWithChildrenShortcut,
        { { ShortcutIntent::NewItemIntent, callbacks.onNewItem },
            { ShortcutIntent::SearchIntent, callbacks.onSearch },
            { ShortcutIntent::FiltersIntent, callbacks.onFilters },
            { ShortcutIntent::RefreshIntent, callbacks.onRefresh } });
}

void ListShortcutsWrapper::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *focused = QApplication::focusWidget();
    if (focused != this && !isAncestorOf(focused))
        setFocus(Qt::OtherFocusReason);
}
