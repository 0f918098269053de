#pragma once

#include "data/models/messaging/changelog_interaction_summary.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTimer;

namespace ui {
class Button;
class CircularProgress;
class IconButton;
class TextArea;
} // namespace ui

/// The foot of a release card: like and dislike with their counts, the number of comments, and
/// the user's comment with a send button and a line telling how the last save went.
class ChangelogInteractionPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLongestComment = 2000;

    explicit ChangelogInteractionPanel(QWidget *parent = nullptr);

    /// Shows a new summary. The field follows the stored comment except while the user's own
    /// text waits for its save, and after a failed save, which keeps what was typed.
    void setSummary(
        const ChangelogInteractionSummary &summary, bool savingReaction, bool savingComment);
    /// How the last comment save went; the line under the field tells it for 4 s.
    void showCommentResult(bool saved);

signals:
    void reactionRequested(const QString &reaction);
    void commentRequested(const QString &comment);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class Feedback { none, saved, failed };

    [[nodiscard]] bool canSubmitComment() const;
    void submitComment();
    void updateControls();
    void retranslate();

    ChangelogInteractionSummary _summary;
    bool _savingReaction = false;
    bool _savingComment = false;
    QString _lastAppliedComment;
    std::optional<QString> _submitted;
    Feedback _feedback = Feedback::none;
    QLabel *_question;
    ui::Button *_like;
    ui::Button *_dislike;
    ui::CircularProgress *_reactionSpinner;
    QLabel *_comments;
    ui::TextArea *_comment;
    ui::IconButton *_send;
    ui::CircularProgress *_commentSpinner;
    QLabel *_feedbackLine;
    QTimer *_feedbackTimer;
};
