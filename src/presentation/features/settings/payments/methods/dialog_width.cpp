/*
 * Works out a centred rectangle for a dialog's surface, limiting the width first because the
 * height is asked for at the limited width.
 */
#include "presentation/features/settings/payments/methods/dialog_width.h"

#include "ui/dialog.h"
#include "ui/theme.h"

#include <algorithm>

QRect dialogSurfaceOfWidth(const ui::Dialog &dialog, const QSize &overlay, int width)
{
    const int margin = ui::theme().spacing.xl;
    const int shownWidth = std::min(width, overlay.width() - 2 * margin);
    // A widget whose height does not depend on its width answers -1 here, and its size hint is
    // used instead.
    const int wanted = dialog.surface()->heightForWidth(shownWidth);
    const int height = std::min(
        wanted > 0 ? wanted : dialog.surface()->sizeHint().height(), overlay.height() - 2 * margin);
    return { (overlay.width() - shownWidth) / 2, (overlay.height() - height) / 2, shownWidth,
        height };
}
