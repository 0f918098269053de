#pragma once

#include "presentation/features/dashboard/setup/setup_steps.h"

#include <QFrame>

#include <functional>

/// A pending step of the setup checklist: its icon, title and subtitle, a cross that skips it
/// and a chevron. A click anywhere else opens the step; a drag from the end toward the start
/// asks to skip it too.
class SetupStepTile : public QFrame {
    Q_OBJECT
public:
    SetupStepTile(const SetupStep &step, std::function<void()> onOpen, std::function<void()> onSkip,
        QWidget *parent = nullptr);

    /// How far to the start a drag must go to ask for the skip.
    static constexpr int kSwipeDistance = 80;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onOpen;
    std::function<void()> _onSkip;
    QPoint _pressedAt;
};
