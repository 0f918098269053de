/*
 * Turns a sorted list of stops into a slider whose positions are list indexes, so the user can
 * land only on a stop. Values come in through setValue, which looks up the position and redraws
 * badge, slider and labels without reporting. User moves go out through report, which maps the
 * index back to the stop's value and passes it to the callback.
 */
#include "presentation/features/settings/preferences/scale_row.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/slider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

ScaleRow::ScaleRow(const QString &icon, const QString &title, QList<ScaleStop> stops,
    std::function<void(double value, bool letGo)> onChange, QWidget *parent)
    : QWidget(parent)
    , _stops(std::move(stops))
    , _onChange(std::move(onChange))
    , _badge(new QLabel(this))
    , _slider(new ui::Slider(this))
{
    // Sorting comes first because the slider range, the labels and report all index into this
    // order.
    std::ranges::sort(_stops, {}, &ScaleStop::value);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    column->setSpacing(theme.spacing.xs);

    auto *header = new QHBoxLayout;
    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(ui::icon(icon, theme.colors.onSurfaceVariant, 20).pixmap(20, 20));
    header->addWidget(iconLabel);
    header->addWidget(new QLabel(title, this), 1);
    _badge->setObjectName(u"scaleBadge"_s);
    keepAccentText(_badge, theme.colors.primary);
    header->addWidget(_badge);
    column->addLayout(header);

    _slider->setOrientation(Qt::Horizontal);
    _slider->setRange(0, int(_stops.size()) - 1);
    _slider->setPageStep(1);
    column->addWidget(_slider);
    // During a drag each step reports with letGo false; the release below then reports the final
    // stop with true.
    connect(_slider, &QAbstractSlider::valueChanged, this,
        [this] { report(!_slider->isSliderDown()); });
    connect(_slider, &QAbstractSlider::sliderReleased, this, [this] { report(true); });

    auto *labels = new QHBoxLayout;
    for (const ScaleStop &stop : _stops) {
        auto *label = new QLabel(stop.label, this);
        label->setAlignment(Qt::AlignCenter);
        labels->addWidget(label, 1);
        _labels.append(label);
    }
    column->addLayout(labels);
}

void ScaleRow::setValue(double value)
{
    const ScalePosition position = scalePosition(_stops, value);
    _badge->setText(_stops.value(position.badge).label);
    if (!_slider->isSliderDown()) {
        // Without the blocker valueChanged would send this value back to the callback as if the
        // user had chosen it. A value that matches no stop puts the handle on the first one.
        const QSignalBlocker quiet(_slider);
        _slider->setValue(position.exact.value_or(0));
    }
    for (int index = 0; index < _labels.size(); ++index) {
        QFont font = _labels[index]->font();
        // An empty exact equals no index, so between stops no label is bold, though the badge
        // still names one.
        const bool current = position.exact == index;
        font.setBold(current);
        _labels[index]->setFont(font);
        if (current)
            keepAccentText(_labels[index], ui::theme().colors.primary);
        else
            keepMutedText(_labels[index]);
    }
}

QString ScaleRow::badgeText() const
{
    return _badge->text();
}

void ScaleRow::report(bool letGo)
{
    const int index = std::clamp(_slider->value(), 0, int(_stops.size()) - 1);
    _onChange(_stops[index].value, letGo);
}
