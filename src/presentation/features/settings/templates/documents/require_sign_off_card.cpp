/*
 * Shows the company's sign-off requirement as a switch and saves it when the user flips it. The
 * state comes from the calendar settings provider: its watch calls showSettings, which keeps the
 * settings last shown and sets the switch from them. A flip goes through toggle, which saves a
 * changed copy of those settings and then reads the provider again, whether the save worked or
 * not. The flag _saving and the kept settings together decide whether a flip is acted on.
 */
#include "presentation/features/settings/templates/documents/require_sign_off_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSignOffIconSize = 24;

} // namespace

RequireSignOffCard::RequireSignOffCard(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _switch(new ui::Switch)
{
    setObjectName(u"requireSignOffCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _switch->setObjectName(u"requireSignOffSwitch"_s);
    auto *icon = new QLabel;
    keepAccentIcon(icon, u"assignment_turned_in"_s, kSignOffIconSize, theme.colors.primary);
    auto *title = new QLabel(texts::requireInstallSignOff(l10n));
    title->setFont(theme.font(theme.text.titleSmall));
    auto *hint = new QLabel(texts::requireInstallSignOffHint(l10n));
    hint->setWordWrap(true);
    hint->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(hint);
    auto *lines = new QWidget;
    ui::column(lines, theme.spacing.xxs, { title, hint });
    auto *content = new QWidget;
    QHBoxLayout *row = ui::row(content, theme.spacing.md);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(lines, 1);
    row->addWidget(_switch);
    ui::column(this, 0, { new SectionCard({ .child = content }) });
    connect(_switch, &ui::Switch::toggled, this, [this](bool on) { toggle(on); });

    // Hidden before the watch starts, so the card appears only once showSettings has a value.
    hide();
    // The company's own settings (no facility's).
    state::keepUntilDestroyed(this,
        state::watch(_scope, calendarSettingsProvider(QString()), this,
            [this](
                const state::AsyncValue<CalendarSettings> &settings) { showSettings(settings); }));
}

void RequireSignOffCard::showSettings(const state::AsyncValue<CalendarSettings> &settings)
{
    // An error hides the card even if an older value is still there. Clearing _shown also makes
    // toggle do nothing, so no save can start from settings that are no longer current.
    if (settings.hasError() || !settings.hasValue()) {
        _shown.reset();
        setVisible(false);
        return;
    }
    _shown = settings.value();
    // setChecked would emit toggled, and the card would save the very value it has just read. The
    // blocker lasts until the end of this function.
    const QSignalBlocker quiet(_switch);
    _switch->setChecked(_shown->requireInstallSignOff);
    setVisible(true);
}

void RequireSignOffCard::toggle(bool on)
{
    // One save at a time, and none before the settings are known.
    if (_saving || !_shown)
        return;
    _saving = true;
    _switch->setEnabled(false);
    // The whole settings object is saved, so the change is made on a copy of what was last shown
    // and the other settings go back as they were.
    CalendarSettings changed = *_shown;
    changed.requireInstallSignOff = on;
    // Ends a save in both outcomes. The switch is set from what the provider holds and not from
    // the click, so after a failure it goes back if the provider still has the old value.
    const auto settle = [this] {
        _saving = false;
        _switch->setEnabled(true);
        showSettings(_scope.read(calendarSettingsProvider(QString())));
    };
    // The task holds the scope and its own copy of the settings, nothing of the card; only the two
    // functions that follow it use `this`.
    runAction(this,
        [&scope = _scope, changed]() -> QCoro::Task<void> {
            const auto notifier = scope.notifier(calendarSettingsProvider(QString()));
            co_await notifier->save(changed);
        },
        { .done =
                [this, settle] {
                    SnackBarHelper::showSuccess(
                        window(), texts::settingsSavedSuccess(pageTexts(this)));
                    settle();
                },
            .failed = [settle](std::exception_ptr) { settle(); } });
}
