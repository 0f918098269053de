#pragma once

#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include <QDialog>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

/// Opens `dialog` without an event loop of its own, deletes it once it closed, and gives what
/// `read(dialog, result)` reads of it as it finished; an empty `Answer` when it went unfinished,
/// with the page that holds it.
template <typename Answer, typename Dialog, typename Read>
QCoro::Task<Answer> answerOf(Dialog *dialog, Read read)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto answer = std::make_shared<Answer>();
    QObject::connect(dialog, &QDialog::finished, dialog,
        [answer, dialog, read](int result) { *answer = read(*dialog, result); });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *answer;
}
