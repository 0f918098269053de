#include "app/native_splash.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

/// Fills its parent with the brand colour and follows its size.
class LaunchCover final : public QWidget {
public:
    explicit LaunchCover(QWidget &window)
        : QWidget(&window)
    {
        setObjectName(u"launchCover"_s);
        setAttribute(Qt::WA_OpaquePaintEvent);
        window.installEventFilter(this);
        setGeometry(window.rect());
        raise();
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The root is handed over below the cover: keep the cover on top of it.
        if (watched == parent() && event->type() == QEvent::ChildAdded)
            raise();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(AppTheme::brandSeed));
    }
};

QPointer<QWidget> &cover()
{
    static QPointer<QWidget> current;
    return current;
}

} // namespace

void NativeSplash::preserve(QWidget &window)
{
    remove();
    cover() = new LaunchCover(window);
}

void NativeSplash::remove()
{
    delete cover().data();
    cover() = nullptr;
}

bool NativeSplash::isPreserved()
{
    return !cover().isNull();
}
