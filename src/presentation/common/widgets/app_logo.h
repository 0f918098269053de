#pragma once

#include <QWidget>

/// The product logo's forms: the square mark in colour or white, and the mark with the name.
enum class AppLogoVariant { color, white, horizontal, whiteHorizontal };

/// The form drawn on a theme: a dark theme shows the white counterpart of a colour form.
AppLogoVariant effectiveLogoVariant(AppLogoVariant requested, bool dark);
/// The logo's resource path for a form.
QString appLogoAsset(AppLogoVariant variant);
/// The logo's width for a height: the height for the square forms, 3.0989 times it otherwise.
qreal appLogoWidth(AppLogoVariant variant, qreal height);

/// The product logo at a height, in the form that suits the current theme; an empty box of the
/// same size when the picture cannot be drawn.
class AppLogo : public QWidget {
    Q_OBJECT
public:
    explicit AppLogo(
        qreal height, AppLogoVariant variant = AppLogoVariant::color, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _height;
    AppLogoVariant _variant;
};
