/*
 * Joins a text field, a send button and a popup of names into one message composer. Each change of
 * the text runs updateSuggestions, which finds the "@" before the cursor and rebuilds the popup
 * from the matching members. Picking a name rewrites that part of the text and records the member
 * in _picked. Sending checks those records against the final text, since a picked mention may have
 * been deleted again, and passes the remaining ids to onSend.
 */
#include "presentation/common/chat/chat_input.h"

#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxSuggestions = 6;

} // namespace

ChatInput::ChatInput(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _field(new ui::TextField({}, this))
    , _send(new ui::IconButton(u"send"_s, ui::IconButton::Variant::Filled, this))
    , _popup(new QListWidget(this))
{
    setObjectName(u"chatInput"_s);
    _field->setObjectName(u"chatInputField"_s);
    _field->setHint(_args.hint);
    _send->setObjectName(u"chatInputSend"_s);
    _popup->setObjectName(u"chatInputSuggestions"_s);
    _popup->setVisible(false);
    _popup->setMaximumHeight(160);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_popup);
    auto *row = new QHBoxLayout;
    row->addWidget(_field, 1);
    row->addWidget(_send);
    column->addLayout(row);
    _field->lineEdit()->installEventFilter(this);
    connect(_field, &ui::TextField::textChanged, this, &ChatInput::updateSuggestions);
    // While names are showing, Enter completes the mention instead of sending; once Escape has
    // hidden them, it sends. The name is taken as its own string, because pickSuggestion clears
    // the list and its items with it.
    connect(_field, &ui::TextField::returnPressed, this, [this] {
        if (_popup->isVisible() && _popup->count() > 0)
            pickSuggestion(_popup->item(std::max(0, _popup->currentRow()))->text());
        else
            send();
    });
    connect(_send, &ui::IconButton::clicked, this, &ChatInput::send);
    connect(_popup, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { pickSuggestion(item->text()); });
}

void ChatInput::setMembers(QList<MentionCandidate> members)
{
    _args.members = std::move(members);
    updateSuggestions();
}

qsizetype ChatInput::mentionStart() const
{
    const QString text = _field->text();
    const qsizetype cursor = _field->lineEdit()->cursorPosition();
    // The "@" must open the text or follow a space: "Hi @An" gives 3, but "a@b" gives -1, so an
    // e-mail address offers no names.
    const qsizetype at = text.lastIndexOf(u'@', cursor - 1);
    if (at < 0 || (at > 0 && !text.at(at - 1).isSpace()))
        return -1;
    // A mention being typed holds letters and single spaces only.
    const QString typed = text.mid(at + 1, cursor - at - 1);
    for (const QChar c : typed) {
        if (!c.isLetterOrNumber() && c != u' ')
            return -1;
    }
    return typed.contains(u"  "_s) ? -1 : at;
}

QStringList ChatInput::suggestions() const
{
    const qsizetype at = mentionStart();
    if (at < 0)
        return {};
    const qsizetype cursor = _field->lineEdit()->cursorPosition();
    const QString typed = _field->text().mid(at + 1, cursor - at - 1);
    QStringList names;
    for (const MentionCandidate &member : _args.members) {
        // Right after "@" the typed part is empty and matches every name, so the first six
        // eligible members are offered, in list order.
        if (member.userId != _args.currentUserId && !member.name.isEmpty()
            && member.name.startsWith(typed, Qt::CaseInsensitive) && names.size() < kMaxSuggestions)
            names.append(member.name);
    }
    return names;
}

void ChatInput::updateSuggestions()
{
    const QStringList names = suggestions();
    _popup->clear();
    _popup->addItems(names);
    _popup->setVisible(!names.isEmpty());
    if (!names.isEmpty())
        _popup->setCurrentRow(0);
}

void ChatInput::pickSuggestion(const QString &name)
{
    // The position is worked out afresh, since the text or cursor may have changed since the list
    // was filled; without a mention in progress nothing is replaced.
    const qsizetype at = mentionStart();
    if (at < 0)
        return;
    for (const MentionCandidate &member : _args.members) {
        if (member.name == name && member.userId != _args.currentUserId) {
            _picked.append(member);
            break;
        }
    }
    QString text = _field->text();
    const qsizetype cursor = _field->lineEdit()->cursorPosition();
    const QString inserted = u"@"_s + name + u' ';
    // With "Hi @An" and the cursor at 6, the three characters from 3 on become "@Anna ", and the
    // cursor lands at 9, after the space.
    text.replace(at, cursor - at, inserted);
    _field->setText(text);
    _field->lineEdit()->setCursorPosition(int(at + inserted.size()));
    updateSuggestions();
}

std::optional<QStringList> ChatInput::mentionedIds(const QString &text) const
{
    QStringList ids;
    for (const MentionCandidate &member : _picked) {
        if (text.contains(u"@"_s + member.name) && !ids.contains(member.userId))
            ids.append(member.userId);
    }
    // No mentions is reported as nullopt, so onSend does not get an empty list.
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

void ChatInput::send()
{
    const QString text = _field->text().trimmed();
    if (text.isEmpty())
        return;
    // The ids must be gathered before _picked is cleared. The field is emptied before the callback
    // runs, so a handler that calls restore at once keeps its text.
    const auto ids = mentionedIds(text);
    _picked.clear();
    _field->setText(QString());
    if (_args.onSend)
        _args.onSend(text, ids);
}

void ChatInput::restore(const QString &text, const std::optional<QStringList> &mentionedIds)
{
    _field->setText(text);
    // Refilling _picked is what lets the next send find these people again; an id no longer among
    // the members is left out.
    for (const MentionCandidate &member : _args.members) {
        if (mentionedIds && mentionedIds->contains(member.userId))
            _picked.append(member);
    }
}

bool ChatInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _field->lineEdit() && event->type() == QEvent::KeyPress && _popup->isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int count = _popup->count();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // Adding count keeps the sum from going negative: with three rows, Up from row 0 gives
            // (0 - 1 + 3) % 3 = 2, and Down from row 2 gives 0. The popup is shown only with names
            // in it, so count is not zero here.
            _popup->setCurrentRow((_popup->currentRow() + step + count) % count);
            return true;
        }
        if (key == Qt::Key_Escape) {
            _popup->setVisible(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
