#pragma once

#include <QWidget>

#include <chrono>
#include <memory>

class ClockTimer;
class MaintenanceModeManager;
class QLabel;

namespace ui {
class Button;
}

/// Lies over the whole application while the backend is in maintenance and takes all input: a
/// dimmed backdrop with a card that says the server is updating. 30 s after the mode began (on
/// the manager's clock) it offers a try-again action, which ends the maintenance mode at once.
class MaintenanceOverlay final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kRetryAfter { 30 };

    MaintenanceOverlay(std::shared_ptr<MaintenanceModeManager> manager, QWidget *parent);

    [[nodiscard]] bool retryShown() const { return _retryShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void coverParent();
    void scheduleRetryButton(const MaintenanceModeManager &manager);
    void showRetry();

    QLabel *_title;
    QLabel *_description;
    ui::Button *_tryAgain;
    ClockTimer *_retryTimer = nullptr;
    bool _retryShown = false;
};
