#pragma once

#include <QWidget>

// Seven dots under the week's title while fewer than seven days fit: the shown days' dots
// large, the others small. A click on a dot brings its day into view.
class WeekWindowDots : public QWidget {
    Q_OBJECT
public:
    explicit WeekWindowDots(QWidget *parent = nullptr);

    void setWindow(int first, int count);
    [[nodiscard]] QRectF dotRect(int day) const;
    QSize sizeHint() const override;

signals:
    void dayChosen(int day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int _first = 0;
    int _count = 7;
};
