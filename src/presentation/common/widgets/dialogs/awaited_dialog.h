#pragma once

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <type_traits>

class QDialog;

/// Opens `dialog` and waits until it closes. True when it was accepted and still exists; then
/// `readAccepted` runs while its fields can still be read. The dialog is deleted later either
/// way (a dialog destroyed with its page counts as not accepted).
QCoro::Task<bool> openAndAwaitAccepted(QDialog *dialog, std::function<void()> readAccepted = {});

/// Opens `dialog`, waits until it closes and answers what `read` makes of it when it was
/// accepted, nothing otherwise.
template <typename Read>
QCoro::Task<std::optional<std::invoke_result_t<Read &>>> awaitDialogAnswer(
    QDialog *dialog, Read read)
{
    std::optional<std::invoke_result_t<Read &>> answer;
    auto closing = openAndAwaitAccepted(dialog, [&answer, &read] { answer = read(); });
    co_await std::move(closing);
    co_return answer;
}
