#include "state/readers.h"

#include "state/ref.h"

namespace state {

namespace {

// Resumes on the next turn of the event loop, after the change notices already queued.
struct NextTurn {
    QObject *context;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QMetaObject::invokeMethod(
            context, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};

} // namespace

QCoro::Task<> readersSettled(Container &container, QStringList resources)
{
    // The write that led here announced its change on the next turn; let it arrive first.
    co_await NextTurn { &container.context() };
    container.settle();
    for (const auto &reader : container.readersOf(resources)) {
        while (!reader->disposed && reader->observed() && reader->loading())
            co_await detail::SettledAwaiter { reader.get() };
    }
}

} // namespace state
