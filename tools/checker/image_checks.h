#pragma once

namespace assetcheck {

class Context;

// Every loose picture file the code names (splash, skip button, ending
// stills, share images, ...) and every one the data named must exist and
// load as a PNG or JPEG.
void checkImages(Context& ctx);

}  // namespace assetcheck
