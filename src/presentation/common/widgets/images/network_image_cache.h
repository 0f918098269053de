#pragma once

namespace ui {
class NetworkImageLoader;
}

/// The process-wide loader of pictures shown from addresses (avatars, logos, thumbnails): a
/// capped disk cache, pictures decoded only up to a size limit, failures quiet.
ui::NetworkImageLoader &networkImageCache();
