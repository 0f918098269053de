#pragma once

#include <QString>

#include <functional>

class QWidget;

/// A catalog row the user may change: `tile` with a menu button at its end, named `menuName`,
/// whose menu edits or deletes. The menu stands on the window, since the list may reload and
/// the row go while it is open; `edit` and `remove` run only while `owner` is there.
QWidget *editableRow(QWidget *owner, QWidget *tile, const QString &menuName,
    std::function<void()> edit, std::function<void()> remove);
