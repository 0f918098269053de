#include "presentation/features/settings/quote_pdf/sample/sample_logo.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/status/app_loader.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPlaceholderGrey(0xBD, 0xBD, 0xBD);

QWidget *centred(QWidget *child)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    layout->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

QWidget *placeholder()
{
    return centred(new IconView(u"business"_s, 14, kPlaceholderGrey));
}

QWidget *loader()
{
    return centred(new AppLoader(10));
}

/// A decoded picture fitted into its box, keeping its proportions.
class FittedPicture : public QWidget {
public:
    explicit FittedPicture(QImage image)
        : _image(std::move(image))
    {
        setObjectName(u"sampleLogoPicture"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = _image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(
            QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, _image);
    }

private:
    QImage _image;
};

QWidget *logoPicture(const SamplePageInputs &inputs)
{
    if (inputs.isLoadingLogo)
        return loader();
    if (inputs.logoBytes) {
        const QImage image = QImage::fromData(*inputs.logoBytes);
        return image.isNull() ? placeholder() : new FittedPicture(image);
    }
    if (inputs.logoUrl && !inputs.logoUrl->isEmpty()) {
        return new TvNetworkImage({ .imageUrl = *inputs.logoUrl,
            .fit = Qt::KeepAspectRatio,
            .placeholder = loader(),
            .errorView = placeholder() });
    }
    return placeholder();
}

} // namespace

QWidget *buildSampleLogo(const SamplePageInputs &inputs)
{
    QWidget *picture = logoPicture(inputs);
    picture->setFixedSize(
        qRound(inputs.settings.logoWidth / 2), qRound(inputs.settings.logoHeight / 2));
    return picture;
}
