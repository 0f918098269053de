/*
 * Each of the four public functions picks an icon, a duration and a colour pair, then hands them
 * with the message to showNotice, which fills a snack bar's options and shows it. The theme is
 * read on every call, so a notice takes the colours in force when it is raised, and nothing is
 * kept between calls.
 */
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QString>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void showNotice(QWidget *anywhere, const QString &message, const QString &icon,
    const QColor &background, const QColor &foreground, std::chrono::milliseconds duration)
{
    ui::SnackBar::Options options;
    options.iconName = icon;
    // Background and foreground come as a matching pair from the scheme: change both together, or
    // the text may lose its contrast.
    options.background = background;
    options.foreground = foreground;
    options.duration = duration;
    ui::SnackBar::show(anywhere, message, options);
}

} // namespace

void showErrorNotice(QWidget *anywhere, const QString &message)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    showNotice(anywhere, message, u"error_outline"_s, colors.error, colors.onError, 4s);
}

void showSuccessNotice(QWidget *anywhere, const QString &message)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    showNotice(anywhere, message, u"check_circle"_s, colors.primary, colors.onPrimary, 3s);
}

void showWarningNotice(QWidget *anywhere, const QString &message)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    showNotice(anywhere, message, u"warning_amber"_s, colors.tertiary, colors.onTertiary, 4s);
}

void showInfoNotice(QWidget *anywhere, const QString &message)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    showNotice(
        anywhere, message, u"info_outline"_s, colors.inverseSurface, colors.onInverseSurface, 4s);
}
