/*
 * Lays out one row of a member picker and turns a click or key press into a call of the given
 * callback. The constructor fixes the name, picture and check mark; setDetails can add to the text
 * column afterwards through _words.
 */
#include "presentation/common/team/member_choice_row.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MemberChoiceRow::MemberChoiceRow(const QString &name, const QString &avatarUrl, bool checked,
    std::function<void()> onChosen, QWidget *parent)
    : QWidget(parent)
    , _onChosen(std::move(onChosen))
{
    setCursor(Qt::PointingHandCursor);
    // A plain QWidget takes no focus by default, and without focus keyPressEvent would not be
    // reached.
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(UserAvatar::xs(avatarUrl, name));
    _words = new QVBoxLayout;
    _words->setContentsMargins(0, 0, 0, 0);
    _words->setSpacing(0);
    auto *label = new QLabel(name);
    label->setObjectName(u"memberChoiceName"_s);
    // Plain text keeps a name that contains markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    _words->addWidget(label);
    row->addLayout(_words, 1);
    if (checked) {
        auto *check = new IconView(u"check"_s, 18, ui::theme().colors.primary);
        check->setObjectName(u"memberChoiceCheck"_s);
        row->addWidget(check);
    }
}

// Each call with text appends another label; it does not replace an earlier one.
void MemberChoiceRow::setDetails(const QString &details)
{
    if (details.isEmpty())
        return;
    auto *line = new QLabel(details);
    line->setObjectName(u"memberChoiceDetails"_s);
    line->setTextFormat(Qt::PlainText);
    line->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(line);
    _words->addWidget(line);
}

void MemberChoiceRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the row cancels the click, as with a button.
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
