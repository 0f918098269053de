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
/// button. A window shows one at a time: a new one replaces the one on screen. A part of a window
/// that carries pages of its own (a side panel) can host its own: messages from inside it float
/// at its foot instead.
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

    /// Makes `host` show the snack bars raised by the widgets inside it, one at a time.
    static void hostWithin(QWidget *host);

    /// Shows a snack bar in the host of `anywhere` (the nearest host around it, else its window)
    /// and returns it; it deletes itself once closed.
    static SnackBar *show(QWidget *anywhere, const QString &message, const Options &options);
    static SnackBar *show(QWidget *anywhere, const QString &message);
    /// The snack bar on screen in the host of `anywhere`, if any.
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
