/*
 * Shows one activity's notes in a section card with a switch between the shared notes and the
 * internal ones. setNotes() stores the text and the edit callback, then render() replaces the
 * whole card; the switch changes `_internal` and queues the same render(). Shared notes are
 * rebuilt from `_notes` on every pass, while the internal notes widget is made once and moved from
 * card to card. Nothing is shown until setNotes() has been called for the first time.
 */
#include "presentation/features/calendar/activity_detail/activity_notes_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_internal_notes_card.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The muted "Add notes" that opens the editor when clicked.
class AddNotesLine : public QLabel {
public:
    AddNotesLine(const QString &text, std::function<void()> onClick)
        : QLabel(text)
        , _onClick(std::move(onClick))
    {
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
        keepMutedText(this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // An empty callback leaves the line inert, and other mouse buttons do nothing.
        if (_onClick && event->button() == Qt::LeftButton)
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

} // namespace

// `scope` is kept by reference and used later, when the internal notes are first shown, so it must
// outlive this widget.
ActivityNotesCard::ActivityNotesCard(state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activityId(std::move(activityId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"activityNotesCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
}

// An empty `onEdit` means the notes may not be edited here. `_internal` is left alone, so new data
// does not switch the view.
void ActivityNotesCard::setNotes(std::optional<QString> notes, std::function<void()> onEdit)
{
    _notes = std::move(notes);
    _onEdit = std::move(onEdit);
    render();
}

// Returns a widget without a parent; render() passes it to the new card as its trailing part.
QWidget *ActivityNotesCard::buildControls()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *controls = new QWidget;
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    auto *which = new ui::SegmentedButton;
    which->setObjectName(u"activityNotesSwitch"_s);
    which->setShowsSelectedIcon(false);
    which->addSegment(QString(), u"notes"_s);
    which->addSegment(QString(), u"lock"_s);
    which->setToolTip(texts::notes(l10n) + u" / "_s + texts::internalNotes(l10n));
    // Selected before the signal is connected, so setting up the switch cannot trigger another
    // render().
    which->setSelected({ _internal ? 1 : 0 });
    connect(which, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        const bool internal = chosen.contains(1);
        // An empty selection or the choice already shown rebuilds nothing. With `_internal` false,
        // {1} goes on to switch and {0} stops here.
        if (chosen.isEmpty() || internal == _internal)
            return;
        _internal = internal;
        // A later turn: the switch that called is part of what is rebuilt.
        QMetaObject::invokeMethod(
            this, [this] { render(); }, Qt::QueuedConnection);
    });
    row->addWidget(which);
    // An engaged but empty string counts as no notes, the same test render() uses for the body, so
    // button and body agree.
    const bool present = _notes && !_notes->isEmpty();
    // Copying and editing here concern the shared notes, so the internal view gets just the
    // switch.
    if (_internal)
        return controls;
    if (present) {
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"activityNotesCopy"_s);
        copy->setToolTip(texts::copy(l10n));
        // The handler holds its own copy of the text; setNotes() rebuilds the button, so the
        // copied text stays the one on display.
        const QString text = *_notes;
        connect(copy, &ui::IconButton::clicked, this,
            [this, text] { ClipboardHelper::copy(this, pageTexts(this), text); });
        row->addWidget(copy);
    }
    if (_onEdit) {
        auto *edit = new ui::IconButton(present ? u"edit"_s : u"add"_s);
        edit->setObjectName(u"activityNotesEdit"_s);
        edit->setToolTip(present ? texts::editNotes(l10n) : texts::addNotes(l10n));
        connect(edit, &ui::IconButton::clicked, this, _onEdit);
        row->addWidget(edit);
    }
    return controls;
}

// The order matters: the internal notes are detached before the old card is dropped, otherwise
// they would be destroyed as its descendants.
void ActivityNotesCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // The internal notes keep their list and what is being written while the card is rebuilt.
    if (_internalNotes)
        _internalNotes->setParent(nullptr);
    // Deletion waits for the event loop, so a button inside the old card whose click led to
    // setNotes() is still alive when its handler returns.
    if (_card)
        _card->deleteLater();
    // One body is chosen, first match wins: the internal view, then non-empty notes, then the line
    // for adding, then the plain statement. Notes of "" with an `onEdit` give the adding line.
    QWidget *body = nullptr;
    if (_internal) {
        // Created on the first switch to the internal view and reused by later passes.
        if (!_internalNotes)
            _internalNotes = new ActivityInternalNotesCard(_scope, _activityId, this);
        body = _internalNotes;
    } else if (_notes && !_notes->isEmpty()) {
        auto *text = new NoteText(*_notes);
        text->setObjectName(u"activityNotesText"_s);
        body = text;
    } else if (_onEdit) {
        auto *add = new AddNotesLine(texts::addNotes(l10n), _onEdit);
        add->setObjectName(u"activityNotesAdd"_s);
        body = add;
    } else {
        // Who may not edit the notes is not offered to add them.
        auto *none = new QLabel(texts::noActivityNotesYet(l10n));
        none->setObjectName(u"activityNotesNone"_s);
        none->setTextFormat(Qt::PlainText);
        keepMutedText(none);
        body = none;
    }
    // Who sees which notes, under the title across the card's width.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *hint = new QLabel(_internal ? texts::activityInternalNotesVisibilityHint(l10n)
                                      : texts::activityNotesVisibilityHint(l10n));
    hint->setObjectName(u"activityNotesHint"_s);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    column->addWidget(hint);
    // Adding the body to this layout gives it `content` as parent, which also brings the detached
    // internal notes back into the widget tree.
    column->addWidget(body);
    auto *card = new SectionCard({ .child = content,
        .title = _internal ? texts::internalNotes(l10n) : texts::notes(l10n),
        .icon = _internal ? u"lock"_s : u"notes"_s,
        .trailing = buildControls() });
    card->setObjectName(_internal ? u"activityInternalNotesCard"_s : u"activityNotesSection"_s);
    // Remembered so that the next render() can remove it.
    _card = card;
    _layout->addWidget(card);
}
