#include "presentation/features/calendar/activity_detail/waiting_field_actions_card.h"

#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/field_action_queue.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text a refused notes edit or internal note carried, which the user may still want.
QString writtenText(const FieldAction &action)
{
    const char *key = action.kind == FieldAction::Kind::Notes ? "notes"
        : action.kind == FieldAction::Kind::InternalNote      ? "body"
                                                              : nullptr;
    if (!key || !action.body.is_object())
        return {};
    const auto found = action.body.find(key);
    return found != action.body.end() && found->is_string() ? QString::fromStdString(*found)
                                                            : QString();
}

QString madeAtText(const WaitingFieldAction &waiting, const QString &zone)
{
    const QTimeZone timeZone(zone.toUtf8());
    const QDateTime made = waiting.madeAt.toQDateTime();
    const QTime local
        = (timeZone.isValid() ? made.toTimeZone(timeZone) : made.toLocalTime()).time();
    return ClockPreference::fromParts(local.hour(), local.minute());
}

} // namespace

QString fieldActionLabel(const WaitingFieldAction &waiting, const AppLocalizations &l10n)
{
    const FieldAction &action = waiting.action;
    switch (action.kind) {
    case FieldAction::Kind::ChecklistTick:
        return action.itemTitle.isEmpty()
            ? texts::fieldActionChecklistTick(l10n)
            : texts::fieldActionChecklistTickOf(l10n, action.itemTitle);
    case FieldAction::Kind::Notes:
        return texts::fieldActionNotes(l10n);
    case FieldAction::Kind::Photo:
        return texts::fieldActionPhoto(l10n);
    case FieldAction::Kind::FollowUpTask:
        return texts::fieldActionFollowUpTask(l10n);
    case FieldAction::Kind::ReturnVisit:
        return texts::fieldActionReturnVisit(l10n);
    case FieldAction::Kind::Paperwork:
        return texts::fieldActionPaperworkRelease(l10n);
    case FieldAction::Kind::InternalNote:
        return texts::fieldActionInternalNote(l10n);
    case FieldAction::Kind::Step:
        break;
    }
    if (action.step == u"travel"_s)
        return texts::fieldActionTravel(l10n);
    if (action.step == u"check-in"_s)
        return texts::fieldActionCheckIn(l10n);
    if (action.step == u"check-out"_s)
        return texts::fieldActionCheckOut(l10n);
    if (action.step == u"pause"_s)
        return texts::fieldActionPause(l10n);
    if (action.step == u"resume"_s)
        return texts::fieldActionResume(l10n);
    if (action.step == u"complete"_s)
        return texts::fieldActionComplete(l10n);
    return texts::fieldActionStart(l10n);
}

WaitingFieldActionsCard::WaitingFieldActionsCard(
    state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _queue(scope.read(fieldActionQueueProvider))
{
    setObjectName(u"waitingFieldActions"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    auto *hint = new ui::ListTile(QString(), texts::fieldActionsWaitingHint(l10n));
    hint->setSubtitleLines(3);
    auto *rows = new QWidget;
    _rows = ui::column(rows, 0);
    ui::column(body, 0, { hint, rows });
    auto *card = new SectionCard(
        { .child = body, .title = texts::fieldActionsWaitingTitle(l10n), .icon = u"cloud_off"_s });
    const int gap = ui::theme().spacing.lg;
    ui::column(this, 0, { card }, QMargins(gap, gap, gap, 0));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(_queue.get(), &FieldActionQueue::changed, this, &WaitingFieldActionsCard::refresh);
    refresh();
}

void WaitingFieldActionsCard::refresh()
{
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<WaitingFieldAction> waiting = _queue->waiting(_activityId);
    const QString zone = _scope.read(companyTimezoneProvider);
    for (const WaitingFieldAction &each : waiting)
        _rows->addWidget(rowFor(each, zone));
    setVisible(!waiting.isEmpty());
}

QWidget *WaitingFieldActionsCard::rowFor(const WaitingFieldAction &waiting, const QString &zone)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString when = madeAtText(waiting, zone);
    auto *tile = new ui::ListTile(fieldActionLabel(waiting, l10n),
        waiting.refused() ? texts::fieldActionRefused(l10n, waiting.refusal) : when);
    tile->setSubtitleLines(3);
    tile->setLeadingIcon(waiting.refused() ? u"error"_s : u"schedule"_s);
    if (!waiting.refused()) {
        tile->setObjectName(u"waitingFieldAction"_s);
        return tile;
    }
    tile->setObjectName(u"refusedFieldAction"_s);
    tile->setTrailingText(when);
    auto *dismiss = new ui::Button(texts::fieldActionDismiss(l10n), ui::Button::Variant::Text);
    dismiss->setObjectName(u"refusedFieldActionDismiss"_s);
    connect(dismiss, &ui::Button::clicked, this,
        [queue = _queue, id = waiting.id] { queue->dismiss(id); });
    auto *row = new QWidget;
    const QString written = writtenText(waiting.action);
    if (written.isEmpty()) {
        ui::row(row, ui::theme().spacing.sm, { tile, dismiss })->setStretchFactor(tile, 1);
        return row;
    }
    // What was written stays readable and can be copied before it is put away.
    auto *text = new QLabel(written);
    text->setObjectName(u"refusedFieldActionText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *copy = new ui::IconButton(u"content_copy"_s);
    copy->setObjectName(u"refusedFieldActionCopy"_s);
    copy->setToolTip(texts::copy(l10n));
    connect(copy, &ui::IconButton::clicked, this,
        [this, written] { ClipboardHelper::copy(this, pageTexts(this), written); });
    auto *head = new QWidget;
    ui::row(head, ui::theme().spacing.sm, { tile, copy, dismiss })->setStretchFactor(tile, 1);
    const int inset = ui::theme().spacing.lg;
    ui::column(row, 0, { head, text }, QMargins(inset, 0, inset, 0));
    return row;
}
