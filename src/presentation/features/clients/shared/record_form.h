#pragma once

#include "presentation/common/widgets/fields/dropdown_item.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AddressAutocompleteField;
class AppFormField;
class AppLocalizations;
class FormSaveFlow;
class PairRow;
class QLabel;
class QVBoxLayout;
class SaveButtonBar;
struct AddressDetails;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
class TextField;
} // namespace ui

// What the client form and the account form are both made of.
namespace recordform {

/// A text field named `name`, with its helper text and prefix icon when given.
ui::TextField *textField(const QString &name, const QString &label, const QString &helper = {},
    const QString &icon = {});
/// A switch with its title and, when given, a muted line under it; the switch at the row's end.
QWidget *switchRow(ui::Switch *toggle, const QString &title, const QString &subtitle = {});
/// The e-mail field named `name`: empty, or an address with an @.
AppFormField *emailField(const QString &name, const QString &helper, const AppLocalizations &l10n);
/// The default discount field named `name`: empty, or a percentage from 0 to `maximum`; the
/// input takes two decimals up to `typedUpTo`.
AppFormField *discountField(const QString &name, const QString &helper, double maximum,
    double typedUpTo, const AppLocalizations &l10n);
/// A muted line of help, wrapped.
QLabel *mutedHint(const QString &text);
/// Keeps only the leading part of the input that fits `pattern`.
void keepLeading(ui::TextField *field, const QString &pattern);

/// Inclusive and deductive, valued by their wire names.
QList<DropdownItem> commissionTypeItems(const AppLocalizations &l10n);
/// Percentage, fixed amount and both, valued by their wire names.
QList<DropdownItem> commissionRateItems(const AppLocalizations &l10n);
/// Whether the rate type (its wire name) asks for a percentage, or for a fixed amount.
bool ratesByPercentage(const QString &rateType);
bool ratesByFixedAmount(const QString &rateType);

/// The address card's fields, named after `prefix` ("client" gives clientStreet, clientCity...):
/// the street with its suggestions, the second line, city and state, postal code and country.
struct AddressFields {
    AddressAutocompleteField *street = nullptr;
    ui::TextField *line2 = nullptr;
    ui::TextField *city = nullptr;
    ui::TextField *state = nullptr;
    ui::TextField *zip = nullptr;
    ui::TextField *country = nullptr;

    /// The street, the second line, then city and state and postal code and country in pairs.
    [[nodiscard]] QList<QWidget *> rows() const;
    /// Puts each value a picked address gives in its field; `postalCode` as the form takes it.
    void fill(const AddressDetails &picked, const std::optional<QString> &postalCode) const;
};

AddressFields addressFields(state::Scope &scope, const AppLocalizations &l10n,
    const QString &prefix, const QString &line2Helper,
    std::function<void(const AddressDetails &)> onPicked);

} // namespace recordform

/// The page the client and account forms stand on: a title, the cards in one column on a narrow
/// page and in two on a wide one, the rows of fields side by side once there is room, and the
/// save bar whose flow checks the fields, holds the bar while the save runs and leaves with its
/// result. A refused save gives the bar back and keeps what was typed.
class RecordFormPage : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] bool isSaving() const;

protected:
    /// The cards in the order of the one column, and on a wide page those of each column.
    struct Cards {
        QList<QWidget *> narrow;
        QList<QWidget *> left;
        QList<QWidget *> right;
    };
    /// What the page is made of once its cards are built. `title` and `top` may be none; `top`
    /// stands over the columns, with their side margins.
    struct Frame {
        QString name;
        QWidget *title = nullptr;
        QWidget *top = nullptr;
        Cards cards;
        QList<PairRow *> rows;
        QString saveLabel;
        std::function<bool()> validate;
    };

    /// Pages of one column narrower than this show the fields of a row one above the other.
    static constexpr int kRowsFrom = 900;
    /// Pages this wide show the cards in two columns.
    static constexpr int kColumnsFrom = 1024;
    /// Pages of two columns narrower than this show the fields of a row one above the other:
    /// in a narrower column a phone row (two country codes and two numbers) is cut short.
    static constexpr int kRowsInColumnsFrom = 1320;

    explicit RecordFormPage(QWidget *parent);
    /// Lays the page out; `name` names its parts (clientForm gives clientFormScroll...).
    void setUpPage(Frame frame);
    [[nodiscard]] FormSaveFlow &saveFlow() const { return *_flow; }
    /// Runs the save, once the flow has begun it.
    virtual void save() = 0;
    /// Arranges the page for its width; a form with rows of its own arranges them after this.
    virtual void arrange(int width);
    void resizeEvent(QResizeEvent *event) override;

private:
    void submit();

    Cards _cards;
    QList<PairRow *> _rows;
    QWidget *_top = nullptr;
    QVBoxLayout *_left = nullptr;
    QVBoxLayout *_right = nullptr;
    QWidget *_rightHolder = nullptr;
    QWidget *_columns = nullptr;
    FormSaveFlow *_flow = nullptr;
    std::optional<bool> _wide;
};
