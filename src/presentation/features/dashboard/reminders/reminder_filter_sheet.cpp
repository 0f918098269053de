/*
 * Lets the user pick one status and one type as chips and hands both out on Apply. The two member
 * strings hold the choice, and the chips are merely its display: every click first changes a
 * string and then calls showChoices() to bring all chips in line. An empty string stands for no
 * filter. The sheet does not close itself; whoever receives applied decides what follows.
 */
#include "presentation/features/dashboard/reminders/reminder_filter_sheet.h"

#include "data/labels/job_labels.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/features/dashboard/reminders/reminder_display.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReminderFilterSheet::ReminderFilterSheet(
    const QString &status, const QString &type, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _status(status)
    , _type(type)
{
    setObjectName(u"reminderFilterSheet"_s);
    auto *column = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(texts::filters(l10n), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto *clear = new ui::Button(texts::clear(l10n), ui::Button::Variant::Text, this);
    clear->setObjectName(u"reminderFiltersClear"_s);
    // Clearing resets the choice inside the sheet and emits nothing, so the filters in force stay
    // until Apply is clicked.
    connect(clear, &ui::Button::clicked, this, [this] {
        _status.clear();
        _type.clear();
        showChoices();
    });
    header->addWidget(clear);
    column->addLayout(header);

    QList<std::pair<QString, QString>> statuses;
    for (const auto &entry : kReminderStatusNames)
        statuses.append(
            { reminderStatusWire(entry.value), reminderStatusLabel(entry.value, l10n) });
    column->addWidget(new QLabel(texts::status(l10n), this));
    // The click handlers keep the address of the member string. This holds because the chips are
    // descendants of the sheet that owns the string.
    column->addWidget(buildChoices(statuses, &_status, &_statusChips, u"reminderStatusChoice"_s));
    QList<std::pair<QString, QString>> types;
    for (const auto &entry : kReminderTypeNames)
        types.append({ reminderTypeWire(entry.value), reminderTypeLabel(entry.value, l10n) });
    column->addWidget(new QLabel(texts::typeLabel(l10n), this));
    column->addWidget(buildChoices(types, &_type, &_typeChips, u"reminderTypeChoice"_s));

    auto *apply = new ui::Button(texts::applyFilters(l10n), ui::Button::Variant::Filled, this);
    apply->setObjectName(u"reminderFiltersApply"_s);
    connect(apply, &ui::Button::clicked, this, [this] { emit applied(_status, _type); });
    column->addWidget(apply);
    // Marks the choice passed to the constructor, which requires both chip lists to be filled
    // already.
    showChoices();
}

// Builds one group of chips, with "All" in front, that writes to the string behind chosen and adds
// its chips to the given list. Both groups share this code and differ in the pointers they pass.
QWidget *ReminderFilterSheet::buildChoices(const QList<std::pair<QString, QString>> &values,
    QString *chosen, QList<ui::Chip *> *chips, const QString &name)
{
    auto *box = new QWidget(this);
    auto *flow = new ui::FlowLayout(box, 8);
    QList<std::pair<QString, QString>> all { { QString(), texts::all(_l10n) } };
    all.append(values);
    for (const auto &[choice, label] : all) {
        const QString &value = choice; // clang before 16 cannot capture a structured binding
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice, box);
        chip->setObjectName(name);
        chip->setCheckable(true);
        // showChoices() reads this property back to find out which value a chip stands for.
        chip->setProperty("choice", value);
        // A chosen chip clicked again, or "All", chooses nothing.
        connect(chip, &ui::Chip::clicked, this, [this, chosen, value] {
            *chosen = *chosen == value ? QString() : value;
            // A checkable chip may have toggled itself on the click, so the checked states are set
            // again from the strings. With "sent" chosen, clicking "sent" leaves an empty string,
            // and "All" becomes the checked chip.
            showChoices();
        });
        chips->append(chip);
        flow->addWidget(chip);
    }
    return box;
}

// Checks the chip whose value equals the choice. An empty choice matches "All"; a value without a
// chip leaves its whole group unchecked.
void ReminderFilterSheet::showChoices()
{
    for (ui::Chip *chip : _statusChips)
        chip->setChecked(chip->property("choice").toString() == _status);
    for (ui::Chip *chip : _typeChips)
        chip->setChecked(chip->property("choice").toString() == _type);
}
