#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/fields/dropdown_item.h"

#include "ui/field_frame.h"

#include <QPointer>

#include <functional>
#include <optional>

class DropdownOverlay;
class QLabel;

/// The single-choice field of the forms: shows the chosen entry in the outlined field look and
/// opens its menu as a panel anchored to the field. The owner keeps the value: a pick is handed
/// to `onChanged`, and the owner sets the new value.
class AppDropdownField : public ui::FieldFrame {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QVariant &)>;
    using Validator = std::function<QString(const QVariant &)>;

    AppDropdownField(const AppLocalizations &l10n, const QString &label, QWidget *parent = nullptr);
    ~AppDropdownField() override;

    void setItems(QList<DropdownItem> items);
    [[nodiscard]] const QList<DropdownItem> &items() const { return _items; }
    void setValue(const QVariant &value);
    [[nodiscard]] QVariant value() const { return _value; }
    /// Without a callback the field is disabled.
    void setOnChanged(OnChanged onChanged);
    void setValidator(Validator validator) { _validator = std::move(validator); }
    /// Runs the validator on the value shown, shows its text as the error and answers whether
    /// there was none.
    bool validate();

    /// The first entry whose value equals the field's value.
    [[nodiscard]] std::optional<DropdownItem> selectedItem() const;
    [[nodiscard]] QString displayText() const;

    void showPopup();
    void removeOverlay();
    [[nodiscard]] DropdownOverlay *overlay() const;

protected:
    [[nodiscard]] bool hasValue() const override;
    void showHint(const QString &hint) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSelection();
    void updateDisplay();
    /// The font the shown entry's text is written in.
    [[nodiscard]] QFont displayFont() const;

    AppLocalizations _l10n;
    QWidget *_display;
    QLabel *_icon;
    QPointer<QWidget> _leading;
    QLabel *_text;
    QList<DropdownItem> _items;
    QVariant _value;
    OnChanged _onChanged;
    Validator _validator;
    QString _hint;
    QPointer<DropdownOverlay> _overlay;
};
