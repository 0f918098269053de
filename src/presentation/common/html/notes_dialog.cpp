/*
 * Runs one round of note editing as a coroutine: askNotes builds a dialog around a QTextDocument
 * and its caller resumes with the text or with nothing. The document is the dialog's child and the
 * editor works on it, so the answer is read from the document and not from the editor widget.
 */
#include "presentation/common/html/notes_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/html/note_editor.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QTextDocument>

#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotesDialogWidth = 480;

class NotesDialog : public ui::Dialog {
public:
    NotesDialog(const QString &notes, const NotesDialogArgs &args, QWidget *parent)
        : ui::Dialog(texts::notes(pageTexts(parent)), parent)
        , _document(new QTextDocument(this))
    {
        setObjectName(args.name + u"Dialog"_s);
        const AppLocalizations l10n = pageTexts(parent);
        _document->setPlainText(notes);
        auto *editor = new NoteEditor(_document, l10n,
            { .hint = args.hint,
                .minLines = 4,
                .maxLines = 8,
                .maxLength = args.maxLength,
                .autofocus = true });
        editor->setObjectName(args.name + u"Editor"_s);
        contentLayout()->addWidget(editor);
        addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
            ->setObjectName(args.name + u"Cancel"_s);
        addAction(texts::save(l10n), ActionRole::Primary, QDialog::Accepted)
            ->setObjectName(args.name + u"Save"_s);
    }

    // Notes made only of spaces or line breaks come back as an empty string, which is still an
    // answer and differs from the nullopt of a cancelled dialog.
    [[nodiscard]] QString text() const { return _document->toPlainText().trimmed(); }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        const QRect standard = ui::Dialog::surfaceGeometry(overlay);
        // An overlay 1000 wide gives a surface 480 wide starting at (1000 - 480) / 2 = 260; one
        // 400 wide is filled from 0. Top and height stay those of the base class.
        const int shown = std::min(kNotesDialogWidth, overlay.width());
        return { (overlay.width() - shown) / 2, standard.y(), shown, standard.height() };
    }

private:
    QTextDocument *_document;
};

} // namespace

QCoro::Task<std::optional<QString>> askNotes(QWidget *context, QString notes, NotesDialogArgs args)
{
    // With no widget to open over, the caller gets the same result as for a cancel.
    if (!context)
        co_return std::nullopt;
    auto *dialog = new NotesDialog(notes, args, context);
    auto answering = answerOf<std::optional<QString>>(
        dialog, whenAccepted([](NotesDialog &view) { return view.text(); }));
    co_return co_await std::move(answering);
}
