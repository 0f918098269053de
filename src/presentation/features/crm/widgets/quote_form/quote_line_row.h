#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AppFormField;
class AppLocalizations;
struct QuoteEditorLine;
namespace ui {
class Button;
class Checkbox;
class Dropdown;
class IconButton;
class TextField;
} // namespace ui

/// One line of the quote editor: what is sold, how many at what price, its discount and its
/// tax, and its area. Edits go straight into the editor's line; `onChanged` tells the editor to
/// recount.
class QuoteLineRow : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<QuoteEditorLine &()> line;
        QString currency;
        bool metric = false;
        bool removable = true;
        std::function<void()> onChanged;
        std::function<void()> onRemove;
        std::function<void(int category)> onTaxCategoryChanged;
        /// The quote's areas, offered to the line.
        QStringList areas;
        /// The area chosen for the line; none takes it out of its area.
        std::function<void(const std::optional<QString> &area)> onAreaChosen;
    };

    QuoteLineRow(const AppLocalizations &l10n, int index, Args args, QWidget *parent = nullptr);

    /// Shows the line's rate and taxed flag again after the editor changed them.
    void refreshTax();
    /// The description must not be blank.
    bool validate();

private:
    void build(const AppLocalizations &l10n, int index);
    ui::Dropdown *unitChoice(const AppLocalizations &l10n);
    ui::Button *areaButton(const AppLocalizations &l10n, const QString &suffix);
    void pickArea();

    Args _args;
    AppFormField *_name = nullptr;
    ui::TextField *_taxRate = nullptr;
    ui::Checkbox *_taxable = nullptr;
};
