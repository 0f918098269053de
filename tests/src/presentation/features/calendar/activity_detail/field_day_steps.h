#pragma once

// Steps of a crew's day on the activity's page, driven with the mouse in the window that shows
// it: whichever session's window that is.

#include "ui/list_tile.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace fielddaysteps {

/// Clicks the button `name` of `window` once it is shown and enabled.
inline void press(QWidget *window, const QString &name)
{
    QAbstractButton *button = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        button = window->findChild<QAbstractButton *>(name);
        return button && button->isVisible() && button->isEnabled();
    })) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

/// The labels of the rows of steps waiting to be sent that `window` shows, in their order.
inline QStringList waitingRows(const QWidget *window)
{
    QStringList shown;
    for (auto *row : window->findChildren<ui::ListTile *>(QStringLiteral("waitingFieldAction")))
        if (row->isVisible())
            shown.append(row->text());
    return shown;
}

/// Where each control the user may aim at stands in `window`.
inline QHash<QWidget *, QRect> controlsShown(QWidget *window)
{
    QHash<QWidget *, QRect> shown;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool aimed = qobject_cast<QAbstractButton *>(control)
            || control->objectName().startsWith(QStringLiteral("checklistItem_"));
        if (aimed && control->isVisible())
            shown.insert(control, QRect(control->mapTo(window, QPoint()), control->size()));
    }
    return shown;
}

/// Where each named control the user may aim at stands in `window`, by its name: a control the
/// page built again for a step stands where the one before it stood.
inline QHash<QString, QRect> namedControlsShown(QWidget *window)
{
    QHash<QString, QRect> shown;
    QSet<QString> twice;
    const QHash<QWidget *, QRect> controls = controlsShown(window);
    for (auto each = controls.cbegin(); each != controls.cend(); ++each) {
        const QString name = each.key()->objectName();
        if (name.isEmpty() || twice.contains(name))
            continue;
        if (shown.contains(name)) {
            shown.remove(name);
            twice.insert(name);
            continue;
        }
        shown.insert(name, each.value());
    }
    return shown;
}

/// Declines what a check-out goes on to offer: the customer's signature where it is asked, then
/// the photos.
inline void declineTheCheckOutsOffers(QWidget *window)
{
    const auto asked = [window](const QString &question) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == question)
                return true;
        }
        return false;
    };
    const QString photosAsked = QStringLiteral("Would you like to add photos now?");
    for (int offer = 0; offer < 2 && !asked(photosAsked); ++offer) {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return asked(photosAsked)
                || asked(QStringLiteral("Would you like to collect the customer signature now?"));
        }));
        if (!asked(photosAsked))
            press(window, QStringLiteral("confirmationCancel"));
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return asked(photosAsked); }));
    press(window, QStringLiteral("confirmationCancel"));
}

} // namespace fielddaysteps
