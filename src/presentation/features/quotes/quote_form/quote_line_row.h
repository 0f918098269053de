#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AppFormField;
class AppLocalizations;
class GlassAlert;
class QLabel;
struct QuoteEditorLine;
namespace ui {
class Dropdown;
class Switch;
class TextField;
} // namespace ui

/// One line of the quote editor on a card in its type's colour: the type, the area, what is
/// sold, how many at what price and what they come to, and the line's tax. Edits go straight
/// into the editor's line; `onChanged` tells the editor to recount.
class QuoteLineRow : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<QuoteEditorLine &()> line;
        QString currency;
        bool metric = false;
        bool removable = true;
        /// The company taxes line by line: the line shows its tax category and taxed switch.
        bool taxesEnabled = false;
        /// False while money figures are hidden: no unit price, "***" for the amounts.
        bool showMoney = true;
        /// An amount in the quote's money format.
        std::function<QString(double)> money;
        std::function<void()> onChanged;
        std::function<void()> onRemove;
        std::function<void(int category)> onTaxCategoryChanged;
        /// The quote's areas, offered to the line.
        QStringList areas;
        /// The area chosen for the line; none takes it out of its area.
        std::function<void(const std::optional<QString> &area)> onAreaChosen;
    };

    /// Below this width of its content the card stacks its amounts, without help texts.
    static constexpr int kWideFrom = 420;

    QuoteLineRow(const AppLocalizations &l10n, int index, Args args, QWidget *parent = nullptr);

    /// Shows the line's total, category, taxed flag and tax again after the editor changed
    /// them.
    void refreshTax();
    /// The description must not be blank.
    bool validate();
    [[nodiscard]] bool isNarrow() const { return _narrow; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(const AppLocalizations &l10n, const QString &suffix);
    QWidget *buildHeader(const AppLocalizations &l10n, QWidget *remove);
    QWidget *buildAreaRow(const AppLocalizations &l10n, const QString &suffix, QWidget *remove);
    void buildAmounts(const AppLocalizations &l10n, const QString &suffix);
    ui::Dropdown *buildUnitChoice(const AppLocalizations &l10n, const QString &suffix);
    QWidget *buildTotalBox(const AppLocalizations &l10n, const QString &suffix);
    QWidget *buildTaxBlock(const AppLocalizations &l10n, const QString &suffix);
    QWidget *buildTaxBadge(const QString &suffix);
    void arrange(bool narrow);
    void pickArea();

    Args _args;
    bool _narrow = false;
    QColor _border;
    AppFormField *_name = nullptr;
    QWidget *_amounts = nullptr;
    ui::TextField *_qty = nullptr;
    ui::Dropdown *_unit = nullptr;
    ui::TextField *_price = nullptr;
    QWidget *_totalBox = nullptr;
    QLabel *_totalLabel = nullptr;
    QLabel *_total = nullptr;
    QString _qtyHelper;
    QString _priceHelper;
    QWidget *_taxBlock = nullptr;
    QWidget *_taxed = nullptr;
    ui::Dropdown *_category = nullptr;
    ui::Switch *_taxable = nullptr;
    GlassAlert *_taxBadge = nullptr;
    QLabel *_taxRate = nullptr;
    QLabel *_tax = nullptr;
};
