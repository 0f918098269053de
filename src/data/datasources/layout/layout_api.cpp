/*
 * Defines the routes of a project's layout and registers them as one table named "layout". A row
 * holds the HTTP methods, the path template and, for some, backend resources. Data sources call
 * `path(projectId)` on a row to fill in the placeholder.
 */
#include "data/datasources/layout/layout_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace layoutapi {

const ApiRow projectLayout { { "GET", "PUT" }, u"/projects/{projectId}/layout"_s,
    { res::layouts } };
const ApiRow projectLayoutCopy { { "POST" }, u"/projects/{projectId}/layout/copy"_s,
    { res::layouts } };
// Lists no resource, as does the presentation row below.
const ApiRow projectLayoutImportProKitchen { { "POST" },
    u"/projects/{projectId}/layout/import/prokitchen"_s };
const ApiRow projectLayoutAiRender { { "POST" }, u"/projects/{projectId}/layout/ai-render"_s,
    { res::layouts } };
const ApiRow projectLayoutPresentation { { "GET" },
    u"/projects/{projectId}/layout/presentation"_s };
const ApiRow projectLayoutShare { { "POST", "DELETE" }, u"/projects/{projectId}/layout/share"_s,
    { res::layouts } };
// Names the email logs beside the layouts, the one row here with two resources.
const ApiRow projectLayoutShareSend { { "POST" }, u"/projects/{projectId}/layout/share/send"_s,
    { res::layouts, res::emailLogs } };
const ApiRow projectLayoutMaterialPrices { { "GET", "PUT" },
    u"/projects/{projectId}/layout/material-prices"_s, { res::layouts } };
const ApiRow projectLayoutCountertopSheet { { "GET", "PUT" },
    u"/projects/{projectId}/layout/countertop-sheet"_s, { res::layouts } };

} // namespace layoutapi

namespace {

// The table keeps to rows defined above it in the same source file, so they are initialised before
// it. A new row needs an entry here too, or it stays out of the table.
const ApiTableRegistration kLayoutApiTable(u"layout"_s,
    { &layoutapi::projectLayout, &layoutapi::projectLayoutCopy,
        &layoutapi::projectLayoutImportProKitchen, &layoutapi::projectLayoutAiRender,
        &layoutapi::projectLayoutPresentation, &layoutapi::projectLayoutShare,
        &layoutapi::projectLayoutShareSend, &layoutapi::projectLayoutMaterialPrices,
        &layoutapi::projectLayoutCountertopSheet });

} // namespace
