#pragma once

#include "data/models/clients/contact.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Lets the user tick contacts of a business account; the ticked ones in list order, or none
/// when cancelled.
QCoro::Task<QList<Contact>> pickAccountContacts(
    QWidget *context, state::Scope &scope, QString accountId);
