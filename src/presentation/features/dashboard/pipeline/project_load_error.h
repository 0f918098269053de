#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class QLabel;
namespace ui {
class Button;
}

/// "Error loading projects", in the place of the pipeline preview's board or list, with a
/// try-again button unless the failure is a refusal of the user's rights.
class ProjectLoadError : public QWidget {
    Q_OBJECT
public:
    ProjectLoadError(
        std::function<void()> onRetry, std::exception_ptr failure, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void localize();

    QLabel *_message;
    ui::Button *_retry = nullptr;
};
