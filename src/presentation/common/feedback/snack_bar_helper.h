#pragma once

#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace ui {
class SnackBar;
}

/// An action button of a snack bar; the snack bar then stays until it is closed or used.
struct SnackBarAction {
    QString label;
    std::function<void()> onPressed;
};

/// The one way screens report the outcome of an action in a short floating message. Each call
/// replaces the message on screen. A screen that is gone (null) shows nothing.
class SnackBarHelper {
public:
    using Duration = std::chrono::milliseconds;

    static ui::SnackBar *show(QWidget *context, const QString &message, Duration duration = {});
    static ui::SnackBar *showSuccess(QWidget *context, const QString &message,
        Duration duration = {}, const std::optional<SnackBarAction> &action = std::nullopt);
    static ui::SnackBar *showError(QWidget *context, const QString &message, Duration duration = {},
        const std::optional<SnackBarAction> &action = std::nullopt);
    /// Never carries an action.
    static ui::SnackBar *showWarning(
        QWidget *context, const QString &message, Duration duration = {});
    static ui::SnackBar *showInfo(QWidget *context, const QString &message, Duration duration = {},
        const std::optional<SnackBarAction> &action = std::nullopt);
    /// A spinner and the message, without a close button; callers replace it with the outcome.
    static ui::SnackBar *showLoading(
        QWidget *context, const QString &message, Duration duration = {});
    static ui::SnackBar *showAutoSaved(QWidget *context);
    /// The failure in words the user can act on, for 6 s; never a raw exception text.
    static ui::SnackBar *showApiError(QWidget *context, const std::exception_ptr &failure);
    /// The caught failure when there is one, else the fallback text; 6 s either way.
    static ui::SnackBar *showDataFailure(
        QWidget *context, const std::exception_ptr &error, const QString &fallback);
    static ui::SnackBar *showActionFailure(
        QWidget *context, const std::exception_ptr &error, const QString &fallback);
};
