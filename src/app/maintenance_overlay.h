#pragma once

#include <QWidget>

#include <memory>

class MaintenanceModeManager;
class QLabel;

namespace ui {
class Button;
}

/// Lies over the whole application while the backend is in maintenance and takes all input: a
/// dimmed backdrop with a card that says the server is updating and a try-again action, which
/// ends `manager`'s maintenance mode at once.
class MaintenanceOverlay final : public QWidget {
    Q_OBJECT

public:
    MaintenanceOverlay(std::shared_ptr<MaintenanceModeManager> manager, QWidget *parent);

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
