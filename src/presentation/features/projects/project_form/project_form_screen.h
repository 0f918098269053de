/*
 * Declares the page's widget, which keeps the answers in one ProjectFormState beside the arguments
 * it was opened with and raw pointers to the widgets that show them. The build methods hand back
 * cards, the render and sync methods return nothing, and the steps that may have to wait are QCoro
 * coroutines. The rules that change or judge the state are free functions in
 * project_form_values.cpp, so this class is the link between them and the widgets.
 */
#pragma once

#include "presentation/features/projects/project_form/project_form_values.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

// Only pointers and references to these types appear below, so the declarations are enough here.
// Code that calls into them needs their own headers.
class AccountInfoCard;
class AddressAutocompleteField;
class AppDropdownField;
class BillToSelectorField;
class ProjectFormCommissionCard;
class ClientSelectorField;
class FormSaveFlow;
class LocalFilesCard;
class PairRow;
class PhoneInputField;
class ProjectTypesField;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SaveButtonBar;
struct AddressDetails;

namespace state {
// Scope is an alias, so declaring it as a class would clash with the real definition. Container is
// declared and the same alias repeated instead.
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Checkbox;
class IconButton;
class TextArea;
class TextField;
} // namespace ui

/// The page on which a project is created, or edited when it is given one: its client or
/// account, types, job site and site contacts, description and people, priority and deadline,
/// details and drawing areas, and files gathered to upload once it is saved.
class ProjectFormScreen : public QWidget {
    Q_OBJECT
public:
    ProjectFormScreen(state::Scope &scope, ProjectFormArgs args, QWidget *parent = nullptr);
    ~ProjectFormScreen() override;

    // Looks at the arguments alone, so a project held in _created does not by itself turn a new
    // form into an edit form.
    [[nodiscard]] bool isEditing() const { return _args.project.has_value(); }
    [[nodiscard]] bool isSaving() const;
    // A reference to the live member: it follows later changes and ends with the screen, so copy
    // it to keep a snapshot.
    [[nodiscard]] const ProjectFormState &formState() const { return _state; }
    [[nodiscard]] const std::optional<Project> &createdProject() const { return _created; }
    // Null until the card exists, so callers have to check it.
    [[nodiscard]] LocalFilesCard *filesCard() const { return _files; }
    /// Starts a save, as the save bar and Ctrl+S do.
    void submit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Cards.
    QWidget *buildClientCard();
    QWidget *buildTypesCard();
    QWidget *buildAreasCard();
    QWidget *buildDescriptionCard();
    QWidget *buildPriorityCard();
    QWidget *buildAddressCard();
    QWidget *buildContactsCard();
    QWidget *buildDetailsCard();
    QWidget *buildTitleBar();
    void renderClientCard();
    void renderAccountInfo();
    void renderAddressCard();
    void renderContacts();
    void rebuildContactRows();
    void renderPeople();
    void renderDeadline();
    void syncAddressInputs();
    void watchSources();

    // Life of the form.
    void redraw();
    void arrange();
    void afterFirstFrame();
    [[nodiscard]] bool validateFields();
    void applyDefaultFacility();
    // Having no client is a case of its own: chooseClient() then falls back to the account the
    // form was opened with.
    void onClientSelected(const std::optional<Client> &client);
    void onAccountSelected(const Account &account);
    void onAddressSelected(const AddressDetails &details);
    // The text is taken by value because a coroutine copies such parameters into its frame. A
    // reference could dangle after the first suspension.
    QCoro::Task<> createNewClient(std::optional<QString> query);
    QCoro::Task<> loadPreSelectedClient();
    QCoro::Task<> loadAccount(QString accountId);
    QCoro::Task<> pickDeadline();
    QCoro::Task<> configureDeadline();
    QCoro::Task<> pickContacts();
    QCoro::Task<> save();
    QCoro::Task<> refreshBoard();
    void showNextSteps();
    QCoro::Task<> afterNextStep(QString step);
    void openProjectPage(bool withLayout);

    // Held by reference, so the scope has to outlive the screen.
    state::Scope &_scope;
    ProjectFormArgs _args;
    ProjectFormState _state;
    std::optional<Project> _created;
    // Empty at the start, so neither layout counts as the current one before a value is set.
    std::optional<bool> _wide;

    // Members are destroyed before the QWidget base deletes the child widgets, and in reverse
    // order of declaration. These subscriptions therefore end while the children, _state and
    // _scope still exist.
    state::Subscription _members;
    state::Subscription _workflow;
    state::Subscription _facilities;
    state::Subscription _taxRates;

    QVBoxLayout *_page = nullptr;
    QScrollArea *_scroll = nullptr;
    QVBoxLayout *_top = nullptr;
    QHBoxLayout *_columns = nullptr;
    QVBoxLayout *_left = nullptr;
    QVBoxLayout *_right = nullptr;
    QWidget *_rightHolder = nullptr;
    SaveButtonBar *_saveBar = nullptr;
    FormSaveFlow *_saveFlow = nullptr;

    QWidget *_clientCard = nullptr;
    QWidget *_typesCard = nullptr;
    QWidget *_areasCard = nullptr;
    QWidget *_descriptionCard = nullptr;
    QWidget *_priorityCard = nullptr;
    QWidget *_addressCard = nullptr;
    QWidget *_contactsCard = nullptr;
    QWidget *_detailsCard = nullptr;
    LocalFilesCard *_files = nullptr;

    ClientSelectorField *_clientSelector = nullptr;
    QString _selectorShows;
    QLabel *_clientHint = nullptr;
    AccountInfoCard *_accountInfo = nullptr;
    BillToSelectorField *_billTo = nullptr;
    ProjectFormCommissionCard *_commission = nullptr;
    ProjectTypesField *_types = nullptr;
    // areaNameChanges() pairs names with areas by position, so the order of these inputs matters
    // as much as their text.
    QList<ui::TextField *> _areaInputs;

    ui::TextField *_title = nullptr;
    QPushButton *_descriptionTab = nullptr;
    QPushButton *_notesTab = nullptr;
    ui::TextArea *_description = nullptr;
    ui::TextArea *_notes = nullptr;
    PairRow *_peoplePair = nullptr;
    AppDropdownField *_assigned = nullptr;
    AppDropdownField *_salesperson = nullptr;
    AppDropdownField *_facility = nullptr;

    AppDropdownField *_priority = nullptr;
    ui::TextField *_deadline = nullptr;

    // Turning on the client's address in the state turns the account's off, and the other way
    // round, so one click can alter what both checkboxes should show.
    ui::Checkbox *_useClientAddress = nullptr;
    QLabel *_clientAddressLine = nullptr;
    ui::Checkbox *_useAccountAddress = nullptr;
    QLabel *_accountAddressLine = nullptr;
    QWidget *_typedAddress = nullptr;
    QBoxLayout *_streetRow = nullptr;
    AddressAutocompleteField *_street = nullptr;
    ui::TextField *_line2 = nullptr;
    ui::TextField *_city = nullptr;
    // The state part of the address; `_state` is the value of the whole form.
    ui::TextField *_stateInput = nullptr;
    ui::TextField *_zip = nullptr;

    ui::Button *_accountContacts = nullptr;
    ui::Button *_addContact = nullptr;
    ui::Checkbox *_useClientContact = nullptr;
    QLabel *_clientContactLine = nullptr;
    QVBoxLayout *_contactRows = nullptr;

    ui::TextField *_code = nullptr;
    ui::TextField *_purchaseOrder = nullptr;
    AppDropdownField *_status = nullptr;
};
