#pragma once

#include "ui/card.h"

#include <functional>

class AppLocalizations;
class QLabel;
struct QuoteEditorState;
namespace ui {
class Dropdown;
class TextField;
} // namespace ui

/// The general discount of the quote editor: its type, its value as a percentage or an amount,
/// and the amount it takes off in a green box while there is one. `onChanged` runs after every
/// change of type or value, so that the editor redraws its totals.
class QuoteDiscountCard : public ui::Card {
    Q_OBJECT
public:
    QuoteDiscountCard(const AppLocalizations &l10n, std::function<QuoteEditorState &()> state,
        std::function<void()> onChanged, QWidget *parent = nullptr);

    /// Shows the discount's amount, already written as money; the box shows only while
    /// `shown`.
    void showDiscount(const QString &amount, bool shown);
    /// Shows the type and value the state holds now, as defaults that arrived later set them;
    /// `onChanged` does not run.
    void showState();

private:
    ui::Dropdown *buildTypeField(const AppLocalizations &l10n);
    ui::TextField *buildValueField(const AppLocalizations &l10n);
    QWidget *buildDiscountBox(const AppLocalizations &l10n);
    void refreshValueField();

    std::function<QuoteEditorState &()> _state;
    std::function<void()> _onChanged;
    ui::Dropdown *_type = nullptr;
    ui::TextField *_value = nullptr;
    QWidget *_box = nullptr;
    QLabel *_boxAmount = nullptr;
};
