#pragma once

#include <QObject>

#include <optional>

class QWidget;

/// The application's lifecycle as the root view reacts to it.
enum class AppLifecycleState { Resumed, Inactive, Hidden, Paused };

/// The lifecycle state an application state of Qt stands for.
AppLifecycleState lifecycleOf(Qt::ApplicationState state);

/// Tells the lifecycle changes of the application and of one window: minimising the window
/// hides the application, bringing it back resumes it. A state is told once, however many of
/// the two sources report it (restoring a window also activates the application).
class AppLifecycleWatch final : public QObject {
    Q_OBJECT

public:
    explicit AppLifecycleWatch(QObject *parent = nullptr);

    /// Follows `window`'s minimised state as well.
    void watchWindow(QWidget *window);

signals:
    void changed(AppLifecycleState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report(AppLifecycleState state);

    bool _minimized = false;
    std::optional<AppLifecycleState> _last;
};
