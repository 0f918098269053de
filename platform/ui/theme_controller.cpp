#include "ui/theme_controller.h"

#include "ui/colour/qt_palette.h"
#include "ui/style_sheet.h"

#include <QApplication>
#include <QWidget>

namespace ui {

ThemeController &ThemeController::instance()
{
    static ThemeController controller;
    return controller;
}

const Theme &ThemeController::current() const
{
    if (!_theme)
        _theme = Theme::light();
    return *_theme;
}

void ThemeController::apply(Theme theme)
{
    _theme = std::move(theme);
    const Theme &applied = *_theme;
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setPalette(qtPalette(applied));
        QApplication::setFont(applied.font(applied.text.bodyMedium));
        // A changed application style sheet is polished into each widget once for every widget
        // above it; a sheet set where there was none is polished into each widget once.
        if (!app->styleSheet().isEmpty())
            app->setStyleSheet(QString());
        app->setStyleSheet(styleSheet(applied));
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
