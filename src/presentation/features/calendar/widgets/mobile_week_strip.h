#pragma once

#include <QDate>
#include <QWidget>

#include <optional>

// The seven days of the selected day's week above the day view on a narrow window: weekday
// letter and day number, today filled, the selected day outlined. A click picks a day.
class MobileWeekStrip : public QWidget {
    Q_OBJECT
public:
    explicit MobileWeekStrip(QWidget *parent = nullptr);

    void setSelected(QDate selected);
    /// The day marked as today: the user's, which the screen reads from its clock.
    void setToday(QDate today);
    [[nodiscard]] QDate weekStart() const;
    [[nodiscard]] QRectF cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void dayChosen(QDate day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QDate _selected;
    QDate _today;
};
