#pragma once

#include <QString>
#include <QVariant>

class QWidget;

/// Leaves the page that holds `context`: closes it, handing `result` to whoever opened it, when
/// there is a page to return to; else goes to `fallback`.
void popOrGo(const QWidget *context, const QString &fallback, const QVariant &result = {});
