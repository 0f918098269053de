#pragma once

#include "data/models/geocoding_results.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QVBoxLayout;

/// The floating card of address suggestions under an address field: one row per suggestion
/// (a pin, the main text, the secondary text), as wide as the field and 4 px below it, at most
/// 35% of the window tall. It takes no focus, so the field keeps its caret while a row is clicked.
class AddressSuggestionsLayer : public QFrame {
    Q_OBJECT
public:
    AddressSuggestionsLayer(QWidget *field, const QList<AddressSuggestion> &suggestions,
        std::function<void(const AddressSuggestion &)> onPicked);

    /// Follows the field: placed under it, or hidden while the field is not on screen.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> _field;
    QVBoxLayout *_rows;
};
