#pragma once

#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_sync_settings_values.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppDropdownField;
class HolderArea;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
} // namespace ui

/// The company's automatic QuickBooks sync: whether and how often it runs, what a new
/// connection imports, whether orders are exported, how failed exports are retried. The form
/// fills once the connection is known and keeps the user's edits over later reloads; Save sends
/// what changed and is pressable only while something has.
class QuickBooksSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The values the form holds now; none before the connection was known.
    [[nodiscard]] std::optional<QuickBooksSyncSettingsValues> formValues() const;

private:
    void render();
    QWidget *buildForm();
    QWidget *switchRow(const QString &name, const QString &title, const QString &subtitle,
        bool QuickBooksSyncSettingsValues::*value);
    QWidget *choiceRow(AppDropdownField *field, const QString &title, const QString &subtitle);
    void edit(const std::function<void(QuickBooksSyncSettingsValues &)> &change);
    void showEdited();
    void save();

    state::Scope &_scope;
    HolderArea *_body;
    SaveButtonBar *_saveBar;
    QWidget *_form = nullptr;
    QWidget *_intervalRow = nullptr;
    QWidget *_retryRow = nullptr;
    AppDropdownField *_interval = nullptr;
    AppDropdownField *_retries = nullptr;
    // What the form was filled with or last saved, and what it holds now.
    std::optional<QuickBooksSyncSettingsValues> _shown;
    QuickBooksSyncSettingsValues _edited;
    bool _saving = false;
    state::Subscription _connection;
};
