/*
 * Polls with a heap-allocated timer until a finder returns an object, then hands it over once. The
 * timer lives apart from the caller, so the wait goes on after the call returns, inside whatever
 * event loop runs next.
 */
#include "support/when_shown.h"

#include "support/shown_child.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

namespace testsupport {

namespace detail {

void actOnceFound(std::function<QObject *()> find, std::function<void(QObject *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(30);
    // Compared on each tick: once another test, or none, is current, the poll ends without
    // searching or acting.
    const testing::TestInfo *owner = testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, find, act, owner] {
        const bool ownerRuns = testing::UnitTest::GetInstance()->current_test_info() == owner;
        QObject *found = ownerRuns ? find() : nullptr;
        if (ownerRuns && !found)
            return;
        // Stopped first: the action may run a loop of its own (a modal dialog's) that would
        // fire the poll again.
        poll->stop();
        // Deferred because this lambda runs from the timer's own signal.
        poll->deleteLater();
        if (found)
            act(found);
    });
    poll->start();
}

} // namespace detail

void clickWhenShown(QPointer<QWidget> root, QString name)
{
    detail::actOnceFound(
        [root, name]() -> QObject * {
            // A destroyed `root` or a disabled button counts as not found, so polling goes on.
            auto *button = root ? shownChild<QAbstractButton>(*root, name) : nullptr;
            return button && button->isEnabled() ? button : nullptr;
        },
        [](QObject *button) {
            QTest::mouseClick(static_cast<QAbstractButton *>(button), Qt::LeftButton);
        });
}

} // namespace testsupport
