/*
 * Shows one of a project's two notes, the description or the internal note, and lets the user
 * switch, copy and edit them. The mode flag _internal picks the text, the colours and the field
 * that gets written. Any change of project, theme, mode or saving state goes through render(),
 * which replaces the whole card. Editing runs from edit() through runAction to saveNote(), and the
 * new text reaches the card through the watched project bundle, not from the dialog.
 */
#include "presentation/features/projects/project_page/project_notes_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/html/note_format_bar.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic
// plane, such as most emoji, uses two.
constexpr int kNoteMaxLength = 5000;
constexpr int kNoteDialogWidth = 420;

// Missing, empty and whitespace-only notes are treated alike.
bool blank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

/// The faded prompt of an empty note; a click opens the editor.
class AddNotesPrompt : public QLabel {
public:
    AddNotesPrompt(const QString &text, std::function<void()> onClick)
        : QLabel(text)
        , _onClick(std::move(onClick))
    {
        setObjectName(u"projectNotesPrompt"_s);
        setCursor(Qt::PointingHandCursor);
        // The muted text colour: faded further it would not read on the tinted card.
        keepMutedText(this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

/// Keeps a plain text edit within a number of characters.
void limitLength(QPlainTextEdit *edit, int limit)
{
    // setPlainText below emits textChanged again; that nested call finds the text within the limit
    // and returns, which ends the recursion.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
        const QString text = edit->toPlainText();
        if (text.size() <= limit)
            return;
        QTextCursor cursor = edit->textCursor();
        // Replacing the text resets the cursor, so its place is saved first and capped at the new
        // end: with a limit of 5000, position 5003 becomes 5000 and position 40 stays 40.
        const int position = std::min(cursor.position(), limit);
        edit->setPlainText(text.left(limit));
        cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    });
}

} // namespace

// Ignores surrounding whitespace and treats a missing note as empty, so "Call " against "Call", or
// "" against no note, is no change.
bool projectNoteChanged(const std::optional<QString> &stored, const QString &edited)
{
    return edited.trimmed() != stored.value_or(QString()).trimmed();
}

ProjectNotesCard::ProjectNotesCard(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectNotesCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_projectId), this, [this](const auto &bundle) {
            // A bundle without a value, as while loading or after a failure, leaves the last known
            // project in place, so its note stays visible.
            if (bundle.hasValue())
                _project = bundle.value().project;
            render();
        });
    // Takes a bundle that is already loaded, so the first render can show the note.
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    if (bundle.hasValue())
        _project = bundle.value().project;
    // The tint is stronger in the dark theme.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &ProjectNotesCard::render);
    render();
}

ProjectNotesCard::~ProjectNotesCard() = default;

std::optional<QString> ProjectNotesCard::currentText() const
{
    // No project yet reads as no note, and the card then shows the prompt to add one.
    if (!_project)
        return std::nullopt;
    return _internal ? _project->internalNotes : _project->description;
}

void ProjectNotesCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // Taking a widget out of a layout does not hide it, so the old card is hidden to keep it from
    // showing next to the new one. deleteLater leaves it alive until control returns to the event
    // loop, so a handler of one of its buttons can still finish.
    if (_card) {
        _layout->removeWidget(_card);
        _card->hide();
        _card->deleteLater();
    }
    const std::optional<QString> text = currentText();
    QWidget *body = nullptr;
    if (blank(text)) {
        body = new AddNotesPrompt(texts::addNotes(l10n), [this] { edit(); });
    } else {
        auto *note = new NoteText(text->trimmed());
        note->setObjectName(u"projectNotesText"_s);
        body = note;
    }
    const QColor tint
        = QColor::fromRgba(_internal ? fixedcolors::kAmber500 : fixedcolors::kBlue500);
    SectionCardOptions options { .child = body,
        .title = _internal ? texts::internalNotes(l10n) : texts::notes(l10n),
        .subtitle = _internal ? texts::internalNotesHint(l10n) : QString(),
        .icon = _internal ? u"lock"_s : u"notes"_s,
        .trailing = titleActions(text),
        .backgroundColor = AppGlass::tintFill(tint, ui::theme().brightness()),
        .titleColor = QColor::fromRgba(_internal ? fixedcolors::kAmber800 : fixedcolors::kBlue500),
        .accentColor
        = QColor::fromRgba(_internal ? fixedcolors::kAmber700 : fixedcolors::kBlue500) };
    _card = new SectionCard(options);
    _card->setObjectName(_internal ? u"projectInternalNotes"_s : u"projectNotes"_s);
    _layout->addWidget(_card);
}

// Builds the buttons beside the title anew for each render. The mode switch is there in every
// state; copy needs a note that is not blank, and while a save runs a loader takes the place of
// copy and edit, so no second edit starts from here.
QWidget *ProjectNotesCard::titleActions(const std::optional<QString> &text)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto *toggle = new ui::SegmentedButton;
    toggle->setObjectName(u"projectNotesMode"_s);
    toggle->addSegment(QString(), u"notes"_s);
    toggle->addSegment(QString(), u"lock"_s);
    // Set before the signal is connected, so the initial selection does not run the handler.
    toggle->setSelected({ _internal ? 1 : 0 });
    toggle->setToolTip(_internal ? texts::internalNotes(l10n) : texts::notes(l10n));
    connect(toggle, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        // Ignores an empty selection and one that matches the current mode: with _internal true,
        // {1} is dropped and {0} goes on.
        if (chosen.isEmpty() || chosen.contains(1) == _internal)
            return;
        const bool internal = chosen.contains(1);
        // Rendering replaces this very toggle, so the switch is queued until its signal has been
        // delivered. With the card as context, the call is dropped if the card is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, internal] {
                _internal = internal;
                render();
            },
            Qt::QueuedConnection);
    });
    row->addWidget(toggle);
    if (_saving) {
        row->addWidget(new AppLoader(16));
        return holder;
    }
    if (!blank(text)) {
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"projectNotesCopy"_s);
        copy->setToolTip(texts::copy(l10n));
        // The copied text is fixed here and is the same trimmed text the card shows.
        const QString trimmed = text->trimmed();
        connect(copy, &ui::IconButton::clicked, this,
            [this, trimmed] { ClipboardHelper::copy(this, pageTexts(this), trimmed); });
        row->addWidget(copy);
    }
    auto *editButton = new ui::IconButton(blank(text) ? u"add"_s : u"edit"_s);
    editButton->setObjectName(u"projectNotesEdit"_s);
    editButton->setToolTip(blank(text) ? texts::addNotes(l10n) : texts::editNotes(l10n));
    connect(editButton, &ui::IconButton::clicked, this, &ProjectNotesCard::edit);
    row->addWidget(editButton);
    return holder;
}

void ProjectNotesCard::edit()
{
    const AppLocalizations l10n = pageTexts(this);
    // Mode and stored text are fixed when the dialog opens, so the save is compared with and
    // written to the note that was opened, even if the card renders again meanwhile.
    const bool internal = _internal;
    const std::optional<QString> stored = currentText();
    auto *dialog
        = new ui::Dialog(internal ? texts::internalNotes(l10n) : texts::notes(l10n), window());
    dialog->setObjectName(u"projectNotesDialog"_s);
    auto *field = new ui::TextArea(QString(), 6);
    field->setObjectName(u"projectNotesField"_s);
    field->setText(stored.value_or(QString()));
    field->setHelperText(
        internal ? texts::internalNotesHint(l10n) : texts::projectDescriptionHelper(l10n));
    field->setFixedWidth(kNoteDialogWidth);
    // Connected after the stored text is filled in, so the limit acts from the user's first change
    // on.
    limitLength(field->textEdit(), kNoteMaxLength);
    dialog->contentLayout()->addWidget(new NoteFormatBar(field->textEdit(), l10n));
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"projectNotesCancel"_s);
    ui::Button *save = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    save->setObjectName(u"projectNotesSave"_s);
    connect(save, &ui::Button::clicked, this, [this, dialog, field, save, internal, stored] {
        const QString edited = field->text().trimmed();
        // An unchanged note closes the dialog without a write.
        if (!projectNoteChanged(stored, edited)) {
            dialog->accept();
            return;
        }
        // Blocks a second save while the first one runs; the failure handler enables the button
        // again.
        save->setEnabled(false);
        runAction(this,
            [this, dialog, internal, edited] { return saveNote(dialog, internal, edited); },
            { .failed = [this, dialog, save](const std::exception_ptr &) {
                // The dialog stays open with what the user typed, to try again.
                _saving = false;
                render();
                if (dialog)
                    save->setEnabled(true);
            } });
    });
    // The dialog's parent is the window, not the card, so it is deleted here on finishing, whether
    // accepted or rejected.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // open() returns at once, so the lines below place the cursor at the end of the text and focus
    // the field while the dialog is showing.
    dialog->open();
    field->textEdit()->moveCursor(QTextCursor::End);
    field->textEdit()->setFocus();
}

// Writes one note and then closes the dialog. If the write throws, everything after the co_await
// is skipped, and the failure handler in edit() resets _saving.
QCoro::Task<> ProjectNotesCard::saveNote(QPointer<ui::Dialog> dialog, bool internal, QString text)
{
    // The card and the dialog can both be destroyed during the wait, so each is held by a QPointer
    // and checked before use afterwards.
    QPointer<ProjectNotesCard> self(this);
    _saving = true;
    render();
    // Only the field of the edited mode is set; the other stays as the update was created. A note
    // the user emptied is sent as an empty string.
    ProjectNotesUpdate update { .id = _projectId };
    if (internal)
        update.internalNotes = text;
    else
        update.description = text;
    auto saving = saveProjectNotes(_scope, std::move(update));
    co_await std::move(saving);
    if (dialog)
        dialog->accept();
    // The card's project follows the write's change notice.
    if (!self)
        co_return;
    // Cleared before rendering, or the new card would still show the loader instead of the
    // buttons.
    _saving = false;
    render();
}
