#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace testsupport {

inline void closeAfterFailure(QWidget *widget)
{
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->done(QDialog::Rejected);
    else
        widget->close();
}

/// The first visible top-level widget of type T; none when none shows. A question asked without
/// an event loop of its own is still open when the click that asked it returns: a test waits
/// for this to be none before it goes on.
template <typename T> T *shownTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

namespace detail {

/// Looks for `find()` every 30 milliseconds and, once it gives something, stops and hands it to
/// `act`. A wait that found nothing ends with the test that started it.
void actOnceFound(std::function<QObject *()> find, std::function<void(QObject *)> act);

} // namespace detail

/// Runs `action` on the first visible top-level widget of type T once one shows, such as a
/// modal dialog that a click is about to open. Call it before the click. When an ASSERT inside
/// `action` fails, the widget is closed, so the test fails instead of waiting on a modal dialog.
/// A wait that no widget answered ends with its test: it never acts on a later test's widget.
template <typename T> void whenShown(std::function<void(T *)> action)
{
    detail::actOnceFound([] { return static_cast<QObject *>(shownTopLevel<T>()); },
        [action](QObject *found) {
            QPointer<T> shown(static_cast<T *>(found));
            action(shown);
            if (shown && shown->isVisible() && ::testing::Test::HasFatalFailure())
                closeAfterFailure(shown);
        });
}

/// Clicks the enabled button `name` inside `root` once it shows there, as the button of a modal
/// dialog that a click is about to open. Like `whenShown`, it ends with its test.
void clickWhenShown(QPointer<QWidget> root, QString name);

} // namespace testsupport
