// Shows the program's own popups on the X server the test names, over a window of one plain
// colour at the screen's top left corner, for the test to grab from the screen itself: "pending"
// a dashboard tile of a pending project, whose details card shows while the pointer rests on it
// and whose details panel opens on a long press once a line is read from its input; "tooltip"
// the kit's tooltip of a narrow button at the screen's left edge, as in the collapsed sidebar.
// It prints one JSON line whenever the screen shows a popup, and ends when its input does.

#include "probe_screen.h"

#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/features/dashboard/pending/pending_details.h"
#include "presentation/features/dashboard/pending/pending_project_tile.h"

#include "ui/buttons/icon_button.h"
#include "ui/menu_corners.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"
#include "ui/tooltip.h"

#include <QApplication>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Says where each of the popups named shows, once it is on the screen.
class PopupReport final : public QObject {
public:
    PopupReport(QStringList names, int radius)
        : _names(std::move(names))
        , _radius(radius)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && _names.contains(watched->objectName())) {
            QPointer popup(static_cast<QWidget *>(watched));
            QTimer::singleShot(0, this, [this, popup] {
                if (!popup)
                    return;
                probescreen::waitExposed(*popup);
                probescreen::settle();
                probescreen::say({ { u"popup"_s, popup->objectName() },
                    { u"rect"_s, probescreen::jsonRect(popup->geometry()) },
                    { u"radius"_s, _radius }, { u"blends"_s, ui::windowSystemBlends() },
                    { u"background"_s, probescreen::windowColour().name() } });
            });
        }
        return false;
    }

private:
    QStringList _names;
    int _radius;
};

ProjectPendingWarning pendingProject()
{
    ProjectPendingWarning record;
    record.projectId = u"7"_s;
    record.projectName = u"Walnut kitchen"_s;
    record.clientName = u"Ann Lee"_s;
    record.stageName = u"Survey"_s;
    record.stageColor = u"#1E88E5"_s;
    record.address = PendingActionAddress {};
    record.address->address = u"12 Elm St"_s;
    record.address->city = u"Salem"_s;
    StageWarning quote;
    quote.label = u"An accepted quote"_s;
    StageWarning measure;
    measure.label = u"A measurement"_s;
    record.warnings = { quote, measure };
    return record;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyTheme(ui::Theme::light());
    const QString mode = app.arguments().value(1);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 480, 420);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, probescreen::windowColour());
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    new LocalizationScope(&window, QLocale(QLocale::English, QLocale::UnitedStates));

    QWidget *target = nullptr;
    ui::Tooltip *tip = nullptr;
    std::unique_ptr<PopupReport> report;
    if (mode == u"pending"_s) {
        target = new PendingProjectTile(
            pendingProject(), std::make_shared<AppClock>(), [] {}, &window);
        target->setGeometry(40, 40, 320, 56);
        report = std::make_unique<PopupReport>(
            QStringList { u"pendingHoverDetails"_s, u"pendingDetailsPanel"_s },
            PendingDetailsCard::kRadius);
    } else {
        target = new ui::IconButton(u"dashboard"_s, ui::IconButton::Variant::Standard, &window);
        target->setGeometry(0, 80, 40, 40);
        tip = ui::Tooltip::attach(target, u"Dashboard, pipeline and today's work"_s);
        tip->setObjectName(u"kitTooltip"_s);
        report = std::make_unique<PopupReport>(
            QStringList { u"kitTooltip"_s }, int(ui::theme().components.tooltip.radius));
    }
    window.show();
    probescreen::waitExposed(window);
    probescreen::settle();
    probescreen::say({ { u"target"_s,
        probescreen::jsonRect(QRect(target->mapToGlobal(QPoint()), target->size())) } });
    if (tip)
        tip->showNow();

    // Each line read presses the tile and holds the press until the panel opens.
    probescreen::onEachInputLine([target] {
        const QPointF centre = QRectF(target->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    });
    return QApplication::exec();
}
