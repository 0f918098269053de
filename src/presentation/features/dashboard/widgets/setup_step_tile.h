#pragma once

#include "presentation/features/dashboard/widgets/setup_steps.h"

#include <QFrame>

#include <functional>

/// A pending step of the setup checklist: its icon, title and subtitle, a cross that skips it
/// and a chevron. A click anywhere else opens the step.
class SetupStepTile : public QFrame {
    Q_OBJECT
public:
    SetupStepTile(const SetupStep &step, std::function<void()> onOpen, std::function<void()> onSkip,
        QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onOpen;
};
