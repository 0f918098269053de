/*
 * Turns the crop screen's callback into an awaitable result by means of a promise that the
 * callback fulfils.
 */
#include "presentation/common/media/crop_screen_cropping.h"

#include "presentation/common/media/image_crop_screen.h"

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <memory>

QCoro::Task<std::optional<QByteArray>> CropScreenCropping::crop(
    QPointer<QWidget> context, QByteArray image)
{
    if (!context)
        co_return std::nullopt;
    // Shared between this coroutine and the callback: `QPromise` can only be moved, and capturing
    // it directly would make the lambda uncopyable.
    auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    QFuture<std::optional<QByteArray>> outcome = promise->future();
    promise->start();
    ImageCropScreen::show(context, std::move(image), [promise](std::optional<QByteArray> cut) {
        promise->addResult(std::move(cut));
        promise->finish();
    });
    std::optional<QByteArray> cut = co_await outcome;
    co_return cut;
}
