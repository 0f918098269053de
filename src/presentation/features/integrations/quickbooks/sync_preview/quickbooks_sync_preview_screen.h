#pragma once

#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"

#include "state/subscription.h"

#include <QWidget>

#include <nlohmann/json.hpp>

#include <optional>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class IconButton;
} // namespace ui

/// What a manual sync with QuickBooks would do, before it does it: one card per operation the
/// backend can tell about, switched on or off, the orders to export, one Execute for all that
/// is chosen, and then what each operation did. The choices outlive a new preview.
class QuickBooksSyncPreviewScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksSyncPreviewScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const SyncPreviewChoices &choices() const { return _choices; }

private:
    void reload();
    void render();
    QWidget *buildPreview(const nlohmann::ordered_json &preview);
    QWidget *scrolled(QWidget *content);
    void showBar(QWidget *shown);
    void execute();

    state::Scope &_scope;
    HolderArea *_body;
    ui::IconButton *_reload;
    ui::Button *_execute;
    ui::Button *_newPreview;
    SyncPreviewChoices _choices;
    bool _executing = false;
    std::optional<nlohmann::ordered_json> _results;
    state::Subscription _preview;
    state::Subscription _company;
    state::Subscription _visibility;
};
