/*
 * Shows a thin empty placeholder until its first paint, then runs the builder once.
 */
#include "presentation/common/widgets/cards/lazy_section.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPlaceholderHeight = 4;

} // namespace

LazySection::LazySection(Builder build, QWidget *parent)
    : QWidget(parent)
    , _build(std::move(build))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(kPlaceholderHeight);
}

void LazySection::paintEvent(QPaintEvent *)
{
    // Painting happens only for a part of the section that is visible on screen.
    if (_revealed || _revealPending)
        return;
    // Widgets are built after the paint event has ended, and the flag keeps further paints from
    // queuing a second build.
    _revealPending = true;
    QTimer::singleShot(0, this, &LazySection::reveal);
}

void LazySection::reveal()
{
    _revealed = true;
    QWidget *section = _build();
    // Frees whatever the builder had captured.
    _build = nullptr;
    setMinimumHeight(0);
    if (section)
        layout()->addWidget(section);
}
