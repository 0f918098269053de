#include "presentation/common/widgets/fields/plain_text_limit.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

void keepPlainTextWithin(QPlainTextEdit *edit, int maxLength)
{
    const QString text = edit->toPlainText();
    if (text.size() <= maxLength)
        return;
    // What was just typed or pasted ends at the cursor: the part past the limit goes.
    const qsizetype overflow = text.size() - maxLength;
    const qsizetype end = std::max<qsizetype>(edit->textCursor().position(), overflow);
    {
        const QSignalBlocker quiet(edit);
        edit->setPlainText(text.left(end - overflow) + text.mid(end));
    }
    QTextCursor at = edit->textCursor();
    at.setPosition(int(end - overflow));
    edit->setTextCursor(at);
}
