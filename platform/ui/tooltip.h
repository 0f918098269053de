#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace ui {

/// A plain tooltip in the theme's inverse colours, shown after a short hover over its target
/// or while the target has keyboard focus, and hidden on leave, click or focus loss, and as soon
/// as the target moves inside its window (its page scrolls, a row above it comes or goes): it
/// never floats apart from what it tells of.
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
    void hideEvent(QHideEvent *event) override;

private:
    Tooltip(QWidget *target, const QString &text);
    void followTarget(bool follow);

    QWidget *_target;
    QString _text;
    QTimer *_delay;
    /// The target's parents up to its window, watched while the tooltip shows.
    QList<QPointer<QWidget>> _followed;
};

} // namespace ui
