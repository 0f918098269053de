/*
 * Compares rectangles in global coordinates, so that widgets with different parents can be
 * measured against the surface and the window alike. The sheet is tested once as a whole, then the
 * widgets below the surface one by one; an empty list means nothing is cut off.
 */
#include "support/sheet_cut_off.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace testsupport {

namespace {

// A widget inside a scrolled area is reached by scrolling: the area itself is what must fit.
bool scrolledInside(const QWidget *shown, const QWidget &surface)
{
    for (const QWidget *above = shown->parentWidget(); above && above != &surface;
         above = above->parentWidget()) {
        // Scrolled content hangs below the viewport, not directly below the area, so a scroll bar
        // beside it is still checked.
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(above->parentWidget());
            area && area->viewport() == above)
            return true;
    }
    return false;
}

} // namespace

QStringList sheetCutOff(const QWidget &sheet, const QWidget &surface, const QWidget &window)
{
    QStringList cut;
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect sheetArea(sheet.mapToGlobal(QPoint(0, 0)), sheet.size());
    if (!windowArea.contains(sheetArea))
        cut.append(QStringLiteral("the sheet itself"));
    const QRect surfaceArea(surface.mapToGlobal(QPoint(0, 0)), surface.size());
    for (const QWidget *shown : surface.findChildren<QWidget *>()) {
        // Visibility is asked relative to the sheet, so the answer holds even while the sheet
        // itself is hidden.
        if (!shown->isVisibleTo(&sheet) || shown->width() <= 0 || shown->height() <= 0
            || scrolledInside(shown, surface))
            continue;
        const QRect area(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        if (area.bottom() > surfaceArea.bottom() || area.bottom() > windowArea.bottom())
            cut.append(QString::fromLatin1(shown->metaObject()->className()) + QLatin1Char(' ')
                + shown->objectName());
    }
    return cut;
}

} // namespace testsupport
