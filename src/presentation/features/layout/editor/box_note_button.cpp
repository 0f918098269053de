/*
 * Shows a box's note on a button, or an offer to add one, and edits it in a dialog. setBox()
 * stores the drawing, box and label that showLabel() and open() work from. An edit goes to the
 * callback as a changed drawing and leaves _doc alone, so the new text shows after the next
 * setBox().
 */
#include "presentation/features/layout/editor/box_note_button.h"

#include "features/layout/domain/layout_notes.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/features/layout/editor/layout_note_dialog.h"

#include "ui/buttons/button.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

BoxNoteButton::BoxNoteButton(Change onChanged, QWidget *parent)
    : QWidget(parent)
    , _onChanged(std::move(onChanged))
    , _doc(layout::LayoutDocument::Fields {})
    , _button(new ui::Button(QString(), ui::Button::Variant::Text, this))
{
    _button->setObjectName(u"layoutBoxNote"_s);
    _button->setIconName(u"sticky_note_2"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(_button);
    row->addStretch();
    connect(_button, &ui::Button::clicked, this, &BoxNoteButton::open);
}

void BoxNoteButton::setBox(
    const layout::LayoutDocument &doc, const QString &boxId, const QString &label)
{
    _doc = doc;
    _boxId = boxId;
    _label = label;
    showLabel();
}

void BoxNoteButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showLabel();
}

void BoxNoteButton::showLabel()
{
    const std::optional<layout::LayoutNote> note = _doc.noteOf(_boxId);
    if (!note) {
        _button->setText(texts::layAddBoxNote(pageTexts(this)));
        return;
    }
    // One line of the note, cut to the room there is.
    const QString flat = QString(note->text).replace(u'\n', u' ');
    // Leaves 64 pixels of the width free but never goes below 80: a width of 300 gives 236, a
    // width of 100 gives 80.
    const int room = std::max(width() - 64, 80);
    _button->setText(_button->fontMetrics().elidedText(flat, Qt::ElideRight, room));
}

void BoxNoteButton::open()
{
    // The dialog runs while this call waits, and the button may be deleted in that time; the
    // pointer then turns null and no member is touched afterwards.
    QPointer self(this);
    const std::optional<layout::LayoutNote> note = _doc.noteOf(_boxId);
    const QString initial = note ? note->text : QString();
    const std::optional<QString> answer
        = editLayoutNote(this, texts::layNoteFor(pageTexts(this), _label), initial);
    // An empty text is still an answer and is passed on; only a missing one stops here.
    if (!self || !answer)
        return;
    _onChanged(layout::setLayoutNote(_doc, *answer, std::nullopt, _boxId));
}
