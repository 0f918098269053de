/*
 * Chooses one of four views for the logo and fixes its size. Loading comes first, then the bytes,
 * then the web address, then the placeholder, and the first that applies wins. The chosen view is
 * given the same box whichever it is, so the header keeps its layout when a loader gives way to a
 * picture. The widget is returned without a parent, for the caller's layout to adopt.
 */
#include "presentation/features/settings/quote_pdf/sample/sample_logo.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/status/app_loader.h"

#include <QImage>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *centredInLogoBox(QWidget *child)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    layout->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

QWidget *logoPlaceholder()
{
    QWidget *box = centredInLogoBox(new IconView(u"business"_s, 14, argb(fixedcolors::kGrey400)));
    box->setObjectName(u"sampleLogoPlaceholder"_s);
    return box;
}

QWidget *logoLoader()
{
    QWidget *box = centredInLogoBox(new AppLoader(10));
    box->setObjectName(u"sampleLogoLoader"_s);
    return box;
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
        // A 200 x 100 picture in a 50 x 50 box becomes 50 x 25 and starts at y = 12, the odd pixel
        // falling below it.
        const QSize fitted = _image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(
            QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, _image);
    }

private:
    QImage _image;
};

// Only a web address is fetched; a local file or any other scheme shows the placeholder.
bool isWebAddress(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
        && !url.host().isEmpty();
}

QWidget *logoPicture(const SamplePageInputs &inputs)
{
    if (inputs.isLoadingLogo)
        return logoLoader();
    if (inputs.logoBytes) {
        const QImage image = QImage::fromData(*inputs.logoBytes);
        // Bytes that do not decode end in the placeholder; the web address is not tried after
        // them.
        return image.isNull() ? logoPlaceholder() : new FittedPicture(image);
    }
    if (inputs.logoUrl && isWebAddress(*inputs.logoUrl)) {
        return new TvNetworkImage({ .imageUrl = *inputs.logoUrl,
            .fit = Qt::KeepAspectRatio,
            .placeholder = logoLoader(),
            .errorView = logoPlaceholder() });
    }
    return logoPlaceholder();
}

} // namespace

QWidget *buildSampleLogo(const SamplePageInputs &inputs)
{
    QWidget *picture = logoPicture(inputs);
    // A logo of 120 x 60 in the settings stands in a box of 60 x 30.
    picture->setFixedSize(
        qRound(inputs.settings.logoWidth / 2), qRound(inputs.settings.logoHeight / 2));
    return picture;
}
