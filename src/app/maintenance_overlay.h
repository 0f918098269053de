#pragma once

#include <QWidget>

class QLabel;

namespace ui {
class Button;
}

/// Lies over the whole application while the backend is in maintenance and takes all input: a
/// dimmed backdrop with a card that says the server is updating and a try-again action, which
/// ends maintenance mode at once.
class MaintenanceOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit MaintenanceOverlay(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void coverParent();

    QLabel *_title;
    QLabel *_description;
    ui::Button *_tryAgain;
};
