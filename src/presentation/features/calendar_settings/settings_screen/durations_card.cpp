/*
 * Shows one row per default duration and a field for the daily install capacity, and writes each
 * change into the shared draft without storing anything. A row's button opens the modal hours and
 * minutes dialog of `askDuration`, and its result goes into the draft and then into the row's
 * texts. The capacity field has no dialog: each change of its text is an edit. The rows are made
 * once, from the durations the draft holds at construction.
 */
#include "presentation/features/calendar_settings/settings_screen/durations_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCapacityWidth = 240;
constexpr int kLargestHours = 999;

ui::TextField *digitsField(const QString &name, const QString &suffix, int top, QWidget *parent)
{
    auto *field = new ui::TextField(QString(), parent);
    field->setObjectName(name);
    field->setSuffixText(suffix);
    // The validator stops letters and numbers above `top` while typing, but an empty field is
    // still possible, so the readers of these fields must cope with an empty text.
    field->lineEdit()->setValidator(new QIntValidator(0, top, field));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    return field;
}

} // namespace

DurationsCard::DurationsCard(
    const AppLocalizations &l10n, CalendarSettingsDraft &draft, QWidget *parent)
    : QWidget(parent)
    , _draft(draft)
{
    setObjectName(u"durationsCard"_s);
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    auto *helper = calendarcards::explanation(texts::defaultDurationsHelper(l10n));
    column->addWidget(helper);
    for (const auto &[key, minutes] : draft.settings().defaultDurations.entries()) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        const QString label = calendarsettings::durationLabel(l10n, key);
        auto *tile = new ui::ListTile(label, calendarsettings::formatDuration(minutes), row);
        // The tile ignores the mouse, which leaves the button as the row's one control.
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *change = new ui::Button(
            calendarsettings::formatDuration(minutes), ui::Button::Variant::Outlined, row);
        change->setObjectName(u"duration_"_s + key);
        line->addWidget(tile, 1);
        line->addWidget(change);
        // The key is copied into the handler, as the loop's binding is gone by the time of a
        // click.
        connect(change, &QAbstractButton::clicked, this, [this, key = key, tile, change] {
            // The duration is looked up at each click, not remembered from construction, so a
            // second change starts from the value the first one left in the draft. A key no longer
            // present starts the dialog at 0.
            const qint64 *stored = _draft.settings().defaultDurations.value(key);
            const std::optional<qint64> picked = askDuration(key, stored ? *stored : 0);
            if (!picked)
                return;
            _draft.edit([&](CalendarSettings &c) { c.defaultDurations.insert(key, *picked); });
            // The card does not listen to the draft's `changed()`, so the row has to bring both of
            // its texts up to date itself.
            tile->setSubtitle(calendarsettings::formatDuration(*picked));
            change->setText(calendarsettings::formatDuration(*picked));
        });
        column->addWidget(row);
    }
    column->addWidget(new ui::Divider);

    auto *title = new QLabel(texts::dailyInstallCapacity(l10n));
    title->setTextFormat(Qt::PlainText);
    title->setFont(theme.font(theme.text.bodyMedium.withWeight(700)));
    auto *explanation = calendarcards::explanation(texts::dailyInstallCapacityDescription(l10n));
    // `QIntValidator` works on `int`, so the largest `int` is the highest limit it can be given.
    auto *capacity = digitsField(u"installCapacity"_s, texts::dailyInstallCapacityUnit(l10n),
        std::numeric_limits<int>::max(), body);
    capacity->setLabel(texts::installation(l10n));
    capacity->setMaximumWidth(kCapacityWidth);
    const std::optional<qint64> &stored = draft.settings().dailyInstallCapacity;
    // The stored value is set before the signal is connected. The other way round, merely showing
    // it would run `edit` and mark the draft as changed before the user had touched anything.
    capacity->setText(stored ? QString::number(*stored) : QString());
    // Typing "12" puts 1 and then 12 into the draft; emptying the field or typing "0" clears the
    // capacity. Each of these counts as an unsaved change.
    connect(capacity, &ui::TextField::textChanged, this, [this](const QString &text) {
        _draft.edit([boxes = calendarsettings::installCapacityFrom(text)](
                        CalendarSettings &c) { c.dailyInstallCapacity = boxes; });
    });
    column->addWidget(title);
    column->addWidget(explanation);
    column->addWidget(capacity);

    auto *card = new SectionCard(
        { .child = body, .title = texts::defaultActivityDurations(l10n), .icon = u"timer"_s });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

std::optional<qint64> DurationsCard::askDuration(const QString &key, qint64 minutes)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Dialog dialog(calendarsettings::durationLabel(l10n, key), this);
    dialog.setObjectName(u"durationDialog"_s);
    // The two parts start from the given minutes, 135 as 2 and 15, and are what the result is made
    // of; the fields' texts are not read again after the dialog closes.
    qint64 hours = minutes / 60;
    qint64 rest = minutes % 60;
    auto *fields = new QWidget;
    auto *line = new QHBoxLayout(fields);
    line->setContentsMargins(0, 0, 0, 0);
    auto *hoursField
        = digitsField(u"durationHours"_s, texts::durationHoursSuffix(l10n), kLargestHours, fields);
    auto *minutesField
        = digitsField(u"durationMinutes"_s, texts::durationMinutesSuffix(l10n), 99, fields);
    hoursField->setText(QString::number(hours));
    minutesField->setText(QString::number(rest));
    // A text that is no usable number leaves the last one that was.
    connect(hoursField, &ui::TextField::textChanged, &dialog, [&hours](const QString &text) {
        bool read = false;
        const qint64 value = text.toLongLong(&read);
        if (read && value >= 0)
            hours = value;
    });
    connect(minutesField, &ui::TextField::textChanged, &dialog, [&rest](const QString &text) {
        bool read = false;
        const qint64 value = text.toLongLong(&read);
        if (read && value >= 0 && value <= 59)
            rest = value;
    });
    line->addWidget(hoursField);
    line->addWidget(minutesField);
    dialog.contentLayout()->addWidget(fields);
    dialog.addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"durationCancel"_s);
    dialog.addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"durationSave"_s);
    // The dialog runs modally here, so edits in the fields reach `hours` and `rest` before this
    // line goes on.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const qint64 total = hours * 60 + rest;
    // Zero hours and zero minutes end like a cancel: the caller gets none and leaves the draft as
    // it is. Otherwise 2 hours and 15 minutes give 2 * 60 + 15 = 135.
    if (total <= 0)
        return std::nullopt;
    return total;
}
