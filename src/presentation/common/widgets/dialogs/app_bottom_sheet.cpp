/*
 * Builds a sheet around given content and can run it until it closes; show and showSimple both go
 * through build, which sets how the height is chosen.
 */
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "ui/bottom_sheet.h"

#include <QVBoxLayout>

#include <algorithm>

ui::BottomSheet *AppBottomSheet::build(
    QWidget *context, QWidget *content, qreal initialChildSize, bool useDraggable)
{
    auto *sheet = new ui::BottomSheet(context);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    if (content)
        sheet->contentLayout()->addWidget(content);
    if (useDraggable) {
        // A share of 0.2 opens at 0.4 and one of 1 at 0.95, the same limits the drag keeps to.
        sheet->setHeightFraction(std::clamp(initialChildSize, kMinShare, kMaxShare));
        sheet->setDragRange(kMinShare, kMaxShare);
    } else
        sheet->setHeightFraction(std::nullopt);
    return sheet;
}

int AppBottomSheet::show(
    QWidget *context, QWidget *content, qreal initialChildSize, bool useDraggable)
{
    if (!context)
        return ui::ModalOverlay::Dismissed;
    return build(context, content, initialChildSize, useDraggable)->exec();
}

int AppBottomSheet::showSimple(QWidget *context, QWidget *content)
{
    // The 0 is not read when the sheet is not draggable.
    return show(context, content, 0, false);
}
