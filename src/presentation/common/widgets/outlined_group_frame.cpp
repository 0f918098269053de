/*
 * Builds a box with an icon and label header above an empty body layout, and puts the help label,
 * if there is a text for it, below the box. The outline is painted by the frame itself around the
 * box's geometry, which leaves the help outside it. The body layout is nested in the box's, so
 * widgets added to it become children of the box.
 */
#include "presentation/common/widgets/outlined_group_frame.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGroupFrameRadius = 4;

} // namespace

OutlinedGroupFrame::OutlinedGroupFrame(
    const QString &iconName, const QString &label, const QString &helpText, QWidget *parent)
    : QWidget(parent)
    , _box(new QWidget(this))
    , _body(new QVBoxLayout)
{
    const ui::Theme &theme = ui::theme();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(ui::theme().spacing.xs);
    auto *boxLayout = new QVBoxLayout(_box);
    boxLayout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.md);
    boxLayout->setSpacing(ui::theme().spacing.sm);
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(new IconView(iconName, 18, theme.colors.onSurfaceVariant, _box));
    auto *title = new QLabel(label, _box);
    title->setObjectName(u"groupLabel"_s);
    title->setFont(theme.font(theme.text.bodySmall));
    title->setWordWrap(true);
    keepMutedText(title);
    header->addWidget(title, 1);
    boxLayout->addLayout(header);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(ui::theme().spacing.sm);
    boxLayout->addLayout(_body);
    outer->addWidget(_box);
    if (!helpText.isEmpty()) {
        auto *help = new QLabel(helpText, this);
        help->setObjectName(u"groupHelp"_s);
        help->setFont(theme.font(theme.text.bodySmall));
        help->setWordWrap(true);
        // The same side margins as the box's, so the help starts in line with the header icon.
        help->setContentsMargins(ui::theme().spacing.md, 0, ui::theme().spacing.md, 0);
        keepMutedText(help);
        outer->addWidget(help);
    }
}

// Qt paints a parent before its children, so the outline lies under the box's contents.
void OutlinedGroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::theme().colors.outline, 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, kGroupFrameRadius, kGroupFrameRadius);
}
