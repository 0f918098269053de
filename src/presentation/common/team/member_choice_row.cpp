#include "presentation/common/team/member_choice_row.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

MemberChoiceRow::MemberChoiceRow(const QString &name, const QString &avatarUrl, bool checked,
    std::function<void()> onChosen, QWidget *parent)
    : QWidget(parent)
    , _onChosen(std::move(onChosen))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(UserAvatar::xs(avatarUrl, name));
    auto *label = new QLabel(name);
    label->setObjectName(u"memberChoiceName"_s);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    if (checked) {
        auto *check = new IconView(u"check"_s, 18, ui::theme().colors.primary);
        check->setObjectName(u"memberChoiceCheck"_s);
        row->addWidget(check);
    }
}

void MemberChoiceRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onChosen();
}

void MemberChoiceRow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space)
        _onChosen();
    else
        QWidget::keyPressEvent(event);
}
