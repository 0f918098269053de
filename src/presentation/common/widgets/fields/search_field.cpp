/*
 * Merges the line edit's text and cursor signals into one `changed` signal, using the last
 * reported pair to drop repeats.
 */
#include "presentation/common/widgets/fields/search_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

SearchField::SearchField(const QString &hintText, QWidget *parent)
    : ui::TextField(QString(), parent)
{
    setObjectName(u"searchField"_s);
    setHint(hintText);
    setPrefixIcon(u"search"_s);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SearchField::editingValueChanged);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, &SearchField::editingValueChanged);
    connect(this, &FieldFrame::suffixIconClicked, this, [this] { setText(QString()); });
}

void SearchField::editingValueChanged()
{
    const QString current = text();
    const int cursor = lineEdit()->cursorPosition();
    // A keystroke changes both text and cursor and so can arrive twice; the second call finds the
    // same pair and stops.
    if (current == _lastText && cursor == _lastCursor)
        return;
    if (current.isEmpty() != _lastText.isEmpty())
        setSuffixIcon(current.isEmpty() ? QString() : u"close"_s);
    // Stored before the signal, so a handler that edits the field again is compared with the
    // current state.
    _lastText = current;
    _lastCursor = cursor;
    emit changed(current);
}
