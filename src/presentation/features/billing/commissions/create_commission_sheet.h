#pragma once

#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/manual_commission_draft.h"

#include "state/subscription.h"

#include "ui/bottom_sheet.h"

#include <QString>

#include <optional>
#include <vector>

class AppDropdownField;
class ProjectSelectorField;
class QLabel;
class QStackedWidget;
namespace ui {
class Button;
class SegmentedButton;
class TextArea;
class TextField;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Records a commission by hand for a team member or a client, optionally tied to a quote of
/// a project, with its amount previewed as it is typed. Checks its fields only on Create; a
/// refused create keeps everything entered.
class CreateCommissionSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    /// `companyId` none: no recipient can be chosen.
    CreateCommissionSheet(state::Scope &scope, CommissionFormats formats,
        std::optional<QString> companyId, QWidget *parent);

    [[nodiscard]] const ManualCommissionDraft &draft() const { return _draft; }
    /// Runs the checks and, when they pass, the create.
    void submit();

signals:
    /// The backend made the commission; the sheet closes.
    void created();

private:
    QWidget *buildForm();
    void addAmountFields(QWidget *form, class QVBoxLayout *layout);
    void watchRecipients();
    void showRecipients();
    /// The retry of a recipient list that failed to load.
    void retryRecipients();
    void watchQuotes();
    void showQuotes();
    /// The retry of the project's quotes that failed to load.
    void retryQuotes();
    void setRateType(const QString &rateType);
    void updatePreview();
    [[nodiscard]] bool validate();
    void setSubmitting(bool submitting);

    state::Scope &_scope;
    CommissionFormats _formats;
    std::optional<QString> _companyId;
    ManualCommissionDraft _draft;
    ui::SegmentedButton *_recipientType = nullptr;
    QStackedWidget *_recipientArea = nullptr;
    AppDropdownField *_recipient = nullptr;
    ProjectSelectorField *_project = nullptr;
    QStackedWidget *_quoteArea = nullptr;
    AppDropdownField *_quote = nullptr;
    AppDropdownField *_commissionType = nullptr;
    AppDropdownField *_rateType = nullptr;
    ui::TextField *_base = nullptr;
    ui::TextField *_percentage = nullptr;
    ui::TextField *_fixed = nullptr;
    QLabel *_preview = nullptr;
    ui::TextArea *_notes = nullptr;
    ui::Button *_submit = nullptr;
    bool _submitting = false;
    state::Subscription _recipients;
    state::Subscription _quotes;
};
