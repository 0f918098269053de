#include "presentation/features/calendar/activity_detail/waiting_field_actions_card.h"

#include "core/utils/time/clock_preference.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/field_action_queue.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/field_action_words.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The rows shown at once: the card keeps to a strip at the page's foot, so that what the crew
// works on above it stays in view; the others scroll in it.
constexpr int kRowsShown = 1;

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

WaitingFieldActionsCard::WaitingFieldActionsCard(
    state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _queue(scope.read(fieldActionQueueProvider))
{
    setObjectName(u"waitingFieldActions"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *rows = new QWidget;
    _rows = ui::column(rows, 0);
    _rows->addStretch(1);
    // The card keeps its room however many steps wait, so that nothing below it moves under
    // the pointer as steps are added: past a few rows the list scrolls.
    auto *list = new QScrollArea;
    list->setObjectName(u"waitingFieldActionsList"_s);
    list->setFrameShape(QFrame::NoFrame);
    list->setWidgetResizable(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWidget(rows);
    // Rows of a title and two lines of where they stand, as on a narrow window.
    ui::ListTile probe(u"-"_s, u"- - - - - - - - - - - - - - - - - - - -"_s);
    probe.setSubtitleLines(2);
    list->setFixedHeight(kRowsShown * probe.heightForWidth(probe.sizeHint().width()));
    _list = list;
    // What the card is about in one line beside its title: how many wait; why, on hovering it.
    _count = new QLabel;
    _count->setObjectName(u"waitingFieldActionsCount"_s);
    keepMutedText(_count);
    const int inset = ui::theme().spacing.md;
    auto *card = new SectionCard({ .child = list,
        .title = texts::fieldActionsWaitingTitle(l10n),
        .icon = u"cloud_off"_s,
        .trailing = _count,
        .padding = QMargins(inset, ui::theme().spacing.sm, inset, ui::theme().spacing.sm) });
    card->setToolTip(texts::fieldActionsWaitingHint(l10n));
    const int gap = ui::theme().spacing.lg;
    ui::column(this, 0, { card }, QMargins(gap, ui::theme().spacing.sm, gap, 0));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(_queue.get(), &FieldActionQueue::changed, this, &WaitingFieldActionsCard::refresh);
    refresh();
}

void WaitingFieldActionsCard::refresh()
{
    while (_rows->count() > 1) {
        QLayoutItem *item = _rows->takeAt(0);
        delete item->widget();
        delete item;
    }
    const QList<WaitingFieldAction> waiting = _queue->waiting(_activityId);
    const QString zone = _scope.read(companyTimezoneProvider);
    for (const WaitingFieldAction &each : waiting)
        _rows->insertWidget(_rows->count() - 1, rowFor(each, zone));
    _count->setText(texts::pendingChanges(pageTexts(this), int(waiting.size())));
    setVisible(!waiting.isEmpty());
}

QWidget *WaitingFieldActionsCard::rowFor(const WaitingFieldAction &waiting, const QString &zone)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString when = madeAtText(waiting, zone);
    auto *tile
        = new ui::ListTile(fieldActionLabel(waiting, l10n), fieldActionStanding(waiting, l10n));
    tile->setSubtitleLines(3);
    tile->setTrailingText(when);
    tile->setLeadingIcon(waiting.standsAside() ? u"error"_s : u"schedule"_s);
    if (!waiting.standsAside()) {
        tile->setObjectName(u"waitingFieldAction"_s);
        return tile;
    }
    tile->setObjectName(waiting.standing == WaitingFieldAction::Standing::Refused
            ? u"refusedFieldAction"_s
            : u"setAsideFieldAction"_s);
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
