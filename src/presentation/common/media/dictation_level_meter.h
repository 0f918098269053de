#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

/// The floating card of the dictation button's input levels: up to 32 bars, the newest on the
/// right, its bottom-right corner 4 px above the button's top-right corner.
class DictationLevelMeter : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSlots = 32;

    explicit DictationLevelMeter(QWidget *button);

    void setLevels(const QList<qreal> &levels);
    [[nodiscard]] const QList<qreal> &levels() const { return _levels; }
    void place();

    /// Draws the levels as vertical bars in `box`: level i of n stands at the centre of slot
    /// 32 - n + i, half as tall as the level times half the box less one, at least 1.
    static void paintLevels(
        QPainter &painter, const QRectF &box, const QList<qreal> &levels, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> _button;
    QList<qreal> _levels;
};
