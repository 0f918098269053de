// The project form signed in as a shop's owner at the backend stand-in: the time from asking for
// a project's edit form to the form painted with its values (20 openings), the time from twenty
// dropped 4,000 by 3,000 photos to their tiles shown, and the frame after each letter typed
// into the title while the photos are held.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "presentation/features/projects/project_form/local_files_card.h"
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "router/router.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kOpenings = 20;
constexpr int kPhotos = 20;
const QString kAway = u"/orders"_s;

// Gives up after limitMs and reports whether the condition was met. The last call to done() counts
// a change that arrived in the final round of events.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Gives the same text for an id sent as a string or as a number: the dump of the string 12 has
// quotation marks, which are removed, and the number 12 has none.
QString idOf(const Json &record)
{
    return QString::fromStdString(record["id"].dump()).remove(u'"');
}

// Returns null for a form that exists but is hidden, so a page still being built or already left
// does not count as shown.
ProjectFormScreen *shownForm(SignedInWindow &app)
{
    auto *form = app.window().findChild<ProjectFormScreen *>();
    return form && form->isVisible() ? form : nullptr;
}

// Comparing the text tells a form filled with the project's values from one that is on screen but
// still empty.
bool titleShown(SignedInWindow &app, const QString &title)
{
    auto *field = app.window().findChild<ui::TextField *>(u"projectFormTitleInput"_s);
    return field && field->isVisible() && field->text() == title;
}

// Opens the form once untimed, which proves that the project can be shown at all and keeps
// first-time work out of the figures. If that fails, it prints where the router ended up and what
// the field held, then skips the timing.
void benchEditForm(SignedInWindow &app, const QString &location, const QString &title)
{
    app.router().go(location);
    if (!runUntil([&] { return titleShown(app, title); }, 10000)) {
        auto *field = app.window().findChild<ui::TextField *>(u"projectFormTitleInput"_s);
        std::printf("the edit form did not show the project (%s, title field %s)\n",
            qPrintable(app.router().state().uri.toString()),
            field ? qPrintable(field->text()) : "missing");
        return;
    }
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        // Leaves and drains before each opening, because the field of the previous form already
        // holds the right title and would end the wait immediately.
        app.router().go(kAway);
        app.drain();
        app.router().go(location);
        runUntil([&] { return titleShown(app, title); }, 10000);
        app.window().repaint();
    });
    bench::report("edit form painted from the reply", figures, 100);
}

// The caller owns the folder and must keep it for as long as the paths are in use, since the files
// vanish with it.
QStringList writePhotos(const QTemporaryDir &folder)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QStringList paths;
    for (int i = 0; i < kPhotos; ++i) {
        // Steps of 17 degrees give the twenty photos different hues, from 0 to 323, so no two
        // files are alike. The one image is refilled each time instead of allocating twelve
        // million pixels again.
        photo.fill(QColor::fromHsv((i * 17) % 360, 120, 200));
        const QString path = folder.filePath(u"photo-%1.jpg"_s.arg(i + 1));
        photo.save(path, "JPG", 80);
        paths.append(path);
    }
    return paths;
}

// Plays the part of the desktop: a drop target decides on the enter event whether it accepts, so
// that event comes before the drop.
void dropPhotos(QWidget *zone, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint at = zone->rect().center();
    // Both events only point at the data on the stack. That works because sendEvent returns after
    // the handler has run, whereas posted events would outlive the data.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &drop);
}

// Writes the photos and waits for the form before the timer starts, so neither counts. The photos
// stay in the form afterwards for the typing part.
void benchDroppedPhotos(SignedInWindow &app, const QString &location)
{
    // Lives to the end of the function, so the files are still there while the title is typed.
    QTemporaryDir folder;
    const QStringList paths = writePhotos(folder);
    app.router().go(kAway);
    app.drain();
    app.router().go(location);
    runUntil([&] { return shownForm(app) != nullptr; }, 20000);
    ProjectFormScreen *form = shownForm(app);
    auto *zone = form ? form->findChild<QWidget *>(u"projectFilesDropZone"_s) : nullptr;
    if (!zone) {
        std::printf("the files card's drop zone was not found\n");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    dropPhotos(zone, paths);
    // The project was created without files, so a total of twenty means that every dropped photo
    // has reached the card.
    runUntil([&] { return form->filesCard()->tree().totalFiles() == kPhotos; }, 60000);
    app.window().repaint();
    std::printf("20 photos of 4000x3000 dropped to tiles shown: %.0f ms (budget 1000)\n",
        double(timer.nsecsElapsed()) / 1e6);

    // Looked up inside this form and not in the whole window, so it is the title beside the held
    // photos.
    auto *title = form->findChild<ui::TextField *>(u"projectFormTitleInput"_s);
    std::vector<double> frames;
    for (const QChar letter : u"Walnut kitchen with island"_s) {
        QElapsedTimer frame;
        frame.start();
        // Inserts at the cursor without a key event; the edit still signals the changed text, and
        // the form reacts as it does to typing.
        title->lineEdit()->insert(QString(letter));
        // Lets the work that the letter queued run first, so that it counts in this frame and the
        // repaint shows its result.
        QApplication::processEvents();
        app.window().repaint();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    // The typed text is never empty, so there is a longest frame to read.
    std::printf("typing with the photos held: median frame %.2f ms, longest %.2f ms (budget "
                "16.7)\n",
        bench::percentile(frames, 0.5), *std::max_element(frames.begin(), frames.end()));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    // The client and the project type come first, because the project below refers to both by id.
    const QString client
        = idOf(shop.call("POST", "/api/v1/clients", Json { { "name", "Ann Lee" } })["data"]);
    const QString type
        = idOf(shop.call("POST", "/api/v1/project-types", Json { { "name", "Kitchen" } })["data"]);
    const QString title = u"Lee kitchen"_s;
    const Json project = shop.call("POST", "/api/v1/projects",
        Json { { "client_id", client.toStdString() }, { "custom_title", title.toStdString() },
            { "project_type_ids", Json::array({ type.toStdString() }) } })["data"];
    // The edit address is built from this id, so without one there is nothing to open; the whole
    // reply is printed to show why.
    if (!project.contains("id")) {
        std::fprintf(stderr, "the stand-in made no project: %s\n", project.dump().c_str());
        return 1;
    }
    SignedInWindow app(shop, kAway, QSize(1280, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    const QString edit = u"/projects/edit/"_s + idOf(project);
    // Runs before the photos are dropped, so the openings are measured on a form that holds no
    // files.
    benchEditForm(app, edit, title);
    benchDroppedPhotos(app, edit);
    return 0;
}
