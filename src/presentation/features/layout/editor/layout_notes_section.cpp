/*
 * Lists the notes of a drawing and lets the user add, change or delete them. setContent hands in
 * the drawing and the SKUs, and rebuild creates the rows again only when something they depend on
 * has changed. A click opens the note dialog, and its answer goes out as a whole new document
 * through the change action. The section never writes that result into its own copy, so the list
 * follows only with the next setContent.
 */
#include "presentation/features/layout/editor/layout_notes_section.h"

#include "features/layout/domain/layout_notes.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_note_dialog.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMarkerSize = 24;

// The disc that matches a note to the marker of its box on the drawings.
class NoteMarker final : public QWidget {
public:
    NoteMarker(std::optional<int> number, QWidget *parent)
        : QWidget(parent)
        , _number(number)
    {
        setFixedSize(kMarkerSize, kMarkerSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primary);
        painter.drawEllipse(rect());
        // Without a number the disc shows an icon instead: 5 pixels off each side of 24 leave it
        // 14 by 14.
        if (!_number) {
            ui::paintIcon(
                painter, QRectF(rect()).adjusted(5, 5, -5, -5), u"notes"_s, theme.colors.onPrimary);
            return;
        }
        QFont font = theme.font(theme.text.labelSmall);
        font.setPixelSize(12);
        painter.setFont(font);
        // Text is drawn with the pen, which was switched off for the disc, so it has to be set
        // again before drawText.
        painter.setPen(theme.colors.onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(*_number));
    }

private:
    std::optional<int> _number;
};

// Finds the box a note hangs on. The result is empty both for a note without a placement and for
// one whose box is not in the document. It is a copy, so it stays valid when the document is
// replaced.
std::optional<layout::BoxPlacement> boxOf(
    const layout::LayoutDocument &doc, const std::optional<QString> &placementId)
{
    if (!placementId)
        return std::nullopt;
    for (const layout::BoxPlacement &box : doc.placements()) {
        if (box.id == *placementId)
            return box;
    }
    return std::nullopt;
}

} // namespace

// Starts with an empty document and no rows, not even the header; those come with the first
// setContent.
LayoutNotesSection::LayoutNotesSection(Actions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
    , _doc(layout::LayoutDocument::Fields {})
    , _list(new QVBoxLayout(this))
{
    setObjectName(u"layoutNotes"_s);
    _list->setContentsMargins({});
    _list->setSpacing(ui::theme().spacing.xs);
}

void LayoutNotesSection::setContent(
    const layout::LayoutDocument &doc, const QHash<QString, QString> &skuByItem)
{
    // The document is stored even when rebuild then finds nothing to redraw, so a later click
    // works on the newest drawing and not on the one the rows were built from.
    _doc = doc;
    _skus = skuByItem;
    rebuild();
}

void LayoutNotesSection::rebuild()
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<layout::LayoutNote> notes = _doc.liveNotes();
    // The key joins the language with each note's id and text and its box's wall and SKU. Whatever
    // a row shows has to be part of it, or a change there would leave the old row standing. Moving
    // a box along its wall changes none of these, so the rows stay.
    QStringList key { l10n.languageCode() };
    for (const layout::LayoutNote &note : notes) {
        const std::optional<layout::BoxPlacement> box = boxOf(_doc, note.placementId);
        key.append(note.id + u'|' + note.text + u'|'
            + (box ? box->wallId + u'|' + _skus.value(box->catalogItemId, box->kind) : QString()));
    }
    const QString joined = key.join(u'\n');
    if (joined == _shown)
        return;
    _shown = joined;
    deleteLayoutItems(_list);

    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins({});
    auto *title = new QLabel(texts::layNotes(l10n), header);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    row->addWidget(title, 1);
    auto *add = new ui::Button(texts::layAddNote(l10n), ui::Button::Variant::Text, header);
    add->setObjectName(u"layoutAddNote"_s);
    add->setIconName(u"add"_s);
    row->addWidget(add);
    connect(add, &ui::Button::clicked, this, &LayoutNotesSection::addGeneralNote);
    _list->addWidget(header);
    if (notes.isEmpty()) {
        auto *hint = new QLabel(texts::layNotesHint(l10n), this);
        hint->setObjectName(u"layoutNotesHint"_s);
        hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
        hint->setWordWrap(true);
        _list->addWidget(hint);
    }
    // The number is the note's place among all live notes, general ones included. For a box note,
    // a general note and another box note the markers read 1, icon, 3.
    for (qsizetype i = 0; i < notes.size(); ++i)
        addNote(notes.at(i), int(i + 1));
}

void LayoutNotesSection::addNote(const layout::LayoutNote &note, int number)
{
    const std::optional<layout::BoxPlacement> box = boxOf(_doc, note.placementId);
    auto *row = new QWidget(this);
    row->setObjectName(u"layoutNote-"_s + note.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->addWidget(new NoteMarker(box ? std::optional(number) : std::nullopt, row));
    auto *tile = new ui::ListTile(
        note.text, box ? _skus.value(box->catalogItemId, box->kind) : QString(), row);
    tile->setObjectName(u"layoutNoteTile-"_s + note.id);
    line->addWidget(tile, 1);
    // The note is captured by value because the list it comes from is local to rebuild. Its text
    // is part of the key, so an edited note gets a new row with a new capture.
    connect(tile, &ui::ListTile::clicked, this, [this, note] { openNote(note); });
    _list->addWidget(row);
}

void LayoutNotesSection::openNote(const layout::LayoutNote &note)
{
    const std::optional<layout::BoxPlacement> box = boxOf(_doc, note.placementId);
    const AppLocalizations l10n = pageTexts(this);
    // Both the select action and the dialog's event loop run other code that may destroy this
    // section, so the pointer is checked after each before any member is used.
    QPointer self(this);
    if (box)
        _actions.select(box->wallId, box->id);
    if (!self)
        return;
    const QString title = box ? texts::layNoteFor(l10n, _skus.value(box->catalogItemId, box->kind))
                              : texts::layGeneralNote(l10n);
    const std::optional<QString> answer = editLayoutNote(this, title, note.text);
    // An empty answer is passed on as well, since that is how Delete arrives; only a cancelled
    // dialog is dropped. The change is applied to the document as it stands after the dialog
    // closes.
    if (self && answer)
        _actions.change(layout::setLayoutNote(_doc, *answer, note.id));
}

void LayoutNotesSection::addGeneralNote()
{
    QPointer self(this);
    const std::optional<QString> answer
        = editLayoutNote(this, texts::layGeneralNote(pageTexts(this)));
    // Unlike in openNote, a blank answer is dropped here, so saving only spaces creates no note.
    // Trimming serves the check alone: the text is passed on as typed, under a fresh id.
    if (self && answer && !answer->trimmed().isEmpty())
        _actions.change(layout::setLayoutNote(_doc, *answer, layout::newNoteId()));
}
