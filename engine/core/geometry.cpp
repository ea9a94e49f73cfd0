#include "engine/core/geometry.h"

namespace engine {

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        // A node scaled to zero has no inverse; mapping everything to its origin
        // keeps hit tests false instead of producing NaNs.
        return {0, 0, 0, 0, 0, 0};
    }
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
