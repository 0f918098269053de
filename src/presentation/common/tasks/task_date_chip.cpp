/*
 * Draws one date as a symbol and a label in a single colour. The tone is kept rather than a
 * finished colour, and applyColor() looks the colour up at construction and again on each theme
 * change.
 */
#include "presentation/common/tasks/task_date_chip.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr qreal kFadedOpacity = 0.7;

} // namespace

QColor taskDateToneColor(TaskDateTone tone, bool faded)
{
    switch (tone) {
    case TaskDateTone::Overdue:
        return readableAccent(argb(fixedcolors::kBrick));
    case TaskDateTone::Soon:
        return readableAccent(argb(fixedcolors::kOrange500));
    case TaskDateTone::Done:
        return readableAccent(argb(fixedcolors::kForest));
    // Only this tone goes on to the code below the switch, so faded has no effect on the other
    // three.
    case TaskDateTone::Muted:
        break;
    }
    const QColor muted = ui::theme().colors.onSurfaceVariant;
    return faded ? ui::withAlpha(muted, kFadedOpacity) : muted;
}

// _args must stay declared before _icon and _label: members are initialised in declaration order,
// and both read the arguments moved into it.
TaskDateChip::TaskDateChip(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _icon(new IconView(_args.icon, _args.iconSize, {}, this))
    , _label(new QLabel(_args.text, this))
{
    // Shows markup characters in the text as they are.
    _label->setTextFormat(Qt::PlainText);
    QFont font = _label->font();
    font.setPointSizeF(_args.pointSize);
    _label->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xxs);
    layout->addWidget(_icon);
    layout->addWidget(_label);
    applyColor();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &TaskDateChip::applyColor);
}

QString TaskDateChip::text() const
{
    return _label->text();
}

void TaskDateChip::applyColor()
{
    const QColor color = taskDateToneColor(_args.tone, _args.faded);
    _icon->setColor(color);
    setTextColor(_label, color);
}
