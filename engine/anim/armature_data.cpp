/*
 * Finds a bone or a movement by exact name with a linear scan that returns the first match or -1;
 * both lookups share one template over items that have a name.
 */
#include "engine/anim/armature_data.h"

namespace engine {

namespace {

template <typename T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int ArmatureData::boneIndex(std::string_view boneName) const {
    return indexByName(bones, boneName);
}

int ArmatureData::movementIndex(std::string_view movementName) const {
    return indexByName(movements, movementName);
}

}  // namespace engine
