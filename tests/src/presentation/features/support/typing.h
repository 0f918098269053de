#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace ticketcomposetest {

/// Types `text` into `target` key by key, accents included, a line break as the return key.
inline void typeInto(QWidget *target, const QString &text)
{
    for (const QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace ticketcomposetest
