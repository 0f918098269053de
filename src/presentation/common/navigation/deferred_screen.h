#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

class ErrorState;
class QStackedLayout;

/// Stands in for a screen whose code is made ready on first use: shows the loading page while
/// the load runs, then the screen, or a reload page when the load failed, with "Try again"
/// unless the failure is a refusal of the user's rights.
class DeferredScreen : public QWidget {
    Q_OBJECT

public:
    using Loader = std::function<QCoro::Task<void>()>;
    using Builder = std::function<QWidget *()>;

    DeferredScreen(Loader loader, Builder builder, QWidget *parent = nullptr);

    /// The built screen, or null while loading or after a failed load.
    [[nodiscard]] QWidget *screen() const { return _screen; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startLoad();
    void showScreen();
    void showReload(const std::exception_ptr &failure);
    QWidget *makeReloadPage();
    void updateBackButton();

    Loader _loader;
    Builder _builder;
    QStackedLayout *_stack;
    QWidget *_loading;
    QWidget *_reload = nullptr;
    ErrorState *_failure = nullptr;
    QWidget *_back = nullptr;
    QWidget *_screen = nullptr;
};

/// The page shown while a screen loads; the splash route shows it too.
QWidget *makeLoadingPage(QWidget *parent = nullptr);
