// SPDX-License-Identifier: GPL-2.0-or-later
#include "message.h"

namespace quillora {

// Builds the English text in one pass over the template: inserted arguments are not scanned again,
// and a placeholder without an argument, such as %3 with only two, stays as written.
std::string Message::english() const {
    if (!text_) return plain_;
    std::string out;
    for (const char* at = text_; *at; ++at) {
        const bool placeholder = at[0] == '%' && at[1] >= '1' && at[1] <= '9';
        const auto index = placeholder ? static_cast<size_t>(at[1] - '1') : arguments_.size();
        if (index < arguments_.size()) {
            out += arguments_[index].english();
            ++at;
        } else {
            out += *at;
        }
    }
    return out;
}

}  // namespace quillora
