#pragma once

#include <QToolButton>

#include <functional>

class QAction;
class QMenu;

/// The app bar's menu of the drawing's shape: mirror the kitchen, or start from a template.
class LayoutShapeMenu : public QToolButton {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    LayoutShapeMenu(Action onTemplate, QWidget *parent = nullptr);

    /// The mirror entry is greyed out without an action (a drawing without walls).
    void setMirror(Action onMirror);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Action _onTemplate;
    Action _onMirror;
    QMenu *_menu;
    QAction *_mirror;
    QAction *_template;
};
