#pragma once

#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <functional>

class ColorSwatchTile;
class ColorWheel;
class QLabel;

/// A company's own named colour, as the portal settings keep it.
struct CompanyColor {
    QString hex;
    QString label;
    bool operator==(const CompanyColor &) const = default;
};

/// The one colour dialog of the settings screens: a colour wheel, the company's colours and a
/// preset palette, on colours written as hexadecimal text. The choice reaches the caller once,
/// through `onColorSelected`, when the user confirms.
class UnifiedColorPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Options {
        QString colorHex;
        std::function<void(const QString &)> onColorSelected;
        QString title;
        QStringList extraPresets;
        QList<CompanyColor> companyColors;
    };

    UnifiedColorPickerDialog(
        const AppLocalizations &l10n, Options options, QWidget *parent = nullptr);

    /// Shows the dialog over the window of `parent`; it deletes itself once closed.
    static UnifiedColorPickerDialog *show(
        QWidget *parent, const AppLocalizations &l10n, Options options);

    static const QStringList &presetColors();
    /// "#RRGGBB" in upper case: the colour's value without its alpha byte.
    static QString wheelColorHex(const QColor &color);

    [[nodiscard]] QString currentHex() const { return _currentHex; }
    [[nodiscard]] ColorWheel *wheel() const { return _wheel; }
    [[nodiscard]] QList<ColorSwatchTile *> presetTiles() const { return _presetTiles; }
    [[nodiscard]] QList<ColorSwatchTile *> companyTiles() const { return _companyTiles; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void updateHex(const QString &hex);
    void showSelection();
    QWidget *swatchWrap(
        const QStringList &hexes, const QStringList &tooltips, QList<ColorSwatchTile *> &tiles);

    Options _options;
    QString _currentHex;
    ColorWheel *_wheel;
    QList<ColorSwatchTile *> _presetTiles;
    QList<ColorSwatchTile *> _companyTiles;
};
