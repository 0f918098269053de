#pragma once

// What the list benchmarks share: the backend's reply read as the application reads it, the
// window the list is painted in, and the time of each keystroke of a typed search. For programs
// that link the application.

#include "bench_timing.h"
#include "data/wire/reply_shapes.h"
#include "http/json_reader.h"
#include "l10n/localization_scope.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <stdexcept>

#include <string>
#include <vector>

namespace bench {

/// The offscreen platform, unless the environment names another; called before the
/// application is made.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// The records of a reply's `data`, read as the application reads a reply: its bytes by the HTTP
/// client's JSON reader, the list by the data sources' reader of list replies.
template <typename Record> QList<Record> readReplyRecords(const std::string &bytes)
{
    const std::optional<nlohmann::ordered_json> body = http::readJson(bytes);
    if (!body)
        throw std::runtime_error("the reply is no JSON");
    return replyshape::readRecordList<Record>(*body);
}

/// A window of 1280 x 800 in the English catalogue, made after the application.
class ListWindow {
public:
    ListWindow()
        : _scope(&_window, QLocale(QLocale::English))
        , _frame(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied)
    {
        _window.resize(_frame.size());
    }

    [[nodiscard]] QWidget &widget() { return _window; }
    [[nodiscard]] QImage &frame() { return _frame; }

    /// Shows the window with `list` filling it, paints it once, and gives the milliseconds
    /// since `clock` started. A list made in the window after it was shown is shown too: it
    /// would be left out of the painting otherwise.
    double paintedAfter(QWidget &list, const QElapsedTimer &clock)
    {
        list.resize(_window.size());
        list.show();
        _window.show();
        _window.render(&_frame);
        return double(clock.nsecsElapsed()) / 1e6;
    }

private:
    QWidget _window;
    LocalizationScope _scope;
    QImage _frame;
};

/// The milliseconds `search` takes for each beginning of `typed`, one letter more each time.
template <typename Search>
std::vector<double> keystrokeTimes(const QString &typed, const Search &search)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        clock.start();
        search(typed.left(length));
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

/// One line: what a keystroke costs, median and worst against the budget, and the rows the
/// searches found in all.
inline void reportKeystrokes(
    const char *what, const std::vector<double> &times, double budget, qsizetype rows)
{
    std::printf("%s per keystroke: median %.2f ms, worst %.2f ms (budget %.0f ms); %lld rows in "
                "all\n",
        what, percentile(times, 0.5), percentile(times, 1.0), budget, static_cast<long long>(rows));
}

} // namespace bench
