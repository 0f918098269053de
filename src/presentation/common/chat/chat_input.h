#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QListWidget;
namespace ui {
class IconButton;
class TextField;
} // namespace ui

/// Someone a message can name with "@".
struct MentionCandidate {
    QString userId;
    QString name;
};

/// The field where a message is written. Typing "@" offers the candidates whose names start
/// with what follows it; sending hands over the trimmed text and the ids of the people picked
/// whose "@name" is still in it, then clears the field.
class ChatInput : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString hint;
        QList<MentionCandidate> members;
        /// Never offered: nobody mentions himself.
        QString currentUserId;
        std::function<void(const QString &, const std::optional<QStringList> &)> onSend;
    };

    explicit ChatInput(Args args, QWidget *parent = nullptr);

    void setMembers(QList<MentionCandidate> members);
    [[nodiscard]] const QList<MentionCandidate> &members() const { return _args.members; }
    [[nodiscard]] ui::TextField *field() const { return _field; }
    /// The names offered for the "@" being typed; empty while none is.
    [[nodiscard]] QStringList suggestions() const;
    /// Puts the suggestion `name` in place of the "@" being typed.
    void pickSuggestion(const QString &name);
    void send();
    /// Puts back a text handed over before, with the people it named (a send that failed).
    void restore(const QString &text, const std::optional<QStringList> &mentionedIds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSuggestions();
    [[nodiscard]] qsizetype mentionStart() const;
    [[nodiscard]] std::optional<QStringList> mentionedIds(const QString &text) const;

    Args _args;
    QList<MentionCandidate> _picked;
    ui::TextField *_field;
    ui::IconButton *_send;
    QListWidget *_popup;
};
