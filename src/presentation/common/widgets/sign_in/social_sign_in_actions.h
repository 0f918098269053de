#pragma once

#include <QWidget>

class QBoxLayout;
class SocialSignInButton;

/// The social sign-in buttons of a sign-in page: the Google button alone until Apple sign-in is
/// known to be available, then both, side by side from a width of 288 and stacked below it.
class SocialSignInActions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 288;

    SocialSignInActions(SocialSignInButton *googleButton, SocialSignInButton *appleButton,
        QWidget *parent = nullptr);

    /// The answer of whether Apple sign-in is offered; until it comes, only Google shows.
    void setAppleAvailable(bool available);
    [[nodiscard]] bool sideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    SocialSignInButton *_google;
    SocialSignInButton *_apple;
    QBoxLayout *_layout;
};
