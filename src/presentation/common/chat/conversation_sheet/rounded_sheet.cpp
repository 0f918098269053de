#include "presentation/common/chat/conversation_sheet/rounded_sheet.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/bottom_sheet.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSheetCorner = 20;

} // namespace

ui::BottomSheet *roundedSheet(QWidget *context, QWidget *content, SheetShares shares)
{
    auto *sheet = new ui::BottomSheet(context);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->contentLayout()->addWidget(content);
    sheet->setHeightFraction(shares.initial);
    sheet->setDragRange(shares.minimum, shares.maximum);
    auto *surface = sheet->findChild<ui::SurfaceFrame *>(u"bottomSheetSurface"_s);
    const auto round = [surface] {
        if (surface)
            surface->setRadius(kSheetCorner * RadiusScaleTheme::of(ui::theme()), true);
    };
    round();
    // After the sheet's own restyle, which puts back the theme's corner.
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, sheet, round);
    return sheet;
}
