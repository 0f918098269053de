/*
 * Runs a modal editor for one note's text and hands back what the user decided. The pressed button
 * becomes the dialog's result code, the finished handler turns that code into the answer, and
 * editLayoutNote returns it once exec ends. Each change of the text passes through
 * keepWithinLimit, which also refreshes the counter below the field.
 */
#include "presentation/features/layout/editor/layout_note_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/widgets/fields/plain_text_limit.h"

#include "ui/buttons/button.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Must differ from QDialog::Rejected (0) and QDialog::Accepted (1), because the finished handler
// tells the buttons apart by this code alone.
constexpr int kDeleteNote = 3;
constexpr int kNoteLines = 3;

} // namespace

LayoutNoteDialog::LayoutNoteDialog(const QString &title, const QString &initial, QWidget *parent)
    : ui::Dialog(title, parent)
    , _field(new ui::TextArea(QString(), kNoteLines))
{
    setObjectName(u"layoutNoteDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _field->setObjectName(u"layoutNoteText"_s);
    _field->setText(initial.left(kMaxLength));
    contentLayout()->addWidget(_field);
    // Called by hand because textChanged is connected only further down; otherwise the counter
    // would not appear until the first edit.
    keepWithinLimit();
    if (!initial.isEmpty()) {
        addAction(texts::layNoteDelete(l10n), ActionRole::DestructiveSecondary, kDeleteNote)
            ->setObjectName(u"layoutNoteDelete"_s);
    }
    addAction(texts::layNoteCancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutNoteCancel"_s);
    addAction(texts::layNoteSave(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"layoutNoteSave"_s);
    connect(_field, &ui::TextArea::textChanged, this, &LayoutNoteDialog::keepWithinLimit);
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted)
            _answer = _field->text();
        else if (result == kDeleteNote)
            _answer = QString();
    });
    _field->textEdit()->setFocus();
    _field->textEdit()->moveCursor(QTextCursor::End);
}

void LayoutNoteDialog::keepWithinLimit()
{
    QPlainTextEdit *edit = _field->textEdit();
    keepPlainTextWithin(edit, kMaxLength);
    // The size is read after the trim and counts UTF-16 units, so one emoji outside the basic
    // plane uses 2 of the 500.
    _field->setHelperText(
        texts::layNoteCount(pageTexts(this), int(edit->toPlainText().size()), kMaxLength));
}

std::optional<QString> editLayoutNote(QWidget *parent, const QString &title, const QString &initial)
{
    LayoutNoteDialog dialog(title, initial, parent);
    dialog.exec();
    return dialog.answer();
}
