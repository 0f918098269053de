#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testsupport {

/// Runs `action` on the first visible top-level widget of type T once one shows, such as a
/// modal dialog that a click is about to open. Call it before the click.
template <typename T> void whenShown(std::function<void(T *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                poll->deleteLater();
                poll->stop();
                action(found);
                return;
            }
        }
    });
    poll->start();
}

} // namespace testsupport
