#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;
struct OptionalItemDraft;

/// The quote's optional add-ons: priced items outside the total that the customer may pick
/// when accepting. Edits go straight into the editor's add-ons; adding and removing are the
/// editor's, which then shows the card again.
class QuoteOptionalItemsCard : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<QList<OptionalItemDraft> &()> items;
        std::function<void()> onAdd;
        std::function<void(int index)> onRemove;
        std::function<void()> onChanged;
        QString currencySymbol;
    };

    explicit QuoteOptionalItemsCard(Args args, QWidget *parent = nullptr);

    /// Shows the add-ons the editor holds now.
    void refresh();

private:
    QWidget *row(int index);

    Args _args;
    QVBoxLayout *_rows;
};
