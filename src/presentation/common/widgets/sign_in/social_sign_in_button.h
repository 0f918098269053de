#pragma once

#include "ui/buttons/state_button.h"

class QPainter;
class QRectF;

enum class SocialProvider { google, apple };

/// Google's four-colour "G", filling `box` (a square).
void paintGoogleMark(QPainter &painter, const QRectF &box);

/// A sign-in button of Google or Apple in the providers' black-and-white look: 48 high, at most
/// 480 wide, the provider's mark and the label on one line. Compact, it says only the provider's
/// name in smaller type. Disabled while loading.
class SocialSignInButton : public ui::StateButton {
    Q_OBJECT
public:
    struct Args {
        SocialProvider provider = SocialProvider::google;
        QString label;
        bool compact = false;
    };

    explicit SocialSignInButton(Args args, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    /// Whether a press does anything: off while loading or without an action.
    void setLoading(bool loading);
    void setHasAction(bool hasAction);
    [[nodiscard]] bool isLoading() const { return _loading; }

    /// The text shown: the label, or the provider's name when compact.
    [[nodiscard]] QString shownText() const;
    /// The text's pixel size: 14, or 12 when compact.
    [[nodiscard]] int textPixelSize() const { return _args.compact ? 12 : 14; }
    /// Background, text, border and Apple mark colours of the theme in force.
    struct Colors {
        QColor background;
        QColor text;
        QColor border;
        QColor appleMark;
    };
    [[nodiscard]] static Colors colors();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateEnabled();
    [[nodiscard]] QFont textFont() const;

    Args _args;
    bool _loading = false;
    bool _hasAction = false;
};

/// The Google button of the sign-in pages: not compact.
class GoogleSignInButton : public SocialSignInButton {
    Q_OBJECT
public:
    explicit GoogleSignInButton(const QString &label, QWidget *parent = nullptr);
};
