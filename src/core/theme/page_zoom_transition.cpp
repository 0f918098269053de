#include "core/theme/page_zoom_transition.h"

#include "core/theme/route_glass_backdrop.h"
#include "core/theme/tv_colors.h"

#include "router/router.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kEnteringStartScale = 0.85;
constexpr qreal kLeavingEndScale = 1.05;
// The entering page fades in over this share of the run, then stays opaque.
constexpr qreal kFadeInStart = 0.125;
constexpr qreal kFadeInEnd = 0.25;

// The emphasised curve the sizes follow: quick out of the start, a long soft landing.
QEasingCurve zoomCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({ 0.05, 0.0 }, { 0.133333, 0.06 }, { 0.166666, 0.4 });
    curve.addCubicBezierSegment({ 0.208333, 0.82 }, { 0.25, 1.0 }, { 1.0, 1.0 });
    return curve;
}

void scaleAboutCentre(QPainter &painter, const QRectF &area, qreal scale)
{
    painter.resetTransform();
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-area.center());
}

// The pictures of the two pages, drawn where the run's time puts them. It ends the run when its
// area changes size, as the pictures no longer fit it.
class ZoomPictures final : public QWidget {
public:
    ZoomPictures(QPixmap leaving, QPixmap entering, QVariantAnimation &progress, QWidget *area)
        : _leaving(std::move(leaving))
        , _entering(std::move(entering))
        , _progress(progress)
        , _curve(zoomCurve())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(&progress, &QVariantAnimation::valueChanged, this, [this] { update(); });
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            _progress.setCurrentTime(_progress.totalDuration());
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        const qreal time = _progress.currentValue().toReal();
        const qreal size = _curve.valueForProgress(time);
        const QRectF area = rect();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        scaleAboutCentre(painter, area, 1.0 + (kLeavingEndScale - 1.0) * size);
        painter.drawPixmap(area, _leaving, _leaving.rect());
        painter.setOpacity(
            std::clamp((time - kFadeInStart) / (kFadeInEnd - kFadeInStart), 0.0, 1.0));
        scaleAboutCentre(painter, area, kEnteringStartScale + (1.0 - kEnteringStartScale) * size);
        // The entering page brings its own ground, which hides the leaving one as it fades in.
        painter.fillRect(area, TvColors::of(ui::theme())[u"ground"]);
        painter.drawPixmap(area, _entering, _entering.rect());
    }

private:
    QPixmap _leaving;
    QPixmap _entering;
    QVariantAnimation &_progress;
    QEasingCurve _curve;
};

void startZoom(QWidget *area, const QPixmap &leaving, const QPixmap &entering)
{
    auto *progress = new QVariantAnimation;
    progress->setStartValue(0.0);
    progress->setEndValue(1.0);
    progress->setDuration(int(kPageZoomDuration.count()));
    auto *pictures = new ZoomPictures(leaving, entering, *progress, area);
    auto *cover = new RouteGlassBackdrop(progress, pictures, area);
    progress->setParent(cover);
    cover->setObjectName(u"pageTransition"_s);
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover->setGeometry(area->rect());
    cover->show();
    cover->raise();
    // Hidden at once, so that its last frame's ground never shows behind the page.
    QObject::connect(progress, &QAbstractAnimation::finished, cover, [cover] {
        cover->hide();
        cover->deleteLater();
    });
    // The area's next change ends the run before that change is pictured, so that the next run
    // starts from what this one showed last and its entering page is pictured alone.
    if (auto *pages = qobject_cast<QStackedWidget *>(area))
        QObject::connect(pages, &QStackedWidget::currentChanged, progress,
            [progress] { progress->setCurrentTime(progress->totalDuration()); });
    progress->start();
}

} // namespace

void zoomPageChanges(router::Router &router, std::function<bool()> reduced)
{
    router.setPageTransition(
        { .wanted = [reduced = std::move(reduced)] { return !reduced || !reduced(); },
            .run = startZoom });
}
