#include "ui/theme_controller.h"

#include "ui/colour/qt_palette.h"
#include "ui/menu_corners.h"
#include "ui/style_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

// Keeps the style changes of widgets from them: the new sheet tells them once, after.
class HeldStyleChanges final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::StyleChange && watched->isWidgetType();
    }
};

} // namespace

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
        // above it; a sheet set where there was none is polished into each widget once. While
        // the old sheet is taken off, widgets are not told of their style: laid out with none,
        // their sizes would change twice, and a scroll area could resize a page of wrapping text
        // back and forth inside one resize until the stack runs out.
        if (!app->styleSheet().isEmpty()) {
            HeldStyleChanges held;
            app->installEventFilter(&held);
            app->setStyleSheet(QString());
            app->removeEventFilter(&held);
        }
        app->setStyleSheet(styleSheet(applied));
        clearMenuCorners(*app);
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
