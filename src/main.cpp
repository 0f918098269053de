#include "main.h"

#include "app/self_check/self_check.h"
#include "app/startup_after_first_frame.h"
#include "app/startup_sequence.h"
#include "core/config/api_origin.h"
#include "core/config/env_config.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"

#include "ui/wheel_needs_focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Ends the run with 2, a run refused, when the window it watches is closed.
class RefusedRunEnd final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            QCoreApplication::exit(2);
        return QObject::eventFilter(watched, event);
    }
};

// The window says why in the user's language, and the run ends (2) once it is closed.
void showRefusedOrigin(QMainWindow &window, const QString &origin)
{
    const AppLocalizations l10n(QLocale::system());
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(32, 32, 32, 32);
    auto *message = new QLabel(texts::apiOriginRefused(l10n, origin));
    message->setObjectName(QStringLiteral("apiOriginRefused"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    column->addStretch(1);
    column->addWidget(message);
    auto *close = new QPushButton(texts::close(l10n));
    close->setObjectName(QStringLiteral("apiOriginRefusedClose"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    column->addWidget(close, 0, Qt::AlignRight);
    column->addStretch(1);
    window.setCentralWidget(page);
    // The window's close ends the run, not the last window's, which would end it with 0.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    window.installEventFilter(new RefusedRunEnd(&window));
}

} // namespace

void appMain(QStringList entryArguments, QMainWindow &window, plugins::Registry &registry)
{
    // Before anything can send a request: a run pointed at an origin it cannot use ends at once
    // rather than talking to another server.
    const ApiOriginChoice origin = chooseApiOrigin(
        entryArguments, qEnvironmentVariable(kApiOriginVariable), EnvConfig::builtInApiOrigin());
    if (!origin.error.isEmpty()) {
        std::fprintf(stderr, "torvanel: %s\n", qPrintable(origin.error));
        showRefusedOrigin(window, origin.refused);
        return;
    }
    EnvConfig::useApiOrigin(origin.origin);
    // Once for the whole program: no page's choice changes under a wheel that scrolls past it.
    new ui::WheelNeedsFocus(QCoreApplication::instance());
    if (const std::optional<QString> folder = selfCheckFolder()) {
        startAfterFirstFrame(
            window, [folder = *folder] { QCoreApplication::exit(runSelfCheck(folder)); });
        return;
    }
    // The sequence belongs to the window; what it has not done yet when the window closes is
    // dropped. It covers the window at once; its work starts once that cover is on screen.
    auto *startup = new StartupSequence(window, registry, StartupSequence::applicationOptions());
    startAfterFirstFrame(window, [startup = QPointer<StartupSequence>(startup)] {
        if (startup)
            runForOwner(startup, [startup] { return startup->run(); });
    });
}
