/*
 * Keeps provider states current as a dependency graph: a change only marks nodes, and the work
 * follows later in one pass. Marked nodes, changed nodes, disposal candidates and answered waiters
 * each have a queue, and schedule posts one settle for them all. Settling rebuilds, disposes,
 * notifies and resumes in that order, and repeats while callbacks add work. A direct read goes
 * through ensureFresh instead. The node queues hold weak pointers, so being listed keeps no node
 * alive and the disposed flag is tested again on the way out.
 */
#include "state/container.h"

#include "state/ref.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcState, "torvanel.state")

namespace state {

namespace {

// Listeners that keep changing state from their callbacks are cut off here and resumed on the
// next turn, so one bad listener cannot freeze the event loop.
constexpr int kMaxSettleRounds = 64;

// The last element fills the gap, so the order is not kept; a node that is not listed changes
// nothing.
void eraseOne(std::vector<detail::NodeBase *> &nodes, const detail::NodeBase *node)
{
    const auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) {
        *it = nodes.back();
        nodes.pop_back();
    }
}

} // namespace

namespace detail {

NodeBase::NodeBase(Container &owner, NodeKey nodeKey)
    : container(&owner)
    , key(std::move(nodeKey))
{ }

NodeBase::~NodeBase() = default;

} // namespace detail

Subscription::Subscription(
    std::weak_ptr<detail::NodeBase> node, std::shared_ptr<detail::ListenerBase> listener)
    : _node(std::move(node))
    , _listener(std::move(listener))
{ }

Subscription::Subscription(Subscription &&other) noexcept
    : _node(std::move(other._node))
    , _listener(std::move(other._listener))
{ }

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        cancel();
        _node = std::move(other._node);
        _listener = std::move(other._listener);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (!_listener)
        return;
    // notify walks a copy of the listener list, so removal alone would not stop a callback later
    // in the same walk; the flag does.
    _listener->active = false;
    if (const auto node = _node.lock(); node && !node->disposed && node->container)
        node->container->removeListener(*node, *_listener);
    _listener.reset();
    _node.reset();
}

bool Subscription::active() const
{
    const auto node = _node.lock();
    return _listener && node && !node->disposed;
}

Container::Container() = default;

Container::~Container()
{
    _destroying = true;
    // Coroutines still awaiting a provider learn that it is gone, so their frames end. One that
    // turns to another provider then builds it here: that one ends with the container too.
    while (!_nodes.empty() || !_readyWaiters.empty()) {
        while (!_nodes.empty()) {
            const auto node = _nodes.begin()->second;
            dispose(*node);
        }
        for (const auto handle : std::exchange(_readyWaiters, {}))
            handle.resume();
    }
}

void Container::schedule()
{
    if (_scheduled || _destroying)
        return;
    _scheduled = true;
    // A burst of changes posts a single settle. With _context as receiver, Qt drops the queued
    // call if the container is destroyed first.
    QMetaObject::invokeMethod(
        &_context,
        [this] {
            _scheduled = false;
            settle();
        },
        Qt::QueuedConnection);
}

void Container::settle()
{
    // A callback that calls settle returns at once; the loop already running, or the next turn,
    // takes up what it added.
    if (_settling)
        return;
    _settling = true;
    for (int round = 0; round < kMaxSettleRounds; ++round) {
        if (_stale.empty() && _changed.empty() && _disposalCandidates.empty()
            && _readyWaiters.empty())
            break;
        refreshStale();
        disposeUnused();
        // Swapping in an empty queue lets callbacks append to _changed while this batch is walked;
        // their entries wait for the next round.
        for (const auto &weak : std::exchange(_changed, {})) {
            if (const auto node = weak.lock(); node && !node->disposed)
                node->notify();
        }
        for (const auto handle : std::exchange(_readyWaiters, {}))
            handle.resume();
    }
    _settling = false;
    if (!_stale.empty() || !_changed.empty() || !_disposalCandidates.empty()
        || !_readyWaiters.empty())
        schedule();
}

void Container::refreshStale()
{
    // The nodes are kept alive by `alive` and walked in `order`, so that ordering them moves
    // plain pointers.
    std::vector<std::shared_ptr<detail::NodeBase>> alive;
    std::vector<detail::NodeBase *> order;
    alive.reserve(_stale.size());
    order.reserve(_stale.size());
    for (const auto &weak : std::exchange(_stale, {})) {
        if (auto node = weak.lock(); node && !node->disposed) {
            order.push_back(node.get());
            alive.push_back(std::move(node));
        }
    }
    // Shallow nodes first, so that a node's dependencies are fresh when it is checked and the
    // walk never recurses down a long chain. Marking usually lists them so already.
    const auto shallower
        = [](const detail::NodeBase *a, const detail::NodeBase *b) { return a->depth < b->depth; };
    if (!std::is_sorted(order.begin(), order.end(), shallower))
        std::stable_sort(order.begin(), order.end(), shallower);
    for (detail::NodeBase *node : order) {
        // An earlier rebuild in this walk may have refreshed the node or removed its last reader.
        // A node nobody watches keeps its mark until ensureFresh is called for it.
        if (node->disposed || node->status == detail::Status::Clean || !node->observed())
            continue;
        try {
            ensureFresh(*node);
        } catch (const std::exception &failure) {
            qCWarning(lcState) << "a provider failed while rebuilding:" << failure.what();
        }
    }
}

// Dirty rebuilds, while Check means only that something further up may have changed. For Check the
// dependencies are refreshed in order and their versions compared: one seen at version 3 that is
// still at 3 after its own rebuild, because the result was equal, gives no reason to build, and
// the node turns Clean.
void Container::ensureFresh(detail::NodeBase &node)
{
    if (node.status == detail::Status::Clean)
        return;
    if (node.building)
        throw std::logic_error("a provider depends on itself");
    if (node.status == detail::Status::Check) {
        for (std::size_t i = 0; i < node.dependencies.size(); ++i) {
            const auto dependency = node.dependencies[i];
            ensureFresh(*dependency.node);
            if (dependency.node->version != dependency.seenVersion) {
                node.status = detail::Status::Dirty;
                break;
            }
        }
        if (node.status == detail::Status::Check) {
            node.status = detail::Status::Clean;
            return;
        }
    }
    rebuild(node);
}

void Container::rebuild(detail::NodeBase &node)
{
    const auto keep = node.shared_from_this();
    // The old list keeps the former dependencies alive through the build. They are offered for
    // disposal only afterwards, when those that were read again have their edge back.
    auto previousDependencies = std::move(node.dependencies);
    node.dependencies.clear();
    for (const auto &dependency : previousDependencies)
        eraseOne(dependency.node->dependents, &node);
    for (const auto &callback : std::exchange(node.disposeCallbacks, {}))
        callback();
    node.buildSubscriptions.clear();
    if (!node.resources.isEmpty())
        node.resources.clear();
    node.depth = 0;
    ++node.generation;
    node.building = true;
    // Set before the build, so that a markDirty made while it runs is not overwritten.
    node.status = detail::Status::Clean;
    try {
        node.build();
    } catch (...) {
        node.building = false;
        throw;
    }
    node.building = false;
    for (const auto &dependency : previousDependencies)
        considerDisposal(*dependency.node);
}

void Container::addDependency(
    detail::NodeBase &dependent, const std::shared_ptr<detail::NodeBase> &dependency)
{
    for (auto &existing : dependent.dependencies) {
        if (existing.node == dependency) {
            existing.seenVersion = dependency->version;
            return;
        }
    }
    dependent.dependencies.push_back({ dependency, dependency->version });
    dependency->dependents.push_back(&dependent);
    // One more than the deepest dependency: reading nodes of depth 0 and 2 gives 3, so
    // refreshStale sorts both ahead of this one.
    dependent.depth = std::max(dependent.depth, dependency->depth + 1);
}

void Container::invalidateNode(detail::NodeBase &node)
{
    if (node.disposed)
        return;
    // Raised here and not just by the rebuild, so that an asynchronous result or retry timer from
    // the last build is dropped even while the node goes unwatched.
    ++node.generation;
    markDirty(node);
}

void Container::invalidateAll(const detail::Identity *family)
{
    std::vector<std::shared_ptr<detail::NodeBase>> members;
    for (const auto &[key, node] : _nodes) {
        if (key.identity == family)
            members.push_back(node);
    }
    for (const auto &node : members)
        invalidateNode(*node);
}

std::vector<std::shared_ptr<detail::NodeBase>> Container::readersOf(
    const QStringList &resources) const
{
    std::vector<std::shared_ptr<detail::NodeBase>> readers;
    for (const auto &entry : _nodes) {
        // A named reference, not a structured binding: clang before 16 cannot capture one.
        const std::shared_ptr<detail::NodeBase> &node = entry.second;
        const bool reads = std::any_of(resources.cbegin(), resources.cend(),
            [&node](const QString &resource) { return node->resources.contains(resource); });
        if (reads)
            readers.push_back(node);
    }
    return readers;
}

void Container::resourcesChanged(const QStringList &resources)
{
    // An unwatched holder is skipped by the next settle and stays dirty, so it sends nothing
    // until somebody reads or watches it again.
    for (const auto &node : readersOf(resources))
        invalidateNode(*node);
}

void Container::retryFailed(const std::function<bool(const std::exception_ptr &)> &which)
{
    std::vector<std::shared_ptr<detail::NodeBase>> failed;
    for (const auto &entry : _nodes) {
        // A node waiting for its retry timer counts as loading and reports no failure, so it is
        // left to that timer.
        if (const std::exception_ptr failure = entry.second->failure(); failure && which(failure))
            failed.push_back(entry.second);
    }
    for (const auto &node : failed)
        invalidateNode(*node);
}

void Container::markDirty(detail::NodeBase &node)
{
    if (node.disposed)
        return;
    node.status = detail::Status::Dirty;
    _stale.push_back(node.weak_from_this());
    markDependentsStale(node);
    schedule();
}

void Container::stateChanged(detail::NodeBase &node)
{
    if (node.disposed)
        return;
    // Listeners are told by settle, not here: a comparable state that goes from 1 to 2 and back
    // before then reaches nobody, as notify finds it equal to the last one told.
    if (node.listeners.empty())
        node.forgetNotified();
    else
        _changed.push_back(node.weak_from_this());
    markDependentsStale(node);
    schedule();
}

// Readers become Check and not Dirty, since only ensureFresh can tell whether a version really
// moved. A node already marked ends its branch, because its readers were marked along with it. The
// explicit stack takes the place of recursion, which a long chain would make deep.
void Container::markDependentsStale(detail::NodeBase &node)
{
    const auto unmarked = [](const detail::NodeBase *each) {
        return each->status == detail::Status::Clean && !each->building;
    };
    if (std::none_of(node.dependents.cbegin(), node.dependents.cend(), unmarked))
        return;
    std::vector<detail::NodeBase *> pending(node.dependents.begin(), node.dependents.end());
    while (!pending.empty()) {
        detail::NodeBase *each = pending.back();
        pending.pop_back();
        if (each->status != detail::Status::Clean || each->building)
            continue;
        each->status = detail::Status::Check;
        _stale.push_back(each->weak_from_this());
        pending.insert(pending.end(), each->dependents.begin(), each->dependents.end());
    }
}

void Container::considerDisposal(detail::NodeBase &node)
{
    if (node.disposed || node.keepAlive || !node.unused())
        return;
    // Only queued, because the caller may still be using the node and a reader may yet arrive;
    // disposeUnused tests everything again.
    _disposalCandidates.push_back(node.weak_from_this());
    schedule();
}

void Container::removeListener(detail::NodeBase &node, const detail::ListenerBase &listener)
{
    std::erase_if(node.listeners, [&](const auto &each) { return each.get() == &listener; });
    considerDisposal(node);
}

void Container::wakeWaiters(detail::NodeBase &node)
{
    if (node.waiters.empty())
        return;
    auto waiters = std::exchange(node.waiters, {});
    // Waiters are resumed by settle or by the destructor, so none of them runs inside the set or
    // dispose that answered it.
    _readyWaiters.insert(_readyWaiters.end(), waiters.begin(), waiters.end());
    schedule();
}

void Container::disposeUnused()
{
    // dispose can append the dependencies it releases: with A reading B and B reading C, all
    // auto-disposed, losing the last listener of A clears all three in this loop.
    while (!_disposalCandidates.empty()) {
        const auto node = _disposalCandidates.back().lock();
        _disposalCandidates.pop_back();
        if (node && !node->disposed && !node->keepAlive && node->unused() && !node->building)
            dispose(*node);
    }
}

void Container::dispose(detail::NodeBase &node)
{
    // Erasing the map entry below may drop the last other owner while the node is still in use.
    const auto keep = node.shared_from_this();
    node.disposed = true;
    for (const auto &listener : node.listeners)
        listener->active = false;
    node.listeners.clear();
    for (const auto &callback : std::exchange(node.disposeCallbacks, {}))
        callback();
    node.buildSubscriptions.clear();
    node.release();
    for (const auto &dependency : std::exchange(node.dependencies, {})) {
        // dependents holds raw pointers, so the node has to leave these lists before it can be
        // destroyed.
        eraseOne(dependency.node->dependents, &node);
        if (!_destroying)
            considerDisposal(*dependency.node);
    }
    wakeWaiters(node);
    _nodes.erase(node.key);
    node.container = nullptr;
}

} // namespace state
