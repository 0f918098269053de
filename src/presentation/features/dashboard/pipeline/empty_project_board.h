#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class Button;
}

/// What stands in place of the pipeline preview while the company has no projects: a prompt to
/// draw a first kitchen or to make a project.
class EmptyProjectBoard : public QWidget {
    Q_OBJECT
public:
    EmptyProjectBoard(bool busy, std::function<void()> onDraw, std::function<void()> onNewProject,
        QWidget *parent = nullptr);

    void setBusy(bool busy);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void localize();

    QLabel *_title;
    QLabel *_subtitle;
    ui::Button *_draw;
    ui::Button *_newProject;
};
