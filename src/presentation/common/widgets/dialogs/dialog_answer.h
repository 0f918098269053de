#pragma once

#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include <QDialog>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <type_traits>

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

/// Readings for `answerOf`: the code the dialog finished with (QDialog::Rejected for one that went
/// with its page, as `answerOf` then gives 0), and whether it was accepted.
inline int finishedCode(const QDialog &, int result)
{
    return result;
}
inline bool finishedAccepted(const QDialog &, int result)
{
    return result == QDialog::Accepted;
}

/// The reading for `answerOf` that gives what `read(dialog)` reads of a dialog that closed
/// accepted, and nothing for one closed any other way.
template <typename Read> auto whenAccepted(Read read)
{
    return
        [read](auto &dialog, int result)
            -> std::optional<std::decay_t<std::invoke_result_t<const Read &, decltype(dialog)>>> {
            if (result != QDialog::Accepted)
                return std::nullopt;
            return read(dialog);
        };
}
