#pragma once

// What a receiver does on the delivery check with the mouse: a status chosen for a box, the
// signature drawn; and the claims the check opened, mailed from the claim screen.

#include "presentation/common/widgets/signature_pad.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace deliverychecksteps {

using namespace Qt::StringLiterals;

/// The segment `status` of the box numbered `box` on the check shown in `window`; null while the
/// box is not on it.
inline QAbstractButton *segment(const QWidget &window, int box, const char *status)
{
    const auto *row = window.findChild<QWidget *>(u"deliveryCheckBox_"_s + QString::number(box));
    return row ? row->findChild<QAbstractButton *>(
               u"deliveryCheckSegment_"_s + QString::fromLatin1(status))
               : nullptr;
}

/// Draws a signature across the check's pad.
inline void signThePad(const QWidget &window)
{
    auto *pad = window.findChild<SignaturePad *>(u"deliveryCheckSignature"_s);
    ASSERT_TRUE(pad);
    pad->window()->activateWindow();
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, 60));
    for (int x = 30; x <= 240; x += 15)
        QTest::mouseMove(pad, QPoint(x, 50 + (x / 15) % 4 * 10));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(240, 70));
}

/// On the claim screen shown in `window`: prepares the claims' e-mail and sends it to `to`, each
/// button clicked once it is enabled.
inline void mailTheClaims(const QWidget &window, const QString &to)
{
    const auto enabled = [&window](const QString &name) {
        QAbstractButton *button = nullptr;
        testsupport::waitUntil([&] {
            button = window.findChild<QAbstractButton *>(name);
            return button && button->isEnabled();
        });
        return button;
    };
    QAbstractButton *prepare = enabled(u"claimPrepare"_s);
    ASSERT_TRUE(prepare);
    QTest::mouseClick(prepare, Qt::LeftButton);
    ui::TextField *address = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (address = window.findChild<ui::TextField *>(u"claimTo"_s)) != nullptr; }));
    QTest::keyClicks(address->lineEdit(), to);
    QAbstractButton *send = enabled(u"claimSend"_s);
    ASSERT_TRUE(send);
    QTest::mouseClick(send, Qt::LeftButton);
}

} // namespace deliverychecksteps
