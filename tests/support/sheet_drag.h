#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// Drags the sheet's handle by `distance` pixels (down when positive) in three moves, as a hand
// does, and lets it go.
inline void dragSheetHandle(QWidget *sheet, int distance)
{
    auto *handle = sheet->findChild<QWidget *>(QStringLiteral("bottomSheetHandle"));
    ASSERT_NE(handle, nullptr);
    const QPoint start = handle->mapToGlobal(handle->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start));
    for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(handle, handle->mapFromGlobal(start + QPoint(0, distance * step / 3)));
    QTest::mouseRelease(
        handle, Qt::LeftButton, {}, handle->mapFromGlobal(start + QPoint(0, distance)));
}

} // namespace testsupport
