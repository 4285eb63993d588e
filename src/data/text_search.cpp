#include "text_search.h"

#include <cstring>

namespace quillora {

size_t findBytes(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return std::string_view::npos;
    const void* p = ::memmem(hay.data(), hay.size(), needle.data(), needle.size());
    return p ? static_cast<size_t>(static_cast<const char*>(p) - hay.data()) : std::string_view::npos;
}

}  // namespace quillora
