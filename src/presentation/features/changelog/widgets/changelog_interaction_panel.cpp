/*
 * Shows the reactions and comment of one release and reports what the user asks for. Clicks leave
 * as signals and change no count here; new values come in through setSummary(), and the end of a
 * comment save through showCommentResult(). Both store the state and then run updateControls() for
 * the look of the controls and retranslate() for the texts. _lastAppliedComment and _submitted
 * decide together whether a stored comment may replace what stands in the field.
 */
#include "presentation/features/changelog/widgets/changelog_interaction_panel.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "presentation/common/widgets/fields/plain_text_limit.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/theme_controller.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "ui/flow_layout.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// These accents also colour the feedback line: the like colour for a saved comment, the dislike
// colour for a failed one.
const QColor kLikeAccent = argb(fixedcolors::kForest);
const QColor kDislikeAccent = argb(fixedcolors::kBrick);
constexpr int kSaveSpinnerSize = 16;
// The comment field has room for this many lines; a longer comment scrolls.
constexpr int kCommentLines = 3;

// Starts hidden; updateControls() shows it while the matching save runs.
ui::CircularProgress *smallSpinner(QWidget *parent)
{
    auto *spinner = new ui::CircularProgress(parent);
    spinner->setDiameter(kSaveSpinnerSize);
    spinner->setStrokeWidth(2);
    spinner->hide();
    return spinner;
}

void styleReaction(ui::Button *button, bool active, const QColor &accent, const QString &icon)
{
    // The variant is set first because the fill read below has to be the one the accent will stand
    // on.
    button->setVariant(active ? ui::Button::Variant::Tonal : ui::Button::Variant::Outlined);
    // The accent on the button's own fill, darkened or lightened where it would not read there.
    button->setContentColor(active
            ? ReadableColor::readableOn(readableAccent(accent), button->containerColor())
            : ui::theme().colors.onSurfaceVariant);
    button->setIconName(icon);
}

} // namespace

ChangelogInteractionPanel::ChangelogInteractionPanel(QWidget *parent)
    : QWidget(parent)
    , _question(new QLabel(this))
    , _like(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _dislike(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _reactionSpinner(smallSpinner(this))
    , _comments(new QLabel(this))
    , _comment(new ui::TextArea(QString(), kCommentLines, this))
    , _send(new ui::IconButton(u"send"_s, ui::IconButton::Variant::Standard, this))
    , _commentSpinner(smallSpinner(this))
    , _feedbackLine(new QLabel(this))
    , _feedbackTimer(new QTimer(this))
{
    setObjectName(u"changelogInteractionPanel"_s);
    _like->setObjectName(u"changelogLike"_s);
    _dislike->setObjectName(u"changelogDislike"_s);
    _comments->setObjectName(u"changelogCommentCount"_s);
    _comment->setObjectName(u"changelogComment"_s);
    _send->setObjectName(u"changelogSendComment"_s);
    _feedbackLine->setObjectName(u"changelogCommentFeedback"_s);
    // Starting a running single-shot timer restarts it, so a second result within the 4 s gets its
    // full time.
    _feedbackTimer->setSingleShot(true);
    _feedbackTimer->setInterval(4s);

    const ui::Theme &theme = ui::theme();
    keepMutedText(_question);
    keepMutedText(_comments);
    _feedbackLine->setFont(theme.font(theme.text.bodySmall));

    // The question and the comment count stand as tall as the buttons, centred beside them,
    // and the count keeps its icon when the row wraps.
    const int rowHeight = _like->sizeHint().height();
    _question->setMinimumHeight(rowHeight);
    _question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *commentCount = new QWidget(this);
    commentCount->setMinimumHeight(rowHeight);
    auto *commentIcon = new QLabel(commentCount);
    commentIcon->setPixmap(
        ui::icon(u"chat_bubble_outline"_s, theme.colors.onSurfaceVariant, 18).pixmap(18, 18));
    _comments->setParent(commentCount);
    auto *countRow = new QHBoxLayout(commentCount);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->setSpacing(theme.spacing.xs);
    countRow->addWidget(commentIcon, 0, Qt::AlignVCenter);
    countRow->addWidget(_comments, 0, Qt::AlignVCenter);

    // Made without a parent because a widget has one top layout, and here that is the column
    // below, which takes this one in through addLayout().
    auto *reactions = new ui::FlowLayout(nullptr, theme.spacing.sm);
    reactions->addWidget(_question);
    reactions->addWidget(_like);
    reactions->addWidget(_dislike);
    reactions->addWidget(_reactionSpinner);
    reactions->addWidget(commentCount);

    auto *commentRow = new QHBoxLayout;
    commentRow->addWidget(_comment, 1);
    commentRow->addWidget(_commentSpinner, 0, Qt::AlignVCenter);
    commentRow->addWidget(_send, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    layout->addLayout(reactions);
    layout->addLayout(commentRow);
    layout->addWidget(_feedbackLine);

    connect(_like, &ui::Button::clicked, this, [this] { emit reactionRequested(u"like"_s); });
    connect(_dislike, &ui::Button::clicked, this, [this] { emit reactionRequested(u"dislike"_s); });
    // The length limit is applied before the controls are updated, so the send button is judged by
    // the text that remains.
    connect(_comment, &ui::TextArea::textChanged, this, [this] {
        keepPlainTextWithin(_comment->textEdit(), kLongestComment);
        updateControls();
    });
    connect(_send, &ui::IconButton::clicked, this, &ChangelogInteractionPanel::submitComment);
    // The accents are computed from the current theme and set as fixed colours, so they must be
    // worked out again when it changes. retranslate() is needed too, as it colours the feedback
    // line.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        updateControls();
        retranslate();
    });
    connect(_feedbackTimer, &QTimer::timeout, this, [this] {
        _feedback = Feedback::none;
        retranslate();
    });
    // Gives the controls their first look and texts before a summary arrives.
    setSummary(_summary, false, false);
}

// The field is rewritten only when the stored comment differs from the one last applied. With
// "Nice" applied and "Nice work" typed but not sent, a summary that merely raises the like count
// still carries "Nice" and leaves the typing alone; one that carries "Great" replaces it. No
// comment counts as an empty one, so a removed comment clears the field.
void ChangelogInteractionPanel::setSummary(
    const ChangelogInteractionSummary &summary, bool savingReaction, bool savingComment)
{
    _summary = summary;
    _savingReaction = savingReaction;
    _savingComment = savingComment;
    const QString stored = summary.userComment.value_or(QString());
    if (!_submitted && stored != _lastAppliedComment) {
        // Recorded before the field changes, so an update set off by setText() already compares
        // with the new value and leaves the send button off.
        _lastAppliedComment = stored;
        _comment->setText(stored);
        _comment->textEdit()->moveCursor(QTextCursor::End);
    }
    updateControls();
    retranslate();
}

// Reads the stored comment from _summary, so the summary with the new comment must have gone
// through setSummary() first; otherwise a successful save would put the old text back. After a
// failure the typed text stays: with "A" stored and "AB" typed, the two still differ, and the send
// button is available again once _savingComment is false.
void ChangelogInteractionPanel::showCommentResult(bool saved)
{
    const QString stored = _summary.userComment.value_or(QString());
    _lastAppliedComment = stored;
    if (saved) {
        _comment->setText(stored);
        _comment->textEdit()->moveCursor(QTextCursor::End);
    }
    // Ends the wait: from here on setSummary() may write to the field again.
    _submitted.reset();
    _feedback = saved ? Feedback::saved : Feedback::failed;
    _feedbackTimer->start();
    updateControls();
    retranslate();
}

bool ChangelogInteractionPanel::canSubmitComment() const
{
    // Spaces at the ends do not count as a change: "Nice " against "Nice" cannot be sent. An
    // emptied field can be sent when a comment was stored, which is how the user clears it.
    return !_savingComment && _comment->text().trimmed() != _lastAppliedComment.trimmed();
}

void ChangelogInteractionPanel::submitComment()
{
    if (!canSubmitComment())
        return;
    // Set before the signal, since a directly connected slot runs inside the emit and may call
    // setSummary() at once; the field is then already protected. The signal carries the text as
    // typed, with its outer spaces.
    _submitted = _comment->text().trimmed();
    emit commentRequested(_comment->text());
}

void ChangelogInteractionPanel::updateControls()
{
    styleReaction(_like, _summary.isLiked(), kLikeAccent,
        _summary.isLiked() ? u"thumb_up"_s : u"thumb_up_off_alt"_s);
    styleReaction(_dislike, _summary.isDisliked(), kDislikeAccent,
        _summary.isDisliked() ? u"thumb_down"_s : u"thumb_down_off_alt"_s);
    _like->setText(QString::number(_summary.likesCount));
    _dislike->setText(QString::number(_summary.dislikesCount));
    // Both buttons lock during a reaction save, so a second reaction cannot be asked for before
    // the first is settled.
    _like->setEnabled(!_savingReaction);
    _dislike->setEnabled(!_savingReaction);
    _reactionSpinner->setVisible(_savingReaction);
    // Read-only rather than disabled, so the text being saved stays legible and cannot drift from
    // what was sent. The spinner takes the place of the send button meanwhile.
    _comment->textEdit()->setReadOnly(_savingComment);
    _commentSpinner->setVisible(_savingComment);
    _send->setVisible(!_savingComment);
    _send->setEnabled(canSubmitComment());
}

// Also writes the comment count and the feedback line, which depend on state, so it must run after
// a state change and not just after a change of language.
void ChangelogInteractionPanel::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _question->setText(texts::changelogWasHelpful(l10n));
    _like->setToolTip(texts::changelogLike(l10n));
    _dislike->setToolTip(texts::changelogDislike(l10n));
    _send->setToolTip(texts::send(l10n));
    _comments->setText(texts::changelogCommentsCount(l10n, int(_summary.commentsCount)));
    _comment->setLabel(texts::commentOptional(l10n));
    _comment->setHint(texts::changelogCommentHint(l10n));
    setTextColor(
        _feedbackLine, readableAccent(_feedback == Feedback::saved ? kLikeAccent : kDislikeAccent));
    // Worked out from _feedback each time, so a message still on show changes language with the
    // rest.
    _feedbackLine->setText(_feedback == Feedback::saved ? texts::changelogCommentSaved(l10n)
            : _feedback == Feedback::failed             ? texts::changelogCommentError(l10n)
                                                        : QString());
    // A hidden widget takes no room in the layout, so the card has no empty line at its foot
    // without feedback.
    _feedbackLine->setVisible(_feedback != Feedback::none);
}

void ChangelogInteractionPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
