#pragma once

#include <QObject>

#include <functional>

/// Lets a page of a tabbed screen ask to be kept alive, but only one turn of the event loop
/// after it was built or shown again, so that the ask never lands in the frame that creates
/// the page. Leaving before that turn cancels the ask.
class DeferredKeepAlive : public QObject {
    Q_OBJECT
public:
    /// `onWishChanged` tells the tab machinery to read `wantsKeepAlive` again.
    DeferredKeepAlive(std::function<void()> onWishChanged, QObject *page);

    [[nodiscard]] bool wantsKeepAlive() const { return _wish; }

    /// The page was built or shown again.
    void settle();
    /// The page left; a pending ask is dropped.
    void deactivate();

private:
    std::function<void()> _onWishChanged;
    bool _wish = false;
    quint64 _generation = 0;
};
