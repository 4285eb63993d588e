// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's own texts for the user, kept in English with their parts apart, so that a floor
// with a translator can show them in the user's language: a text with %1..%9 and the parts that
// fill them in. This floor has no translator; it marks its texts and renders them in English.
#include <stdexcept>
#include <string>
#include <vector>

// Marks a text of this floor for the translation sources; it yields the text itself.
#define QUILLORA_TRANSLATE_NOOP(context, text) text

namespace quillora {

// The context of this floor's texts in the translations.
constexpr const char* DataTextContext = "quillora::data";

class Message {
public:
    // A text of the program's own (marked with QUILLORA_TRANSLATE_NOOP), its %1..%9 filled in by
    // the arguments in order. An argument is a message itself: a plain one or another text.
    Message(const char* text, std::vector<Message> arguments) : text_(text), arguments_(std::move(arguments)) {}
    // A text that is not the program's own (a file name, SQLite's or the system's message): shown
    // as it is in every language.
    Message(std::string plain) : plain_(std::move(plain)) {}  // NOLINT: a plain text is a message

    // The program's text with %1..%9 in place, or null for a plain text.
    const char* text() const noexcept { return text_; }
    const std::vector<Message>& arguments() const noexcept { return arguments_; }
    const std::string& plain() const noexcept { return plain_; }

    // The text in English: the plain text, or the program's text with each %N replaced once by
    // the English of argument N (a "%1" inside an argument stays as it is).
    std::string english() const;

private:
    const char* text_ = nullptr;
    std::vector<Message> arguments_;
    std::string plain_;
};

// A failure told to the user: what() is its message in English, message() keeps the parts.
class Failure : public std::runtime_error {
public:
    explicit Failure(Message message) : std::runtime_error(message.english()), message_(std::move(message)) {}
    const Message& message() const noexcept { return message_; }

private:
    Message message_;
};

}  // namespace quillora
