/*
 * Turns the outcome of an action into a ui::SnackBar over the given widget. The coloured kinds go
 * through showKind, which sets colours, icon, margins and lifetime, while show and showLoading
 * fill in their options themselves. The failure calls narrow down to showError: showActionFailure
 * hands on to showDataFailure, which takes showApiError when there is an exception. A null context
 * gives a null result, so callers can pass a QPointer whose widget has gone, but must not use the
 * returned bar unchecked.
 */
#include "presentation/common/feedback/snack_bar_helper.h"

#include "core/errors/error_messages.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/permissions/permission_label.h"

#include "ui/progress/circular_progress.h"
#include "ui/snack_bar.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The kinds keep the brand's colours in both themes.
constexpr QRgb kSuccess = fixedcolors::kForest;
constexpr QRgb kError = fixedcolors::kBrick;
constexpr QRgb kWarning = fixedcolors::kUmber;
constexpr QRgb kInfo = fixedcolors::kNavy;
// Longer than showError's own 4 s default, and shared by the exception text and the fallback text,
// so both stay equally long.
constexpr auto kFailureDuration = 6s;
// The coloured kinds float higher, clear of the bottom bars and buttons of the pages.
constexpr QMargins kKindMargins { 16, 0, 16, 88 };

// Zero, the default argument, means that the caller chose no duration: 0 ms with a default of 3 s
// gives 3 s, while 2 s stays 2 s. An explicit zero therefore cannot ask for a bar that stays; only
// an action does that.
SnackBarHelper::Duration orDefault(SnackBarHelper::Duration duration, SnackBarHelper::Duration d)
{
    return duration.count() > 0 ? duration : d;
}

// Expects a duration already settled by orDefault, since zero is the value it sets itself for a
// bar that waits.
ui::SnackBar *showKind(QWidget *context, const QString &message, QRgb background,
    const QString &icon, SnackBarHelper::Duration duration,
    const std::optional<SnackBarAction> &action)
{
    if (!context)
        return nullptr;
    ui::SnackBar::Options options;
    options.background = QColor::fromRgba(background);
    options.foreground = argb(fixedcolors::kWhite);
    options.iconName = icon;
    options.margins = kKindMargins;
    // A message with an action waits for the user.
    options.duration = action ? SnackBarHelper::Duration::zero() : duration;
    if (action)
        options.actionLabel = action->label;
    ui::SnackBar *bar = ui::SnackBar::show(context, message, options);
    // The bar is sender and context at once, so the connection ends with it. An action without a
    // callback still shows its label.
    if (action && action->onPressed)
        QObject::connect(bar, &ui::SnackBar::actionTriggered, bar, action->onPressed);
    return bar;
}

} // namespace

ui::SnackBar *SnackBarHelper::show(QWidget *context, const QString &message, Duration duration)
{
    if (!context)
        return nullptr;
    ui::SnackBar::Options options;
    options.duration = orDefault(duration, 3s);
    return ui::SnackBar::show(context, message, options);
}

ui::SnackBar *SnackBarHelper::showSuccess(QWidget *context, const QString &message,
    Duration duration, const std::optional<SnackBarAction> &action)
{
    return showKind(
        context, message, kSuccess, u"check_circle_outline"_s, orDefault(duration, 3s), action);
}

ui::SnackBar *SnackBarHelper::showError(QWidget *context, const QString &message, Duration duration,
    const std::optional<SnackBarAction> &action)
{
    return showKind(context, message, kError, u"error_outline"_s, orDefault(duration, 4s), action);
}

ui::SnackBar *SnackBarHelper::showWarning(
    QWidget *context, const QString &message, Duration duration)
{
    return showKind(
        context, message, kWarning, u"warning_amber"_s, orDefault(duration, 3s), std::nullopt);
}

ui::SnackBar *SnackBarHelper::showInfo(QWidget *context, const QString &message, Duration duration,
    const std::optional<SnackBarAction> &action)
{
    return showKind(context, message, kInfo, u"info_outline"_s, orDefault(duration, 3s), action);
}

ui::SnackBar *SnackBarHelper::showLoading(
    QWidget *context, const QString &message, Duration duration)
{
    if (!context)
        return nullptr;
    ui::SnackBar::Options options;
    // The limit for a caller that never replaces the bar with an outcome; the bar does not follow
    // the work itself.
    options.duration = orDefault(duration, 30s);
    options.showClose = false;
    options.foreground = argb(fixedcolors::kWhite);
    ui::SnackBar *bar = ui::SnackBar::show(context, message, options);
    auto *spinner = new ui::CircularProgress;
    spinner->setObjectName(u"snackBarSpinner"_s);
    spinner->setDiameter(20);
    spinner->setStrokeWidth(2);
    spinner->setColor(argb(fixedcolors::kWhite));
    // Index 0 puts the spinner ahead of what the row already holds, and the layout gives it the
    // bar as parent.
    if (auto *row = qobject_cast<QHBoxLayout *>(bar->layout()))
        row->insertWidget(0, spinner);
    return bar;
}

ui::SnackBar *SnackBarHelper::showAutoSaved(QWidget *context)
{
    // Checked here too, because the localizations are looked up from the context before
    // showSuccess makes its own check.
    if (!context)
        return nullptr;
    ui::SnackBar *bar
        = showSuccess(context, texts::savedSuccessfully(AppLocalizations::of(context)), 2s);
    // The language chosen is saved before it is applied: the notice of that save reads in the
    // language it chose.
    if (LocalizationScope *scope = LocalizationScope::find(context)) {
        // With the bar as context object the connection goes when the bar does, so the lambda
        // cannot reach a deleted bar when the language changes later.
        QObject::connect(scope, &LocalizationScope::localeChanged, bar,
            [bar, scope] { bar->setMessage(texts::savedSuccessfully(scope->localizations())); });
    }
    return bar;
}

ui::SnackBar *SnackBarHelper::showApiError(QWidget *context, const std::exception_ptr &failure)
{
    if (!context)
        return nullptr;
    const QString text
        = apiErrorUserMessage(failure, AppLocalizations::of(context), permissionLabelForKey);
    return showError(context, text, kFailureDuration);
}

ui::SnackBar *SnackBarHelper::showDataFailure(
    QWidget *context, const std::exception_ptr &error, const QString &fallback)
{
    if (error)
        return showApiError(context, error);
    return showError(context, fallback, kFailureDuration);
}

ui::SnackBar *SnackBarHelper::showActionFailure(
    QWidget *context, const std::exception_ptr &error, const QString &fallback)
{
    return showDataFailure(context, error, fallback);
}
