#pragma once

#include <QWidget>

#include <functional>

class QLabel;
namespace ui {
class Button;
}

/// "Error loading projects" with a try-again button, in the place of the pipeline preview's
/// board or list.
class ProjectLoadError : public QWidget {
    Q_OBJECT
public:
    explicit ProjectLoadError(std::function<void()> onRetry, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void localize();

    QLabel *_message;
    ui::Button *_retry;
};
