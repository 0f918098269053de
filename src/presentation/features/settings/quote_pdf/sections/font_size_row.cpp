/*
 * Keeps a slider, its value label and its tooltip in step, and fits the name label to the width of
 * the window. User moves arrive through the slider's signal and are shown, then reported; sizes
 * set from code go through `setSize`, which blocks that signal. The row watches its window's
 * resizes with an event filter installed when it is shown.
 */
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/slider.h"
#include "ui/theme.h"
#include "ui/tooltip.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNarrowWindow = 400;
constexpr int kNarrowLabelWidth = 80;
constexpr int kLowestLabelWidth = 90;
constexpr int kHighestLabelWidth = 120;
constexpr int kSizeWidth = 40;

} // namespace

int fontSizeLabelWidth(int windowWidth)
{
    if (windowWidth < kNarrowWindow)
        return kNarrowLabelWidth;
    // A window 700 wide gives 105; one 500 wide would give 75 and is raised to 90; one 1000 wide
    // would give 150 and is held at 120.
    return std::clamp(int(windowWidth * 0.15), kLowestLabelWidth, kHighestLabelWidth);
}

FontSizeRow::FontSizeRow(const QString &label, int lowest, int highest, int size,
    std::function<void(int)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _onChanged(std::move(onChanged))
    , _label(new QLabel(label, this))
    , _slider(new ui::Slider(this))
    , _size(new QLabel(this))
    , _indicator(ui::Tooltip::attach(_slider, QString()))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    _label->setObjectName(u"fontSizeLabel"_s);
    _label->setWordWrap(true);
    row->addWidget(_label);
    _slider->setObjectName(u"fontSizeSlider"_s);
    _slider->setRange(lowest, highest);
    _slider->setSingleStep(1);
    _slider->setPageStep(1);
    row->addWidget(_slider, 1);
    _size->setObjectName(u"fontSizeValue"_s);
    _size->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A fixed width keeps the slider from changing length as the digits change.
    _size->setFixedWidth(kSizeWidth);
    row->addWidget(_size);
    // The first size is set before the signal is connected, so building the row reports nothing.
    setSize(size);
    fitLabel();
    connect(_slider, &QAbstractSlider::valueChanged, this, [this](int value) {
        showSize(value);
        _onChanged(value);
    });
}

void FontSizeRow::setSize(int size)
{
    if (_slider->isSliderDown())
        return;
    // With the signal blocked the label isn't updated by it, so `showSize` is called directly. It
    // gets the size as passed, not the slider's bounded value: with a range up to 20, a size of 30
    // reads "30pt" while the slider stands at 20.
    const QSignalBlocker quiet(_slider);
    _slider->setValue(size);
    showSize(size);
}

void FontSizeRow::showSize(int size)
{
    _size->setText(QString::number(size) + u"pt"_s);
    _indicator->setText(QString::number(size));
}

bool FontSizeRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _window && event->type() == QEvent::Resize)
        fitLabel();
    // The resize is only observed and still reaches the window.
    return QWidget::eventFilter(watched, event);
}

void FontSizeRow::showEvent(QShowEvent *event)
{
    // The row may be shown in another window than before; the filter moves along, so the old
    // window no longer drives the label. `_window` is a QPointer and turns null if that window is
    // destroyed.
    if (window() != _window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = window();
        _window->installEventFilter(this);
    }
    // Catches up with resizes that came before the filter was in place.
    fitLabel();
    QWidget::showEvent(event);
}

void FontSizeRow::fitLabel()
{
    _label->setFixedWidth(fontSizeLabelWidth(window()->width()));
}
