/*
 * Shows a bottom sheet whose check boxes, group chips and preset chips change the week schedule
 * preferences. Control runs in a loop: a click hands a change to the notifier through guarded(),
 * the watch on weekSchedulePrefsProvider reports the new value, and a queued rebuild() replaces
 * the whole body. The members are fixed when the sheet is built, and who counts as visible is
 * found by testing them against the preferences at each redraw. Saving a preset first awaits a
 * small name dialog and then takes the same path through guarded().
 */
#include "presentation/features/calendar/schedule/team_filter_sheet.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/features/calendar/schedule/week_schedule_prefs_provider.h"

#include "state/widgets.h"
#include "ui/avatar.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPresetNameLimit = 40;
// A result code of its own, distinct from QDialog's Rejected (0) and Accepted (1), so that a save
// cannot be mistaken for another way of ending the dialog.
constexpr int kPresetSaved = 10;

// Joins what is known of the member's place: department "Shop" and facility "North" give "Shop ·
// North", a missing or empty one leaves no stray separator, and with neither the result is empty,
// which makes memberRow() leave out the second line.
QString memberDetail(const MemberSchedule &member)
{
    QStringList parts;
    for (const auto &part : { member.departmentName, member.facilityName }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u" · "_s);
}

// The sheet's view, redrawn from the members and the watched preferences.
class TeamFilterSheet : public ui::BottomSheet {
public:
    // The screen is kept apart from the parent, which is its window, because texts and error
    // messages are tied to the screen itself.
    TeamFilterSheet(state::Container &scope, QList<MemberSchedule> members, QWidget *screen)
        : ui::BottomSheet(screen->window())
        , _screen(screen)
        , _scope(scope)
        , _members(std::move(members))
    {
        setObjectName(u"teamFilterSheet"_s);
        setHeightFraction(0.8);
        // A change may be reported while a click handler of a chip or check box in the body is
        // still running. Queuing the rebuild lets that handler return before its widget is
        // replaced, and naming the sheet as context drops the call if the sheet is destroyed
        // first.
        _prefs = state::watch(_scope, weekSchedulePrefsProvider, this, [this](const auto &) {
            QMetaObject::invokeMethod(
                this, [this] { rebuild(); }, Qt::QueuedConnection);
        });
        // The first drawing is done directly, so the sheet has its content before it is opened.
        rebuild();
    }

private:
    using Change = std::function<QCoro::Task<>(WeekSchedulePrefsNotifier &)>;

    // While the provider has no value the default preferences stand in, so the callers need no
    // loading state of their own.
    [[nodiscard]] WeekSchedulePrefs prefs() const
    {
        return _scope.read(weekSchedulePrefsProvider).valueOr(WeekSchedulePrefs {});
    }

    [[nodiscard]] QList<qint64> allIds() const
    {
        QList<qint64> ids;
        for (const MemberSchedule &member : _members)
            ids.append(member.userId);
        return ids;
    }

    // Reads the preferences afresh at each call and keeps the order of _members. Ids the
    // preferences may know but the sheet does not list are left out, so the count can never exceed
    // the number of members.
    [[nodiscard]] QList<qint64> visibleIds() const
    {
        const WeekSchedulePrefs shown = prefs();
        QList<qint64> ids;
        for (const MemberSchedule &member : _members) {
            if (shown.isVisible(member.userId))
                ids.append(member.userId);
        }
        return ids;
    }

    // Every action waits for its save and shows a refusal while the sheet is open; the value
    // from before is back by then.
    void guarded(Change change)
    {
        runForOwner(this, [this, change]() -> QCoro::Task<> {
            // Both pointers are set before the await, because the sheet or the screen may go while
            // the save is under way. After a failure the message is shown if both are still there;
            // a sheet closed meanwhile makes the failure silent.
            QPointer<QWidget> self = this;
            QPointer<QWidget> screen = _screen;
            try {
                const auto notifier = _scope.notifier(weekSchedulePrefsProvider);
                co_await change(*notifier);
            } catch (...) {
                if (self && screen)
                    SnackBarHelper::showError(
                        screen, friendlyErrorMessage(std::current_exception()));
            }
        });
    }

    // Draws everything anew rather than updating single widgets, so count, buttons, presets and
    // check boxes all come from the preferences as they now stand.
    void rebuild()
    {
        const AppLocalizations l10n = pageTexts(_screen);
        const ui::Theme &theme = ui::theme();
        // deleteLater() leaves the old body in place until the event loop runs, so it is hidden
        // first; otherwise the old and the new one would both be laid out for a moment.
        if (_body) {
            _body->hide();
            _body->deleteLater();
        }
        _body = new QWidget;
        auto *column = new QVBoxLayout(_body);
        column->setContentsMargins(
            ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.sm);
        // Worked out once and used for the count, both header buttons and the check marks, so that
        // these agree within one drawing.
        const QList<qint64> visible = visibleIds();
        auto *header = new QHBoxLayout;
        header->addWidget(rowText(texts::teamMembers(l10n), theme.text.titleMedium.withWeight(600),
                              theme.colors.onSurface),
            1);
        // Visible out of listed: with two of five members hidden this reads "3/5".
        auto *count
            = rowText(QString::number(visible.size()) + u'/' + QString::number(_members.size()),
                theme.text.labelLarge, theme.colors.onSurfaceVariant);
        count->setObjectName(u"teamFilterCount"_s);
        // The title beside it takes the stretch; the minimum width keeps the figures from being
        // squeezed when the sheet is narrow.
        count->setMinimumWidth(count->sizeHint().width());
        header->addWidget(count);
        auto *all = new ui::Button(texts::showAll(l10n), ui::Button::Variant::Text);
        all->setObjectName(u"teamFilterShowAll"_s);
        // With nobody hidden there is nothing to bring back, so at "5/5" the button is disabled.
        all->setEnabled(visible.size() < _members.size());
        connect(all, &QAbstractButton::clicked, this,
            [this] { guarded([](WeekSchedulePrefsNotifier &prefs) { return prefs.showAll(); }); });
        header->addWidget(all);
        column->addLayout(header);
        column->addWidget(new ui::Divider);
        auto *list = new QWidget;
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
        addGroups(rows);
        // Passing whether anybody is visible keeps the save button disabled when the preset would
        // hold no one.
        addPresets(rows, l10n, !visible.isEmpty());
        rows->addWidget(new ui::Divider);
        for (const MemberSchedule &member : std::as_const(_members))
            rows->addWidget(memberRow(member, visible.contains(member.userId)));
        rows->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(list);
        column->addWidget(scroll, 1);
        contentLayout()->addWidget(_body, 1);
    }

    // Adds one chip for each department or facility name, with its number of members, and nothing
    // at all when no member has either.
    void addGroups(QVBoxLayout *rows)
    {
        const auto groups = teamFilterGroups(_members);
        if (groups.isEmpty())
            return;
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips);
        for (const auto &[name, members] : groups) {
            const QList<qint64> &ids = members; // clang before 16 cannot capture a binding
            auto *chip = new ui::Chip(name + u" ("_s + QString::number(ids.size()) + u')');
            chip->setObjectName(u"teamFilterGroup:"_s + name);
            chip->setIconName(u"filter_alt"_s);
            // The group's ids are fixed when the chip is made, while the full list is gathered on
            // the click; showOnly() is given both, the people to show and everyone the sheet
            // lists.
            connect(chip, &QAbstractButton::clicked, this, [this, ids] {
                const QList<qint64> everyone = allIds();
                guarded([ids, everyone](WeekSchedulePrefsNotifier &prefs) {
                    return prefs.showOnly(ids, everyone);
                });
            });
            flow->addWidget(chip);
        }
        rows->addWidget(chips);
    }

    // The heading and its save button come first in either case; below them stands a short note
    // when there are no presets, else the chips.
    void addPresets(QVBoxLayout *rows, const AppLocalizations &l10n, bool anyVisible)
    {
        const ui::Theme &theme = ui::theme();
        auto *header = new QHBoxLayout;
        header->addWidget(rowText(texts::presets(l10n), theme.text.titleSmall.withWeight(600),
                              theme.colors.onSurface),
            1);
        auto *save = new ui::Button(texts::savePreset(l10n), ui::Button::Variant::Text);
        save->setObjectName(u"teamFilterSavePreset"_s);
        save->setIconName(u"bookmark_add"_s);
        save->setEnabled(anyVisible);
        connect(save, &QAbstractButton::clicked, this, [this] { savePreset(); });
        header->addWidget(save);
        rows->addLayout(header);
        const QList<WeekSchedulePreset> presets = prefs().presets;
        if (presets.isEmpty()) {
            auto *none = rowText(texts::noPresetsSavedYet(l10n), theme.text.bodySmall,
                theme.colors.onSurfaceVariant);
            none->setObjectName(u"teamFilterNoPresets"_s);
            rows->addWidget(none);
            return;
        }
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips);
        for (const WeekSchedulePreset &preset : presets) {
            // The figure counts the ids stored in the preset, which may include people who are not
            // among the members listed here.
            auto *chip = new ui::Chip(
                preset.name + u" ("_s + QString::number(preset.userIds.size()) + u')',
                ui::Chip::Kind::Input);
            chip->setObjectName(u"teamFilterPreset:"_s + preset.name);
            chip->setIconName(u"people"_s);
            connect(chip, &QAbstractButton::clicked, this, [this, ids = preset.userIds] {
                const QList<qint64> everyone = allIds();
                guarded([ids, everyone](WeekSchedulePrefsNotifier &prefs) {
                    return prefs.showOnly(ids, everyone);
                });
            });
            // A preset is deleted by its name, so the name serves as its key; it is copied, as the
            // loop's reference does not last until the click.
            connect(chip, &ui::Chip::deleteRequested, this, [this, name = preset.name] {
                guarded(
                    [name](WeekSchedulePrefsNotifier &prefs) { return prefs.deletePreset(name); });
            });
            flow->addWidget(chip);
        }
        rows->addWidget(chips);
    }

    // Builds one line of the list: check box, name with an optional detail below it, and avatar.
    // The object names carry the user id, which tells rows with equal names apart.
    QWidget *memberRow(const MemberSchedule &member, bool visible)
    {
        const ui::Theme &theme = ui::theme();
        auto *row = new QWidget;
        row->setObjectName(u"teamFilterMember:"_s + QString::number(member.userId));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
        auto *check = new ui::Checkbox;
        check->setObjectName(u"teamFilterCheck:"_s + QString::number(member.userId));
        check->setChecked(visible);
        // Listening to clicked rather than toggled means that setting the mark from code, as
        // above, does not start a save.
        connect(check, &QAbstractButton::clicked, this, [this, id = member.userId] {
            guarded([id](WeekSchedulePrefsNotifier &prefs) { return prefs.toggleMember(id); });
        });
        line->addWidget(check);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(0);
        lines->addWidget(rowText(member.name, theme.text.bodyMedium, theme.colors.onSurface));
        const QString detail = memberDetail(member);
        if (!detail.isEmpty()) {
            QLabel *sub = rowText(detail, theme.text.bodySmall, theme.colors.onSurfaceVariant);
            sub->setObjectName(u"teamFilterDetail"_s);
            lines->addWidget(sub);
        }
        line->addLayout(lines, 1);
        auto *avatar = new ui::Avatar;
        avatar->setName(member.name);
        avatar->setFixedSize(36, 36);
        line->addWidget(avatar);
        return row;
    }

    void savePreset()
    {
        // The sheet may be closed while the name dialog is open, so it is checked through the
        // guarded pointer before any member is used again.
        runForOwner(this, [this]() -> QCoro::Task<> {
            QPointer<QWidget> self = this;
            const std::optional<QString> name = co_await askPresetName(this);
            if (!self || !name)
                co_return;
            // Taken after the name has been given, so the preset holds the people visible at that
            // moment and not those visible when the button was pressed.
            const QList<qint64> ids = visibleIds();
            guarded([name = *name, ids](
                        WeekSchedulePrefsNotifier &prefs) { return prefs.savePreset(name, ids); });
        });
    }

    QWidget *_screen;
    // Held by reference: the container has to outlive the sheet.
    state::Container &_scope;
    QList<MemberSchedule> _members;
    // The current content, replaced as a whole by each rebuild(); null until the first one.
    QWidget *_body = nullptr;
    state::Subscription _prefs;
};

} // namespace

// Takes each member's department, then its facility. If member 1 has department "Shop" and
// facility "North", and member 2 has department "North" and no facility, the result is "Shop" with
// 1, then "North" with 1 and 2. Names are compared exactly, so a difference in case makes two
// groups.
QList<std::pair<QString, QList<qint64>>> teamFilterGroups(const QList<MemberSchedule> &members)
{
    QList<std::pair<QString, QList<qint64>>> groups;
    for (const MemberSchedule &member : members) {
        for (const auto &name : { member.departmentName, member.facilityName }) {
            if (!name || name->isEmpty())
                continue;
            auto group = std::find_if(groups.begin(), groups.end(),
                [&name](const auto &entry) { return entry.first == *name; });
            if (group == groups.end()) {
                groups.append({ *name, {} });
                // Appending may move the list's storage, which invalidates the iterator found
                // before; it is set again to the new last entry.
                group = groups.end() - 1;
            }
            // Someone whose department and facility share a name reaches the same group twice but
            // is entered once, so the figure on the chip counts people.
            if (!group->second.contains(member.userId))
                group->second.append(member.userId);
        }
    }
    return groups;
}

// The context must not be null, as its window becomes the parent. The sheet deletes itself on
// closing, so the caller keeps nothing.
void showTeamFilterSheet(
    QWidget *context, state::Container &scope, const QList<MemberSchedule> &members)
{
    auto *sheet = new TeamFilterSheet(scope, members, context);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

QCoro::Task<std::optional<QString>> askPresetName(QWidget *context)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    auto *dialog = new ui::Dialog(texts::savePreset(l10n), context);
    dialog->setObjectName(u"presetNameDialog"_s);
    auto *field = new ui::TextField(texts::presetName(l10n));
    field->setObjectName(u"presetNameField"_s);
    // The limit applies to the text as typed, before spaces at the ends are trimmed.
    field->lineEdit()->setMaxLength(kPresetNameLimit);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"presetNameCancel"_s);
    dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, kPresetSaved)
        ->setObjectName(u"presetNameSave"_s);
    // Return ends the dialog with the same code as the save button, so both pass through the same
    // check of the name.
    QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, dialog,
        [dialog] { dialog->done(kPresetSaved); });
    // The field is read together with the result code. A name of blanks alone trims to nothing and
    // gives the same answer as cancelling, so the caller has one case to handle.
    auto answering = answerOf<std::optional<QString>>(
        dialog, [field](const ui::Dialog &, int result) -> std::optional<QString> {
            const QString name = field->lineEdit()->text().trimmed();
            if (result != kPresetSaved || name.isEmpty())
                return std::nullopt;
            return name;
        });
    // Must come before the await: what follows that would not run until the dialog had been
    // answered.
    field->lineEdit()->setFocus();
    co_return co_await std::move(answering);
}
