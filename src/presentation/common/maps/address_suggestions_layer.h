#pragma once

#include "data/models/geocoding/geocoding_results.h"

#include "presentation/common/widgets/fields/field_popup_layer.h"

#include <functional>

class QVBoxLayout;

/// The floating card of address suggestions under an address field: one row per suggestion
/// (a pin, the main text, the secondary text), as wide as the field and 4 px below it, at most
/// 35% of the window tall. It takes no focus, so the field keeps its caret while a row is clicked.
class AddressSuggestionsLayer : public FieldPopupLayer {
    Q_OBJECT
public:
    AddressSuggestionsLayer(QWidget *field, const QList<AddressSuggestion> &suggestions,
        std::function<void(const AddressSuggestion &)> onPicked);

protected:
    [[nodiscard]] QSize wantedSize(const QWidget &field) const override;
    [[nodiscard]] QColor surfaceColor() const override;

private:
    QVBoxLayout *_rows;
};
