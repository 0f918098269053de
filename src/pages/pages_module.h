#pragma once

#include "core/router/app_routes.h"

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

/// The pages module: every feature's pages, and the pieces of features the shared views open,
/// live in a library of their own that the application program loads after its first frame, so
/// that starting maps none of their code and relocates none of their tables. The program holds
/// everything beneath the features (the shell, the session, the records, the platform) and
/// exports it to the module. A program that links the pages itself (the tests) takes them
/// without loading anything. The module gives the application what it needs of the features
/// through this one table.
struct PagesModule {
    /// The application's route table (see `AppRouteTable`).
    std::vector<router::Route> (*routes)(state::Container &container, OperatorCheck isOperator);
    /// Gives the shared views the features' pieces they open (the kitchen card's share and look
    /// sheets, the calendar's quick view of an activity, the location agreement). Run once on
    /// the application's container, before its first page.
    void (*bind)(state::Container &container);
    /// Starts sharing the signed-in user's position with the backend, or stops it.
    QCoro::Task<> (*shareLocation)(state::Container &container, bool share);
};

/// The module's one exported function: its table, made once.
extern "C" const PagesModule *torvanel_pages_module();
