#pragma once

#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;
class QTimer;

namespace ui {

class Button;
class IconButton;

/// A short message floating at the bottom of a window, with an optional action and close
/// button. A window shows one at a time: a new one replaces the one on screen.
class SnackBar : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString actionLabel;
        /// Zero: stays until closed or its action is used.
        std::chrono::milliseconds duration { 4000 };
        bool showClose = true;
        QString iconName;
        /// Custom colours (kinds such as success or error); invalid: the theme's.
        QColor background;
        QColor foreground;
        /// Space kept to the window's edges; none: the theme's.
        std::optional<QMargins> margins;
    };

    /// Shows a snack bar in the window of `anywhere` and returns it; it deletes itself once closed.
    static SnackBar *show(QWidget *anywhere, const QString &message, const Options &options);
    static SnackBar *show(QWidget *anywhere, const QString &message);
    /// The snack bar on screen in that window, if any.
    static SnackBar *current(QWidget *anywhere);

    [[nodiscard]] QString message() const;
    /// Replaces the text on show, as when the language changed under it.
    void setMessage(const QString &message);
    [[nodiscard]] QColor backgroundColor() const { return _background; }
    void dismiss();

signals:
    void actionTriggered();
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SnackBar(QWidget *window, const QString &message, const Options &options);
    void place();

    QLabel *_message;
    QTimer *_timer;
    QColor _background;
    QColor _border;
    std::optional<QMargins> _margins;
    bool _closing = false;
};

} // namespace ui
