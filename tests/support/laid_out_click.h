#pragma once

#include "wait.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

namespace testsupport {

/// Clicks the enabled button that `find` gives once the layouts asked for so far have run, and
/// says whether one came. A test click lands on what lies under the pointer, so a button of a
/// section drawn anew is clicked only once it stands in its place.
template <typename Find> bool clickLaidOut(Find find)
{
    QAbstractButton *button = nullptr;
    const bool found = waitUntil([&] {
        QCoreApplication::sendPostedEvents();
        button = find();
        return button && button->isEnabled() && !button->size().isEmpty();
    });
    if (found)
        QTest::mouseClick(button, Qt::LeftButton);
    return found;
}

} // namespace testsupport
