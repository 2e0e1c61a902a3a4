// The one exception of the baker: whatever stops a bake, in words for the author of the recipe.
#pragma once

#include <stdexcept>

namespace bake {

class CBakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bake
