#pragma once

#include "data/models/billing/invoice_settings.h"

#include "state/subscription.h"

#include <QWidget>

class AppDropdownField;
class HolderArea;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The company's invoice defaults: notes, terms and payment information for new invoices, the
/// due period, and how invoices are made and taxed. The form keeps what was typed until Save,
/// which sends what changed.
class InvoiceSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The record the form holds now.
    [[nodiscard]] InvoiceSettings formValues() const;
    void save();

private:
    void render();
    QWidget *buildForm(const InvoiceSettings &settings);
    void showDisplayMode();
    void setSaving(bool saving);

    state::Scope &_scope;
    HolderArea *_body;
    SaveButtonBar *_saveBar;
    QWidget *_form = nullptr;
    ui::TextArea *_notes = nullptr;
    ui::TextArea *_terms = nullptr;
    ui::TextArea *_paymentInfo = nullptr;
    ui::TextField *_dueDays = nullptr;
    ui::Switch *_autoAttach = nullptr;
    ui::Switch *_defer = nullptr;
    ui::Switch *_taxAll = nullptr;
    ui::Switch *_taxMaterials = nullptr;
    ui::Switch *_editPaid = nullptr;
    AppDropdownField *_strategy = nullptr;
    AppDropdownField *_displayMode = nullptr;
    bool _saving = false;
    state::Subscription _settings;
};
