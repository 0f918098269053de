#pragma once

#include "support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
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

/// The first visible widget of type T below `root` named `name`, once one is shown; a test that
/// waited in vain fails, naming it.
template <typename T> T *awaitShownChild(const QObject &root, const QString &name)
{
    T *found = nullptr;
    waitUntil([&] { return (found = shownChild<T>(root, name)) != nullptr; });
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

/// Whether one of the labels below `view` reads `text` as it stands.
inline bool showsLabel(const QWidget &view, const QString &text)
{
    const QList<QLabel *> labels = view.findChildren<QLabel *>();
    return std::any_of(
        labels.cbegin(), labels.cend(), [&](const QLabel *label) { return label->text() == text; });
}

} // namespace testsupport
