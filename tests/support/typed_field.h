#pragma once

#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

namespace testsupport {

/// Types `text` into `field` with the mouse and the keys, in place of what it held.
inline void typeInto(ui::TextField &field, const QString &text)
{
    QLineEdit *edit = field.lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace testsupport
