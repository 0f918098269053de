#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace testsupport {

/// The first visible widget of type T below `root` named `name` (any name when empty), or null.
template <typename T> T *shownChild(const QObject &root, const QString &name = {})
{
    for (T *child : root.findChildren<T *>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

} // namespace testsupport
