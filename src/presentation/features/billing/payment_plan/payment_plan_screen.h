#pragma once

#include "data/models/billing/payment_plan.h"
#include "presentation/features/billing/payment_plan/payment_plan_schedule.h"

#include "state/subscription.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class AppDropdownField;
class HolderArea;
class PickerOpeningField;
class QLabel;
class QVBoxLayout;
struct Invoice;
namespace ui {
class Button;
class TextField;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Sets a payment plan up for one invoice: its balance in 2 to 24 instalments at a frequency
/// from a first date, previewed to the cent; a custom plan takes the dates the user gives each
/// instalment. Create makes the plan and goes back with true; a refusal keeps the form.
class PaymentPlanScreen : public QWidget {
    Q_OBJECT
public:
    PaymentPlanScreen(state::Scope &scope, QString invoiceId, QWidget *parent = nullptr);

    [[nodiscard]] const QList<PlannedInstallment> &preview() const { return _preview; }
    /// Checks the form and, when it passes, creates the plan.
    void create();
    /// A custom plan's instalment takes `date`.
    void setDueDate(int number, QDate date);

private:
    void render();
    QWidget *buildForm(const Invoice &invoice);
    QWidget *invoiceCard(const Invoice &invoice);
    void addPlanFields(QVBoxLayout *layout, const QString &typed);
    void pickFirstDate();
    void editDueDate(const PlannedInstallment &installment);
    void updatePreview();
    void showSchedule();
    void showSummary();
    void setBusy(bool busy);
    [[nodiscard]] std::optional<double> balance() const;
    [[nodiscard]] QString moneyText(double amount) const;
    [[nodiscard]] QString dateText(QDate date) const;
    QCoro::Task<void> createPlan(int count);

    state::Scope &_scope;
    QString _invoiceId;
    HolderArea *_body;
    ui::Button *_create;
    QWidget *_busyMark;
    ui::TextField *_count = nullptr;
    AppDropdownField *_frequencyField = nullptr;
    PickerOpeningField *_firstDateField = nullptr;
    QVBoxLayout *_scheduleLayout = nullptr;
    QLabel *_summaryAmount = nullptr;
    QLabel *_summaryCount = nullptr;
    QLabel *_summaryFrequency = nullptr;
    QLabel *_summaryFinal = nullptr;
    PaymentPlanFrequency _frequency = PaymentPlanFrequency::Monthly;
    QDate _firstDate;
    QHash<int, QDate> _editedDates;
    QList<PlannedInstallment> _preview;
    // A plan made whose custom dates are still to be saved: another Create saves only those.
    std::optional<PaymentPlan> _created;
    bool _busy = false;
    std::vector<state::Subscription> _watches;
};
