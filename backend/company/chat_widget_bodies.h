#pragma once

namespace backend {

class BodyShape;

/// A visitor's address the chat widget no longer takes messages from, and why (POST
/// /widget-blocks).
const BodyShape &widgetBlockBody();

} // namespace backend
