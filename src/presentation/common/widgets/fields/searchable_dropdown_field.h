#pragma once

#include "l10n/app_localizations.h"

#include "state/async_value.h"
#include "ui/field_frame.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

class ElidedLabel;
class SearchableBottomSheet;

/// The field for a choice out of a large set on the backend: it shows the owner's current
/// choice, and a tap opens a sheet whose debounced search is handed to the owner's loader.
class SearchableDropdownField : public ui::FieldFrame {
    Q_OBJECT
public:
    using Items = QVariantList;
    struct Options {
        QString label;
        QString hint;
        QString helperText;
        QString prefixIcon;
        /// The text of the current choice; present and not empty means the field has a value.
        std::optional<QString> displayText;
        std::function<bool(const QVariant &)> isSelected;
        std::function<QWidget *(const QVariant &)> itemBuilder;
        /// Called on every rebuild of the sheet with the applied query ("" for none).
        std::function<state::AsyncValue<Items>(const QString &)> asyncItems;
        /// The picked item, or an invalid value when the choice is cleared.
        std::function<void(const QVariant &)> onChanged;
        std::function<QString()> validator;
        bool enabled = true;
        bool allowClear = false;
        QString sheetTitle;
        QString searchHint;
        QString emptyText;
        QString loadErrorText;
        QString clearLabel;
        std::function<QString(const QVariant &)> groupBy;
        bool sortGroups = false;
        std::function<void()> onCreateNew;
        std::function<void(const QString &)> onCreateWithQuery;
        QString createLabel;
        QString createIcon = QStringLiteral("add");
    };

    SearchableDropdownField(
        const AppLocalizations &l10n, Options options, QWidget *parent = nullptr);
    ~SearchableDropdownField() override;

    /// The owner's new choice.
    void setDisplayText(const std::optional<QString> &displayText);
    /// Opens the sheet, whether or not the field is enabled.
    void openSheet();
    /// The owner's loader has new data: the open sheet builds its body again.
    void refreshSheet();
    /// Runs the validator and shows its text as the error; true when there is none.
    bool validate();
    [[nodiscard]] bool hasValue() const override;
    [[nodiscard]] SearchableBottomSheet *sheet() const;

signals:
    /// The picker sheet has closed, with or without a choice.
    void sheetClosed();

protected:
    void showHint(const QString &hint) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showValue();
    [[nodiscard]] bool clearShown() const;

    AppLocalizations _l10n;
    Options _options;
    ElidedLabel *_text;
    QPointer<SearchableBottomSheet> _sheet;
    bool _clearPressed = false;
    // The hint shows only while the label floats above the box.
    QString _shownHint;
};
