#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// A project's layout drawing as the designer saves it (PUT /projects/{id}/layout): its walls,
/// boxes and runs are kept whole, as the designer wrote them.
const BodyShape &layoutBody();

/// The 3D scene of a project's layout published for the client to open (POST
/// /projects/{id}/layout/share): a document the designer's viewer makes and reads whole.
const BodyShape &layoutShareBody();
/// The published link sent to the client (POST /projects/{id}/layout/share/send).
const BodyShape &layoutShareSendBody();
/// The client's answer on the published link (POST /share/layout/{token}/response).
const BodyShape &layoutShareAnswerBody();

/// The prices the shop gave the materials of a project's cut list, and its markup, each under
/// its own key (PUT /projects/{id}/layout/material-prices).
const BodyShape &materialPricesBody();
/// Where a project's countertop sheet goes and the sinks' setback (PUT
/// /projects/{id}/layout/countertop-sheet).
const BodyShape &countertopSheetBody();

} // namespace backend
