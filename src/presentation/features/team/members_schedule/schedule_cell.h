#pragma once

#include <QAbstractButton>
#include <QColor>

class QVBoxLayout;

/// A cell of the members schedule: a tinted box of centred lines, with the override dot in its
/// top right corner when the day differs from the regular week.
class ScheduleCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit ScheduleCell(QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *lines() const { return _lines; }
    void setFill(const QColor &fill);
    void setDot(bool dot);
    [[nodiscard]] bool hasDot() const { return _dot; }
    [[nodiscard]] QColor fill() const { return _fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *_lines;
    QColor _fill;
    bool _dot = false;
};
