#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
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

/// Runs `action` on the first visible top-level widget of type T once one shows, such as a
/// modal dialog that a click is about to open. Call it before the click. When an ASSERT inside
/// `action` fails, the widget is closed, so the test fails instead of waiting on a modal dialog.
/// A wait that no widget answered ends with its test: it never acts on a later test's widget.
template <typename T> void whenShown(std::function<void(T *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(30);
    const testing::TestInfo *owner = testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, owner] {
        if (testing::UnitTest::GetInstance()->current_test_info() != owner) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                poll->deleteLater();
                poll->stop();
                QPointer<T> shown(found);
                action(found);
                if (shown && shown->isVisible() && ::testing::Test::HasFatalFailure())
                    closeAfterFailure(shown);
                return;
            }
        }
    });
    poll->start();
}

} // namespace testsupport
