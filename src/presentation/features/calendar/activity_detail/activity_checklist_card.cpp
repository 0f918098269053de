/*
 * Draws an activity's checklist and passes ticks and additions on through two callbacks.
 * `setItems` stores a new state and calls `render`, which discards everything but the add row and
 * builds it again; a tap on the header flips `_expanded` and takes the same path. A tap on an item
 * goes to `toggleItem`, which may ask for a note before it awaits `_toggle`. Neither a tick nor an
 * addition alters `_items`, so the rows stay as drawn until the next `setItems`.
 */
#include "presentation/features/calendar/activity_detail/activity_checklist_card.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/field_action_queue.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/calendar/activity_as_made.h"
#include "presentation/common/html/note_editor.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The save button's result; cancel gives 0, and whatever differs from this code is read as no
// note.
constexpr int kNoteSaved = 10;

// A part of the card that reacts to a click, Enter or Space.
class ChecklistTapArea final : public QWidget {
public:
    explicit ChecklistTapArea(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged away and released outside does not count as a tap. The call
        // comes last here and in the key handler, because a tap on the header makes the card clear
        // the column this area stands in.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space) {
            // Returning without the base class keeps the key event accepted, so a parent does not
            // get the same key; other keys go on to the base, which lets them travel up.
            _onTap();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> _onTap;
};

struct PhaseLook {
    QString label;
    QString icon;
    QRgb colour;
};

// An item without a phase is shown as general. `After` leaves the switch for the return at the
// end, so the function gives a look on every path.
PhaseLook phaseLook(const std::optional<ChecklistPhase> &phase, const AppLocalizations &l10n)
{
    if (!phase)
        return { texts::general(l10n), u"list"_s, fixedcolors::kGrey500 };
    switch (*phase) {
    case ChecklistPhase::Before:
        return { texts::before(l10n), u"play_circle_outline"_s, fixedcolors::kAmber500 };
    case ChecklistPhase::During:
        return { texts::during(l10n), u"timer"_s, fixedcolors::kBlue500 };
    case ChecklistPhase::After:
        break;
    }
    return { texts::after(l10n), u"flag"_s, fixedcolors::kForest };
}

// The colour is fixed in the pixmap when the label is made, so an icon takes on a new theme's
// colour only once it is built again.
QLabel *checklistIcon(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, colour, size).pixmap(size, size));
    return label;
}

PillLabel *checklistPill(const QString &text, QRgb colour, const QString &name)
{
    const QColor tone = argb(colour);
    // The pill's background is its tone at 15 percent opacity. Both functions hold a copy of the
    // tone and work out their colour whenever they are called.
    auto *pill = new PillLabel(
        [tone] {
            QColor tint = tone;
            tint.setAlphaF(0.15);
            return tint;
        },
        [tone] { return readableAccent(tone); });
    pill->setText(text);
    pill->setObjectName(name);
    pill->setFont(ui::theme().font(ui::theme().text.labelSmall));
    return pill;
}

// A requirement: met in green with a check, open in amber with its own symbol.
QWidget *requirementBadge(const QString &label, const QString &icon, bool met, const QString &name)
{
    auto *badge = new QWidget;
    badge->setObjectName(name);
    badge->setProperty("met", met);
    auto *row = new QHBoxLayout(badge);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    const QColor tone = argb(met ? fixedcolors::kForest : fixedcolors::kAmber500);
    row->addWidget(checklistIcon(met ? u"check"_s : icon, readableAccent(tone), 14));
    auto *text = new QLabel(label);
    text->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepAccentText(text, tone);
    row->addWidget(text);
    return badge;
}

} // namespace

// Goes through the items once per phase, in display order, so items keep their given order inside
// a group. Items a (after), b (no phase), c (before) and d (after) come out as before: c, after: a
// and d, general: b. Two empty optionals compare equal, which is how b finds the last group.
QList<ChecklistPhaseGroup> checklistPhaseGroups(const QList<ActivityChecklistItem> &items)
{
    const QList<std::optional<ChecklistPhase>> order { ChecklistPhase::Before,
        ChecklistPhase::During, ChecklistPhase::After, std::nullopt };
    QList<ChecklistPhaseGroup> groups;
    for (const std::optional<ChecklistPhase> &phase : order) {
        ChecklistPhaseGroup group { phase, {} };
        for (const ActivityChecklistItem &item : items) {
            if (item.phase == phase)
                group.items.append(item);
        }
        if (!group.items.isEmpty())
            groups.append(group);
    }
    return groups;
}

// The check for zero keeps 0/0, which is not a number, out of the bar. 3 of 4 gives 0.75; the
// result is not limited to 1.0 here, so `header` clamps it before it sets the bar.
double checklistProgress(qint64 total, qint64 completed)
{
    return total == 0 ? 1.0 : double(completed) / double(total);
}

// False for a completed item, so taking a tick back does not ask for a note. A missing note and an
// empty one count the same.
bool checklistItemAsksNote(const ActivityChecklistItem &item)
{
    return !item.isCompleted && item.requiresNote && (!item.note || item.note->isEmpty());
}

QCoro::Task<std::optional<QString>> askChecklistNote(QWidget *context)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto *dialog = new ui::Dialog(texts::addNote(l10n), context);
    dialog->setObjectName(u"checklistNoteDialog"_s);
    // Owned by the dialog and read by the answer below, so the text can be had without going
    // through the editor.
    auto *document = new QTextDocument(dialog);
    auto *editor = new NoteEditor(
        document, l10n, { .hint = texts::typeNoteHint(l10n), .maxLines = 3, .autofocus = true });
    editor->setObjectName(u"checklistNoteEditor"_s);
    dialog->contentLayout()->addWidget(editor);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0)
        ->setObjectName(u"checklistNoteCancel"_s);
    dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary, kNoteSaved)
        ->setObjectName(u"checklistNoteSave"_s);
    auto answering = answerOf<std::optional<QString>>(
        dialog, [document](const ui::Dialog &, int result) -> std::optional<QString> {
            if (result != kNoteSaved)
                return std::nullopt;
            // An empty text that was saved is still an answer, and `toggleItem` goes on with it;
            // only none stops the tick.
            return document->toPlainText();
        });
    co_return co_await std::move(answering);
}

// Members are initialised in the order the class declares them, which matters here: `addRow` sets
// `_field` while `_addRow` is being initialised. `_field` therefore has to stay declared before
// `_addRow`, or its default null would overwrite the pointer and `render` would use a null field.
ActivityChecklistCard::ActivityChecklistCard(Toggle toggle, Add add, QWidget *parent)
    : QWidget(parent)
    , _toggle(std::move(toggle))
    , _add(std::move(add))
    , _column(new QVBoxLayout(this))
    , _addRow(addRow())
{
    setObjectName(u"activityChecklist"_s);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(ui::theme().spacing.sm);
    // The first drawing has no items yet: the count reads 0/0, the bar is full and the empty hint
    // stands below.
    render();
}

ActivityChecklistCard::~ActivityChecklistCard() = default;

// The counters are shown as given and not counted from `items`, so the caller has to hand over
// values that belong together.
void ActivityChecklistCard::setItems(
    QList<ActivityChecklistItem> items, qint64 total, qint64 completed, QSet<QString> waiting)
{
    _items = std::move(items);
    _waiting = std::move(waiting);
    _total = total;
    _completed = completed;
    render();
}

void ActivityChecklistCard::render()
{
    // The add row must leave the layout before the rest is deleted, or it would go with it, along
    // with the typed text and the field `_field` points to. It remains a child of the card all the
    // while.
    _column->removeWidget(_addRow);
    deleteLayoutItems(_column);
    _column->addWidget(header());
    // When collapsed, the row is in no layout but still a child of the card, so it would be
    // painted over the header if it were not hidden.
    _addRow->setVisible(_expanded);
    if (!_expanded)
        return;
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    _column->addWidget(line);
    const AppLocalizations l10n = pageTexts(this);
    _field->setPlaceholderText(texts::addItemHint(l10n));
    // Finds the button by the name `addRow` gives it and uses the result unchecked, so the name
    // has to change in both places.
    _addRow->findChild<QWidget *>(u"checklistAddButton"_s)->setToolTip(texts::add(l10n));
    // Put back on every expanded drawing, since it was taken out at the top.
    _column->addWidget(_addRow);
    if (_items.isEmpty()) {
        auto *empty = new QWidget;
        empty->setObjectName(u"checklistEmpty"_s);
        auto *stack = new QVBoxLayout(empty);
        stack->addWidget(checklistIcon(u"checklist"_s, ui::theme().colors.onSurfaceVariant, 40), 0,
            Qt::AlignHCenter);
        auto *words = new QLabel(texts::noChecklistItems(l10n));
        keepMutedText(words);
        stack->addWidget(words, 0, Qt::AlignHCenter);
        _column->addWidget(empty);
    }
    // An empty list yields no groups, so nothing follows the hint above.
    for (const ChecklistPhaseGroup &group : checklistPhaseGroups(_items)) {
        const PhaseLook look = phaseLook(group.phase, l10n);
        auto *phaseRow = new QWidget;
        phaseRow->setObjectName(u"checklistPhase"_s);
        auto *heading = new QHBoxLayout(phaseRow);
        heading->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
        heading->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        heading->addWidget(checklistIcon(look.icon, readableAccent(argb(look.colour)), 18));
        auto *title = new QLabel(look.label);
        title->setObjectName(u"checklistPhaseTitle"_s);
        QFont semiBold = ui::theme().font(ui::theme().text.titleSmall);
        semiBold.setWeight(QFont::DemiBold);
        title->setFont(semiBold);
        keepAccentText(title, argb(look.colour));
        heading->addWidget(title, 1);
        _column->addWidget(phaseRow);
        for (const ActivityChecklistItem &item : group.items)
            _column->addWidget(itemRow(item));
    }
}

QWidget *ActivityChecklistCard::header()
{
    const AppLocalizations l10n = pageTexts(this);
    // The flag is flipped before the drawing, because `render` reads it to choose between the
    // header alone and the whole list, and the new header reads it for its arrow.
    auto *area = new ChecklistTapArea([this] {
        _expanded = !_expanded;
        render();
    });
    area->setObjectName(u"checklistHeader"_s);
    auto *stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *top = new QHBoxLayout;
    auto *title = new QLabel(texts::checklist(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    top->addWidget(title, 1);
    auto *count = new QLabel(u"%1/%2"_s.arg(_completed).arg(_total));
    count->setObjectName(u"checklistCount"_s);
    top->addWidget(count);
    top->addWidget(checklistIcon(_expanded ? u"keyboard_arrow_up"_s : u"keyboard_arrow_down"_s,
        ui::theme().colors.onSurfaceVariant, 20));
    stack->addLayout(top);
    const double progress = checklistProgress(_total, _completed);
    auto *bar = new ui::LinearProgress;
    bar->setObjectName(u"checklistProgress"_s);
    bar->setBarHeight(8);
    bar->setValue(std::clamp(progress, 0.0, 1.0));
    // Equal counters divide to exactly 1.0, so the comparison needs no tolerance: 5 of 5 is green,
    // 4 of 5 (0.8) is blue, and an empty checklist is green as well.
    bar->setColor(argb(progress == 1.0 ? fixedcolors::kForest : fixedcolors::kBlue500));
    bar->setProperty("complete", progress == 1.0);
    stack->addWidget(bar);
    return area;
}

QWidget *ActivityChecklistCard::itemCheck(const ActivityChecklistItem &item)
{
    // The item's state: ticked in green once done, framed in red while a required one is open.
    // The whole row takes the click, so the box only shows it.
    auto *check = new ui::Checkbox;
    check->setObjectName(u"checklistItemCheck"_s);
    check->setCheckState(item.isCompleted ? Qt::Checked : Qt::Unchecked);
    check->setCheckedColors(readableAccent(argb(fixedcolors::kForest)), argb(fixedcolors::kWhite));
    check->setError(item.isRequired && !item.isCompleted);
    check->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without focus of its own the box is no extra tab stop, and Space or Enter reaches the row.
    check->setFocusPolicy(Qt::NoFocus);
    return check;
}

QWidget *ActivityChecklistCard::itemRow(const ActivityChecklistItem &item)
{
    const AppLocalizations l10n = pageTexts(this);
    // The row keeps its own copy of the item, so a tap acts on the state that was drawn and does
    // not depend on `_items`, which `setItems` replaces.
    auto *row = new ChecklistTapArea([this, item] { toggleItem(item); });
    row->setObjectName(u"checklistItem_"_s + item.id);
    row->setProperty("completed", item.isCompleted);
    row->setProperty("waiting", _waiting.contains(item.id));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(
        ui::theme().spacing.xs, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    line->setSpacing(ui::theme().spacing.sm);
    line->addWidget(itemCheck(item), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(ui::theme().spacing.xxs);
    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(item.title);
    // Keeps a title such as "<b>x</b>" as typed; a label left to detect the format would render it
    // as markup.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setObjectName(u"checklistItemTitle"_s);
    QFont font = title->font();
    font.setStrikeOut(item.isCompleted);
    title->setFont(font);
    if (item.isCompleted)
        keepMutedText(title);
    titleRow->addWidget(title, 1);
    if (_waiting.contains(item.id)) {
        auto *waits = checklistIcon(u"schedule"_s, ui::theme().colors.onSurfaceVariant, 16);
        waits->setObjectName(u"checklistItemWaiting"_s);
        waits->setToolTip(texts::fieldActionsWaitingTitle(l10n));
        titleRow->addWidget(waits);
    }
    if (item.isRequired)
        titleRow->addWidget(
            checklistPill(texts::required(l10n), fixedcolors::kBrick, u"checklistRequired"_s));
    words->addLayout(titleRow);
    if (item.description && !item.description->isEmpty()) {
        auto *description = new QLabel(*item.description);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        description->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(description);
        words->addWidget(description);
    }
    // A badge is met by the item's data and not by its tick: one photo in the list, or a note that
    // is not empty, turns it green even while the item is open.
    if (item.requiresPhoto || item.requiresNote) {
        auto *badges = new QHBoxLayout;
        badges->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
        if (item.requiresPhoto)
            badges->addWidget(requirementBadge(texts::photo(l10n), u"photo_camera"_s,
                item.photos && !item.photos->isEmpty(), u"checklistPhotoBadge"_s));
        if (item.requiresNote)
            badges->addWidget(requirementBadge(texts::note(l10n), u"note"_s,
                item.note && !item.note->isEmpty(), u"checklistNoteBadge"_s));
        badges->addStretch(1);
        words->addLayout(badges);
    }
    // The note is shown whenever there is one, also on an item that does not require it.
    if (item.note && !item.note->isEmpty()) {
        auto *note = new NoteText(*item.note);
        note->setObjectName(u"checklistItemNote"_s);
        auto *box = new QFrame;
        box->setFrameShape(QFrame::StyledPanel);
        auto *inside = new QVBoxLayout(box);
        inside->setContentsMargins(ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        inside->addWidget(note);
        words->addWidget(box);
    }
    line->addLayout(words, 1);
    return row;
}

// Its texts are put in by `render`, once the card stands on its page.
QWidget *ActivityChecklistCard::addRow()
{
    // The card is the parent from the start, so it owns the row even while no layout holds it.
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, ui::theme().spacing.xs);
    auto *field = new QLineEdit;
    field->setObjectName(u"checklistAddField"_s);
    _field = field;
    line->addWidget(field, 1);
    auto *add = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Filled);
    add->setObjectName(u"checklistAddButton"_s);
    line->addWidget(add);
    // Enter and the button take the same path and read the field at that moment, so `addItem` gets
    // what stands there when the user acts.
    connect(field, &QLineEdit::returnPressed, this, [this, field] { addItem(field->text()); });
    connect(add, &ui::IconButton::clicked, this, [this, field] { addItem(field->text()); });
    return row;
}

void ActivityChecklistCard::toggleItem(const ActivityChecklistItem &item)
{
    // An item still on its way to the backend has no id there to tick.
    if (item.id.startsWith(kAddedItemPrefix))
        return;
    // The coroutine can outlast both this call and the row that made it, so it works with a
    // guarded pointer to the card and a copy of the item.
    runForOwner(this, [self = QPointer(this), item]() -> QCoro::Task<> {
        std::optional<QString> note;
        if (checklistItemAsksNote(item)) {
            note = co_await askChecklistNote(self);
            // Cancelling the note gives up the tick. The card may also have been destroyed while
            // the dialog was open, so `self` is checked before `_toggle` is reached through it.
            if (!note || !self)
                co_return;
        }
        // `note` is none here when nothing was asked, as for an item being unticked or one that
        // already has its note.
        co_await self->_toggle(item.id, note);
    });
}

void ActivityChecklistCard::addItem(const QString &text)
{
    // Blanks around the title are dropped, and a title of blanks alone adds nothing and stays in
    // the field.
    const QString title = text.trimmed();
    if (title.isEmpty())
        return;
    // The field is not cleared here but in the callback, which may run after the card is gone,
    // hence the guard. The comparison uses trimmed text: "Bring ladder " with a trailing blank
    // still matches and is cleared, while "Call client", typed in the meantime, is kept.
    _add(title, [self = QPointer(this), title] {
        // Only the title that went; one typed since stays.
        if (!self || self->_field->text().trimmed() != title)
            return;
        self->_field->clear();
    });
}
