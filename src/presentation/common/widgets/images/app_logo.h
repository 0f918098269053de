#pragma once

#include <QString>
#include <QWidget>

class QPainter;

/// The product logo's forms: the square mark in colour or white, and the mark with the name.
enum class AppLogoVariant { color, white, horizontal, whiteHorizontal };

/// A logo form's pictures: the vector one drawn first, the raster one when that fails.
struct AppLogoAssets {
    QString vector;
    QString raster;
};

/// Which of a form's pictures ended up in the box.
enum class AppLogoSource { vector, raster, none };

/// The form drawn on a theme: a dark theme shows the white counterpart of a colour form.
AppLogoVariant effectiveLogoVariant(AppLogoVariant requested, bool dark);
/// The logo's resource paths for a form.
AppLogoAssets appLogoAssets(AppLogoVariant variant);
/// The logo's width for a height: the height for the square forms, 3.0989 times it otherwise.
qreal appLogoWidth(AppLogoVariant variant, qreal height);
/// Draws the vector picture filling the box, else the raster one fitted inside it with smooth
/// scaling, else nothing, so the box keeps its place in the layout either way.
AppLogoSource paintAppLogo(QPainter &painter, const QRectF &box, const AppLogoAssets &assets);

/// The product logo at a height, in the form that suits the current theme; an empty box of the
/// same size when neither of its pictures can be drawn.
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
