// Prints the frame time of each of 200 keystrokes typed into a custom text of the quote PDF
// customizer (from the key to the repainted window: median and p95), and the time from a change
// of the settings to the first page of a 40-line quote's live document (its half-second pause
// included; median and p95 of 5 changes), against the backend stand-in.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_panel.h"
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"
#include "presentation/features/settings/quote_pdf/customizer/real_pdf_preview.h"

#include "ui/text_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kKeystrokes = 200;
constexpr int kLines = 40;
constexpr int kChanges = 5;

// Creates client, project and quote in that order, because each later record carries the ids that
// the backend returned for the earlier ones.
void seedQuote(StandInShop &shop)
{
    const Json client
        = shop.call("POST", "/api/v1/clients", Json { { "name", "Dana Lee" } })["data"];
    const Json project = shop.call("POST", "/api/v1/projects",
        Json { { "title", "Lee kitchen" }, { "client_id", client["id"] } })["data"];
    Json lines = Json::array();
    // Quantities cycle from 2 to 6 and prices rise by 7.35 a line, from 129.95 to 416.60 on the
    // fortieth, so no two lines are equal.
    for (int i = 0; i < kLines; ++i)
        lines.push_back(Json { { "name", "Cabinet " + std::to_string(i + 1) }, { "qty", 2 + i % 5 },
            { "unit_price", 129.95 + i * 7.35 }, { "tax_rate", 8.25 } });
    shop.call("POST", "/api/v1/quotes",
        Json { { "project_id", project["id"] }, { "client_id", client["id"] }, { "status", "sent" },
            { "discount_type", "percentage" }, { "discount_value", 5 }, { "line_items", lines } });
}

// Keeps the event loop running while it waits, since timers, replies and rebuilds are delivered
// through it; a plain sleep would hold back the very change that the condition looks for. It
// returns only once the condition is true.
template <typename Condition> void waitFor(Condition condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void benchKeystrokes(SignedInWindow &shown, QuotePdfCustomizerForm &form)
{
    // Found by object name, so renaming the field in the form ends this part with the message
    // below.
    auto *title = shown.window().findChild<ui::TextField *>(u"customTextHeaderTitle"_s);
    if (!title) {
        std::printf("the header title field did not show\n");
        return;
    }
    QLineEdit *edit = title->lineEdit();
    edit->setFocus();
    // The text has 45 characters and is typed round and round: keystroke 45 starts again at K, and
    // the closing space keeps the rounds apart.
    const QString typed = u"Kitchen and bath proposal for the Lee family "_s;
    const bench::Figures figures = bench::timed(kKeystrokes, [&](int i) {
        const QChar key = typed.at(i % typed.size());
        // The key code is 0 because the line edit takes the character from the event's text.
        // sendEvent delivers at once, so the edit has handled the key when the call returns.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(edit, &release);
        // Settling comes first so that the repaint shows what the keystroke changed. repaint
        // paints immediately, where update would only queue the painting and leave it out of the
        // time.
        shown.container().settle();
        shown.window().repaint();
    });
    bench::report("keystroke in a custom text repainted", figures, 16.7);
    // Guards against figures for keys that changed nothing: after 200 keystrokes the header title
    // in the settings must hold at least 100 characters.
    if (!form.settings().headerTitle || form.settings().headerTitle->size() < kKeystrokes / 2)
        std::printf("the keystrokes did not reach the settings\n");
}

void benchLiveDocument(SignedInWindow &shown, QuotePdfCustomizerForm &form)
{
    form.setPreviewMode(u"real"_s);
    auto *panel = shown.window().findChild<CustomizerPreviewPanel *>();
    LivePdfPreview *document = nullptr;
    // The preview and its document may not exist yet after the mode change, so both are looked up
    // again on each round. Waiting for the first finished build keeps it from being taken for the
    // result of the first timed change.
    waitFor([&] {
        document = panel->realPreview() ? panel->realPreview()->document() : nullptr;
        return document && document->generation() >= 1 && !document->building();
    });
    const bench::Figures figures = bench::timed(kChanges, [&](int i) {
        // Read before the change, because building() can still be false during the pause that
        // precedes a rebuild. Only a higher generation proves that the document belongs to the new
        // settings.
        const int before = document->generation();
        // The number in the footer makes each change differ from the one before it, so the
        // settings are never set to equal values.
        form.updateSettings(form.settings().copyWith(
            [i](QuotePdfSettings &s) { s.footerText = u"Thank you, change %1"_s.arg(i); }));
        waitFor([&] { return document->generation() > before && !document->building(); });
        shown.window().repaint();
    });
    bench::report("settings change to the 40-line quote's first page", figures, 1500);
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only where neither a platform nor a display is set, and
    // does so before QApplication reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        return 1;
    }
    // Seeded before the window opens, so that the quote is already at the backend when the
    // customizer looks for something to preview.
    seedQuote(shop);
    SignedInWindow shown(shop, u"/settings/quote-pdf"_s, QSize(1280, 720));
    if (!shown.signedIn()) {
        std::printf("signing in at the backend stand-in failed\n");
        return 1;
    }
    QuotePdfCustomizerForm *form = nullptr;
    // The single equals sign is meant: the lambda stores the form it found and returns it, and a
    // null pointer keeps the wait going.
    waitFor([&] { return (form = shown.window().findChild<QuotePdfCustomizerForm *>()); });
    benchKeystrokes(shown, *form);
    benchLiveDocument(shown, *form);
    return 0;
}
