#pragma once

#include "presentation/features/dashboard/pipeline/draw_first_projects.h"

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

/// The button above the pipeline preview that draws a kitchen for the newest project or goes on
/// with the drawing already started.
class ContinueDrawingBar : public QWidget {
    Q_OBJECT
public:
    ContinueDrawingBar(
        std::function<void()> onPressed, KitchenBoardAction action, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void localize();

    KitchenBoardAction _action;
    ui::Button *_button;
};
