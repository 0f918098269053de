#pragma once

// What a receiver does on the delivery check with the mouse: a status chosen for a box, the
// signature drawn.

#include "presentation/common/widgets/signature_pad.h"

#include <QAbstractButton>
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

} // namespace deliverychecksteps
