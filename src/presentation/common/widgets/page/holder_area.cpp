#include "presentation/common/widgets/page/holder_area.h"

#include "core/errors/error_messages.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include <QStackedLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAreaLoaderSize = 40;

} // namespace

HolderArea::HolderArea(const QString &name, QWidget *parent)
    : QWidget(parent)
    , _name(name)
    , _stack(new QStackedLayout(this))
{
    setObjectName(name + u"Area"_s);
    _stack->setContentsMargins({});
}

void HolderArea::setEmpty(EmptyStateOptions options)
{
    _empty = std::move(options);
    if (_shown == Shown::empty)
        showEmpty();
}

void HolderArea::showLoading()
{
    if (_shown == Shown::loading)
        return;
    auto *loader = new AppLoader(kAreaLoaderSize);
    loader->setObjectName(_name + u"Loading"_s);
    replaceShown(loader, Shown::loading);
}

void HolderArea::showError(const std::exception_ptr &failure, std::function<void()> retry)
{
    auto *error
        = new ErrorState({ .title = friendlyErrorMessage(failure), .onRetry = std::move(retry) });
    error->setObjectName(_name + u"Error"_s);
    replaceShown(error, Shown::error);
}

void HolderArea::showEmpty()
{
    auto *empty = new EmptyState(_empty);
    empty->setObjectName(_name + u"Empty"_s);
    replaceShown(empty, Shown::empty);
}

void HolderArea::showContent(QWidget *content)
{
    replaceShown(content, Shown::content);
}

void HolderArea::replaceShown(QWidget *next, Shown shown)
{
    QWidget *old = _current;
    _stack->addWidget(next);
    _stack->setCurrentWidget(next);
    _current = next;
    _shown = shown;
    if (old && old != next) {
        // The old view may be what asked for this change (its retry, its empty action).
        _stack->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}
