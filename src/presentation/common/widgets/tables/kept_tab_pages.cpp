/*
 * Keeps one permanent, empty holder per tab in the stack and builds the page inside it on demand.
 * Showing another tab first lets go of the page being left, unless its keep-alive object asks to
 * keep it, and then builds the new one if needed.
 */
#include "presentation/common/widgets/tables/kept_tab_pages.h"

#include "presentation/common/widgets/deferred_keep_alive.h"

#include <QVBoxLayout>

KeptTabPages::KeptTabPages(int count, Builder build, QWidget *parent)
    : QStackedWidget(parent)
    , _build(std::move(build))
{
    for (int index = 0; index < count; ++index) {
        // Holders stay when their page is deleted, so stack indexes keep matching slot indexes.
        auto *holder = new QWidget(this);
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        _slots.append({ .holder = holder });
        addWidget(holder);
    }
}

void KeptTabPages::showPage(int index)
{
    if (index < 0 || index >= _slots.size())
        return;
    // Showing the same tab again must not drop its page.
    if (_shown >= 0 && _shown != index)
        leave(_slots[_shown]);
    _shown = index;
    Slot &slot = _slots[index];
    if (!slot.page) {
        slot.page = _build(index);
        slot.holder->layout()->addWidget(slot.page);
        // Reads the wish when the page is left; nothing to tell meanwhile.
        slot.keep = new DeferredKeepAlive({}, slot.page);
        slot.keep->settle();
    }
    setCurrentIndex(index);
}

void KeptTabPages::leave(Slot &slot)
{
    if (!slot.page || (slot.keep && slot.keep->wantsKeepAlive()))
        return;
    if (slot.keep)
        slot.keep->deactivate();
    // Deleting the page clears its QPointer, which is how showPage knows to build it again.
    delete slot.page.data();
}

QWidget *KeptTabPages::page(int index) const
{
    return index >= 0 && index < _slots.size() ? _slots.at(index).page.data() : nullptr;
}
