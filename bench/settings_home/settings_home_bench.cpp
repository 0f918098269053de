// The settings home, signed in as a shop's owner at the backend stand-in, in a window 1500 wide:
// the time from asking for the page to its painted frame (20 openings), the frame after each
// letter of a typed search once the field has the focus (the longest of three searches), and the
// time from a new seed colour to the repainted window (20 colours).

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "app/theme_binding.h"
#include "presentation/common/providers/theme_provider.h"

#include "router/router.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOpenings = 20;
constexpr int kColours = 20;
const QString kSettings = u"/settings"_s;
const QString kAway = u"/orders"_s;

void benchOpening(SignedInWindow &app)
{
    const bench::Figures figures = bench::timed(kOpenings, [&app](int) {
        app.router().go(kAway);
        app.drain();
        app.open(kSettings);
        app.window().repaint();
    });
    bench::report("settings home painted from the session, 1500 wide", figures, 100);
}

void benchTypedSearch(SignedInWindow &app)
{
    app.open(kSettings);
    auto *field = app.window().findChild<QWidget *>(u"settingsSearchField"_s);
    auto *search = field ? field->findChild<QLineEdit *>() : nullptr;
    if (search == nullptr) {
        std::printf("settings search field not found\n");
        return;
    }
    // The field takes the focus as a click into it gives it, before the first letter.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(search, &focusIn);
    QApplication::processEvents();
    double longest = 0;
    std::vector<double> frames;
    for (const QString &query : { u"tax rate"_s, u"selfie"_s, u"relatorio"_s }) {
        search->clear();
        for (const QChar letter : query) {
            QElapsedTimer timer;
            timer.start();
            search->insert(QString(letter));
            QApplication::processEvents();
            app.window().repaint();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            frames.push_back(ms);
            longest = std::max(longest, ms);
        }
    }
    std::printf("typing a search: median frame %.2f ms, longest %.2f ms (budget 16.7)\n",
        bench::percentile(frames, 0.5), longest);
}

void benchSeedColour(SignedInWindow &app)
{
    app.open(kSettings);
    const bench::Figures figures = bench::timed(kColours, [&app](int i) {
        ThemeState state;
        state.seedColor = QColor::fromHsv((i * 37) % 360, 160, 180);
        ui::applyTheme(themeFor(state, false));
        QApplication::processEvents();
        app.window().repaint();
    });
    bench::report("seed colour to repainted window", figures, 150);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    SignedInWindow window(shop, kAway, QSize(1500, 900));
    if (!window.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    benchOpening(window);
    benchTypedSearch(window);
    benchSeedColour(window);
    return 0;
}
