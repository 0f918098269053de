/*
 * Puts a line edit's text into capitals after each edit by the user.
 */
#include "presentation/features/catalog/shared/capitals_as_typed.h"

#include <QLineEdit>

void keepCapitalsAsTyped(QLineEdit *edit)
{
    edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhUppercaseOnly);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int cursor = edit->cursorPosition();
        // setText moves the cursor to the end but does not emit textEdited, so this handler does
        // not set itself off.
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}
