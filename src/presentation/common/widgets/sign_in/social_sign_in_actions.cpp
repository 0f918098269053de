/*
 * Puts two buttons made elsewhere into one box layout and turns that layout's direction with the
 * widget's own width. The constructor, every resize and every change of Apple's availability end
 * in arrange, so the direction is always worked out in one place.
 */
#include "presentation/common/widgets/sign_in/social_sign_in_actions.h"

#include "presentation/common/widgets/sign_in/social_sign_in_button.h"
#include "ui/theme.h"

#include <QBoxLayout>

SocialSignInActions::SocialSignInActions(
    SocialSignInButton *googleButton, SocialSignInButton *appleButton, QWidget *parent)
    : QWidget(parent)
    , _google(googleButton)
    , _apple(appleButton)
    , _layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    // Equal stretch halves the row; a hidden Apple button takes no room, which leaves the whole
    // width to Google.
    _layout->addWidget(_google, 1);
    _layout->addWidget(_apple, 1);
    _apple->hide();
    arrange();
}

void SocialSignInActions::setAppleAvailable(bool available)
{
    _apple->setVisible(available);
    arrange();
}

bool SocialSignInActions::sideBySide() const
{
    return _layout->direction() == QBoxLayout::LeftToRight;
}

void SocialSignInActions::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void SocialSignInActions::arrange()
{
    const bool wide = width() >= kSideBySideWidth;
    _layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}
