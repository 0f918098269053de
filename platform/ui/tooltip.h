#pragma once

#include <QWidget>

class QTimer;

namespace ui {

/// A plain tooltip in the theme's inverse colours, shown after a short hover over its target
/// or while the target has keyboard focus, and hidden on leave, click or focus loss.
class Tooltip : public QWidget {
    Q_OBJECT
public:
    /// Gives `target` a tooltip owned by it.
    static Tooltip *attach(QWidget *target, const QString &text);

    [[nodiscard]] QString text() const { return _text; }
    void setText(const QString &text);
    void showNow();
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Tooltip(QWidget *target, const QString &text);

    QWidget *_target;
    QString _text;
    QTimer *_delay;
};

} // namespace ui
