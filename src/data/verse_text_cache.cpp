// SPDX-License-Identifier: GPL-2.0-or-later
#include "verse_text_cache.h"

#include <algorithm>

#include "verse_file.h"

namespace quillora {

// The path is copied into the task, which may outlive the caller's string.
void VerseTextCache::prefetch(const std::string& path) {
    // Assigning over a running future would wait for it anyway and drop its result.
    settle();
    pending_ = std::async(std::launch::async, [path] { return VerseFile::readAhead(path); });
}

void VerseTextCache::settle() {
    for (const auto& text : texts_) text->settleReadAhead();
    if (!pending_.valid()) return;
    // get() empties the future, so a second settle() stops above; a null result is not kept.
    if (auto text = pending_.get()) keep(std::move(text));
}

std::shared_ptr<VerseText> VerseTextCache::find(const FileIdentity& identity) {
    settle();
    const auto it = std::find_if(texts_.begin(), texts_.end(),
                                 [&identity](const auto& text) { return text->identity() == identity; });
    if (it == texts_.end()) return nullptr;
    auto text = *it;
    // Order is recency: with A, B held, finding A leaves B, A, and the next new file pushes out B.
    texts_.erase(it);
    texts_.push_back(text);
    return text;
}

void VerseTextCache::keep(std::shared_ptr<VerseText> text) {
    // A newer text of the same file replaces the old one, so one file never fills two places.
    texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                                [&text](const auto& kept) { return kept->identity() == text->identity(); }),
                 texts_.end());
    texts_.push_back(std::move(text));
    while (texts_.size() > capacity_) texts_.erase(texts_.begin());
}

}  // namespace quillora
