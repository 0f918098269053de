#pragma once

#include "data/models/quotes/discount_preset.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's discount presets in a table, with adding, editing, switching on and off and
/// deleting them.
class DiscountPresetsScreen : public QWidget {
    Q_OBJECT
public:
    explicit DiscountPresetsScreen(state::Scope &scope, QWidget *parent = nullptr);

    void showPresetDialog(const std::optional<DiscountPreset> &preset);

private:
    void render();
    QWidget *buildTable(const QList<DiscountPreset> &presets);
    void toggleActive(const DiscountPreset &preset);
    void confirmDelete(const DiscountPreset &preset);

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_add;
    state::Subscription _presets;
};
