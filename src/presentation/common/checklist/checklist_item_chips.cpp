/*
 * Builds the small chips that stand under a checklist item: the chosen option, the assignee and
 * the deadline. The option chip is a pill that reacts to clicks, while the other two are plain
 * rows of a picture or icon and a label. Texts that come from data are set as plain text, so
 * markup in a name is shown literally. Each function returns a widget without a parent, which the
 * caller has to place or own.
 */
#include "presentation/common/checklist/checklist_item_chips.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAssigneeRadius = 9;
constexpr int kDeadlineIcon = 14;
constexpr qreal kOptionFill = 0.12;

// A pill that runs its action when clicked.
class OptionChip : public PillLabel {
public:
    // Both colours are handed over as functions that hold their own copy of the accent, so they
    // stay valid after the constructor's argument is gone.
    OptionChip(const QColor &accent, std::function<void()> onPick)
        : PillLabel(
            [accent] {
                QColor fill = accent;
                fill.setAlphaF(kOptionFill);
                return fill;
            },
            [accent] { return readableAccent(accent); })
        , _onPick(std::move(onPick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release outside the chip does not count, so a press can be called off by dragging
        // away; other buttons go to the base class.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // The card may draw itself again from inside the picker: run a copy.
            const std::function<void()> onPick = _onPick;
            // This chip may be gone when the call returns, so no member is touched after it. The
            // function must not be empty, as calling an empty one throws.
            onPick();
            return;
        }
        PillLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _onPick;
};

} // namespace

QWidget *checklistOptionChip(
    const QString &option, const QColor &accent, std::function<void()> onPick)
{
    auto *chip = new OptionChip(accent, std::move(onPick));
    chip->setObjectName(u"checklistItemOption"_s);
    chip->setTextFormat(Qt::PlainText);
    chip->setText(option);
    chip->setFont(ui::theme().font(ui::theme().text.labelSmall));
    return chip;
}

QWidget *checklistAssigneeChip(const QString &name, const QString &avatarUrl)
{
    auto *chip = new QWidget;
    chip->setObjectName(u"checklistItemAssignee"_s);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(
        new UserAvatar({ .avatarUrl = avatarUrl, .name = name, .radius = kAssigneeRadius }));
    auto *label = new QLabel(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // Passed as a function that looks the primary colour up in the theme when called, not as a
    // colour fixed now.
    keepTextColor(label, [] { return readableAccent(ui::theme().colors.primary); });
    row->addWidget(label);
    // Takes up the spare width, so picture and name stay together at the left.
    row->addStretch(1);
    return chip;
}

QWidget *checklistDeadlineChip(const QString &date, const QColor &color)
{
    auto *chip = new QWidget;
    chip->setObjectName(u"checklistItemDeadline"_s);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    auto *icon = new IconView(u"event"_s, kDeadlineIcon, readableAccent(color));
    icon->setObjectName(u"checklistItemDeadlineIcon"_s);
    row->addWidget(icon);
    auto *label = new QLabel(date);
    label->setObjectName(u"checklistItemDeadlineDate"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepAccentText(label, color);
    row->addWidget(label);
    row->addStretch(1);
    return chip;
}
