#pragma once

#include "core/utils/json/opaque_json.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/colors/company_colors.h"

#include "ui/dialog.h"

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class ColorFormDialog;
class ColorSwatchTile;
class ColorWheel;
class QVBoxLayout;

namespace ui {
class IconButton;
class LinearProgress;
} // namespace ui

/// The one colour dialog of the settings screens: a colour wheel, the company's colours and a
/// preset palette, on colours written as hexadecimal text. The choice reaches the caller once,
/// through `onColorSelected`, when the user confirms. The company's colours can be added,
/// renamed, recoloured and removed from here; they are stored with the company.
class UnifiedColorPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Options {
        QString colorHex;
        std::function<void(const QString &)> onColorSelected;
        QString title;
        QStringList extraPresets;
        QList<CompanyColor> companyColors;
        /// The signed-in user's company; without one the colours cannot be changed.
        std::optional<QString> companyId;
        /// The company record's portal settings, for the colours the portal uses.
        OpaqueJson portalSettings;
        /// Stores changes of the company's record (its portal settings); throws when refused.
        /// Without it the colours cannot be changed.
        std::function<QCoro::Task<void>(QString companyId, nlohmann::ordered_json changes)>
            storeChanges;
        /// The company was changed on the backend: its state should load it again and hand the
        /// dialog its new colours.
        std::function<void()> onCompanyChanged;
    };

    UnifiedColorPickerDialog(
        const AppLocalizations &l10n, Options options, QWidget *parent = nullptr);

    /// Shows the dialog over the window of `parent`; it deletes itself once closed.
    static UnifiedColorPickerDialog *show(
        QWidget *parent, const AppLocalizations &l10n, Options options);

    static const QStringList &presetColors();
    /// "#RRGGBB" in upper case: the colour's value without its alpha byte.
    static QString wheelColorHex(const QColor &color);

    /// The company's colours as its state now holds them.
    void setCompanyColors(const QList<CompanyColor> &colors, const OpaqueJson &portalSettings);

    /// Opens the form for a new company colour; none when the list is full.
    ColorFormDialog *showAddColorDialog();
    ColorFormDialog *showEditColorDialog(int index);
    /// Removes a company colour, first offering to replace it where the portal uses it.
    void confirmRemoveColor(int index);

    [[nodiscard]] QString currentHex() const { return _currentHex; }
    [[nodiscard]] ColorWheel *wheel() const { return _wheel; }
    [[nodiscard]] QList<ColorSwatchTile *> presetTiles() const { return _presetTiles; }
    [[nodiscard]] QList<ColorSwatchTile *> companyTiles() const { return _companyTiles; }
    [[nodiscard]] ui::IconButton *addButton() const { return _addButton; }
    [[nodiscard]] ui::IconButton *manageButton() const { return _manageButton; }
    [[nodiscard]] bool isManaging() const { return _managing; }
    [[nodiscard]] bool isSaving() const { return _saving; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void updateHex(const QString &hex);
    void showSelection();
    void showCompanyColors();
    QWidget *manageList();
    QWidget *swatchWrap(
        const QStringList &hexes, const QStringList &tooltips, QList<ColorSwatchTile *> &tiles);
    void saveBrandColors(QList<CompanyColor> colors, QString successText);
    void removeWithReplacement(int index, std::optional<CompanyColor> replacement);
    QCoro::Task<void> storeRemoval(QList<CompanyColor> colors, QString removedHex,
        std::optional<QString> replacementHex, QString successText);

    AppLocalizations _l10n;
    Options _options;
    QString _currentHex;
    ColorWheel *_wheel;
    ui::IconButton *_addButton = nullptr;
    ui::IconButton *_manageButton = nullptr;
    QVBoxLayout *_companyBody;
    ui::LinearProgress *_savingBar;
    QList<ColorSwatchTile *> _presetTiles;
    QList<ColorSwatchTile *> _companyTiles;
    bool _managing = false;
    bool _saving = false;
};
