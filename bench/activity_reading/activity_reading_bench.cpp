// Times reading a 5 MB reply of calendar activities, each with its project, into records,
// against a plain parse of the same bytes. Usage: activity_reading_bench [iterations]

#include "data/models/calendar/scheduled_activity.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Equals 5,242,880 bytes. The figures printed in main divide by 1024 twice as well, so the reply
// shows as just over 5.00 MB.
constexpr std::size_t kReplyBytes = 5 * 1024 * 1024;

// Builds one activity from fixed text and varies just the ids: index 7 gives activity "act7" with
// project "p7". Some numbers are written as strings, such as the duration "240", and others as
// plain numbers, such as the 300 paused seconds, so the timed reading meets both forms.
Json activityObject(int index)
{
    const std::string id = std::to_string(index);
    Json project = Json::parse(R"({"company_id":"c1","client_id":"k1","title":"Kitchen remodel",
        "description":"Full kitchen with island","status":"active","stage":"production",
        "kanban_order":3,"priority":"high","tags":["island","quartz"],"address":"12 Oak Street",
        "city":"Springfield","state":"IL","zip_code":"62701","latitude":39.78,
        "longitude":-89.65,"estimated_value":"18250.50","quotes_count":2,
        "created_at":"2024-04-01T10:00:00.000Z","updated_at":"2024-05-01T10:00:00.000Z",
        "client":{"id":"k1","company_id":"c1","name":"Cy Young","phone":"555-0100",
        "email":"cy@example.test"}})");
    // An ordered_json object keeps the order of insertion, so keys added after the parse stand
    // last in the text.
    project["id"] = "p" + id;
    Json activity = Json::parse(R"({"company_id":"c1","area_ids":["a1","a2"],
        "assigned_to":"12","created_by":3,"type":"install","status":"confirmed",
        "scheduled_date":"2024-05-03","scheduled_time":"09:00","duration_minutes":"240",
        "address":"12 Oak Street","city":"Springfield","state":"IL","zip_code":"62701",
        "latitude":39.78,"longitude":-89.65,"notes":"Bring the long level",
        "sort_order":1,"checked_in_at":"2024-05-03T09:05:00.000Z","total_paused_seconds":300,
        "checklist_total_items":"4","checklist_completed_items":2,"bump_count":0,
        "assigned_user":{"id":12,"name":"Ana Lima","email":"ana@example.test"},
        "participants":[{"id":12,"name":"Ana Lima","email":"ana@example.test"},
        {"id":13,"name":"Ben Cruz","email":"ben@example.test"}],
        "checklist_items":[{"id":"i1","activity_id":"x","title":"Level the base","phase":"during",
        "is_required":true,"sort_order":1},{"id":"i2","activity_id":"x","title":"Photos",
        "phase":"after","requires_photo":true,"sort_order":2}],
        "google_event_map":{"12":{"event_id":"ev1"}}})");
    activity["id"] = "act" + id;
    activity["project_id"] = "p" + id;
    activity["project"] = std::move(project);
    return activity;
}

std::string reply()
{
    Json list = Json::array();
    std::size_t size = 0;
    // The size is tested before each addition, so the last activity takes the total to the limit
    // or past it by less than one activity.
    for (int index = 0; size < kReplyBytes; ++index) {
        list.push_back(activityObject(index));
        // Counts the compact text of the new element plus one byte for its comma. Line breaks in
        // the raw strings above vanish in parsing and do not count. The enclosing object is left
        // out of the sum, which makes the final reply slightly larger.
        size += list.back().dump().size() + 1;
    }
    return Json { { "success", true }, { "data", std::move(list) } }.dump();
}

// Runs the work the given number of times and returns the middle duration, so a few slow runs do
// not shift the result. Needs at least one iteration, since an empty list has no middle element.
double medianMilliseconds(int iterations, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < iterations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 15 runs this is index 7, the eighth shortest. With an even count it is the upper of the
    // two middle values: index 2 of 4.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number becomes 0 in atoi and is raised to 1, as are negative numbers,
    // which keeps the median's list from being empty.
    const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string bytes = reply();
    std::size_t count = 0;
    std::size_t kept = 0;

    // The parsed document is local to the lambda, so freeing it is part of the measured time here
    // and in the second measurement alike.
    const double parse = medianMilliseconds(iterations, [&] {
        const Json json = Json::parse(bytes);
        count = json["data"].size();
    });
    // Parses again so that it covers the same work as the first measurement plus the reading.
    // Subtracting the two medians then leaves the cost of the reading. Reserving up front keeps
    // regrowth of the vector out of it.
    const double records = medianMilliseconds(iterations, [&] {
        const Json json = Json::parse(bytes);
        std::vector<ScheduledActivity> activities;
        activities.reserve(json["data"].size());
        for (const Json &element : json["data"])
            activities.push_back(ScheduledActivity::fromJson(element));
        kept = activities.size();
    });

    const double megabytes = double(bytes.size()) / (1024.0 * 1024.0);
    std::printf(
        "reply: %.2f MB, %zu activities with their project (%zu read)\n", megabytes, count, kept);
    // Megabytes per millisecond times 1000 gives megabytes per second: 5 MB in 50 ms is 100 MB/s.
    std::printf("plain parse:           %8.1f ms  (%6.1f MB/s)\n", parse, megabytes / parse * 1000);
    std::printf("parse and read records: %7.1f ms  (%6.1f MB/s), %.2fx the plain parse\n", records,
        megabytes / records * 1000, records / parse);
    // Milliseconds times 1000 are microseconds, shared out over the activities read. The lower
    // bound of 1 prevents a division by zero.
    std::printf("reading alone:          %7.1f ms, %.1f us per activity\n", records - parse,
        (records - parse) * 1000 / double(std::max<std::size_t>(kept, 1)));
    return 0;
}
