#include "state/readers.h"

#include "state/notifier_base.h"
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

QCoro::Task<> NotifierBase::readersSettled(QString resource)
{
    if (!mounted())
        co_return;
    Container &container = ref().container();
    const std::shared_ptr<detail::NodeBase> own = node().lock();
    // Named first: this compiler mishandles a braced list inside a co_await expression.
    QStringList resources { std::move(resource) };
    co_await state::readersSettled(container, std::move(resources));
    // Nothing may watch this notifier, which the change then only marked stale; the caller of
    // its write still expects its state to show the write.
    if (!own || own->disposed || !mounted())
        co_return;
    container.ensureFresh(*own);
    while (!own->disposed && own->loading())
        co_await detail::SettledAwaiter { own.get() };
}

} // namespace state
