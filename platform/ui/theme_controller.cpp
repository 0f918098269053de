#include "ui/theme_controller.h"

#include "ui/qt_palette.h"
#include "ui/style_sheet.h"

#include <QApplication>
#include <QWidget>

namespace ui {

ThemeController::ThemeController()
    : _theme(Theme::light())
{ }

ThemeController &ThemeController::instance()
{
    static ThemeController controller;
    return controller;
}

void ThemeController::apply(Theme theme)
{
    _theme = std::move(theme);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setPalette(qtPalette(_theme));
        QApplication::setFont(_theme.font(_theme.text.bodyMedium));
        app->setStyleSheet(styleSheet(_theme));
        // Kit widgets paint from the theme and size from it: both must be asked again.
        for (QWidget *widget : QApplication::allWidgets()) {
            widget->updateGeometry();
            widget->update();
        }
    }
    emit themeChanged();
}

const Theme &theme()
{
    return ThemeController::instance().current();
}

void applyTheme(Theme theme)
{
    ThemeController::instance().apply(std::move(theme));
}

} // namespace ui
