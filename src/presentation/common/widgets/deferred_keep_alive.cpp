/*
 * Turns a wish on through a zero timer and uses a counter to tell whether that timer is still
 * wanted.
 */
#include "presentation/common/widgets/deferred_keep_alive.h"

#include <QTimer>

DeferredKeepAlive::DeferredKeepAlive(std::function<void()> onWishChanged, QObject *page)
    : QObject(page)
    , _onWishChanged(std::move(onWishChanged))
{ }

void DeferredKeepAlive::settle()
{
    const quint64 generation = ++_generation;
    QTimer::singleShot(0, this, [this, generation] {
        // If settle took 1 and deactivate moved the counter to 2, the timer holding 1 does
        // nothing.
        if (_generation != generation)
            return;
        _wish = true;
        if (_onWishChanged)
            _onWishChanged();
    });
}

void DeferredKeepAlive::deactivate()
{
    _wish = false;
    ++_generation;
}
