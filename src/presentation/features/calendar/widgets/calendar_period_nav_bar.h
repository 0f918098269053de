#pragma once

#include <QWidget>

class QLabel;
namespace ui {
class IconButton;
}

// The bar at the top of every calendar page: previous, the period's title, next and the
// view-mode button, on the primary colour.
class CalendarPeriodNavBar : public QWidget {
    Q_OBJECT
public:
    explicit CalendarPeriodNavBar(QWidget *viewModeButton, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const;

signals:
    void previousRequested();
    void nextRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_balance;
    QLabel *_title;
};
