// SPDX-License-Identifier: GPL-2.0-or-later
#include "criteria.h"

#include <charconv>
#include <cmath>
#include <new>

#include <sqlite3.h>

#include "case_fold.h"
#include "db_error.h"

namespace quillora::criteria {

namespace {

// Turns a criteria text or a SELECT statement into a tree of comparisons, and a tree back into an
// SQL condition with its values kept apart. Parser cuts the whole source into tokens as it is
// constructed; the recursive methods condition, term, factor and comparison then consume them from
// left to right through the one position at_. A failure at either stage leaves through
// Parser::error as a DbError, so a caller gets a whole tree or an exception. toSql walks a
// finished tree, and its SQL may call quillora_like, so registerLikeFunction must have run on a
// connection before such a statement is prepared there.
constexpr int MaxDepth = 200;
// Counted over the whole text, not per level of nesting. Chains of AND and OR are built by loops
// and so do not add to the depth that MaxDepth limits; this bound keeps their trees, which grow to
// the left, shallow enough for the recursion in appendSql and usesNote.
constexpr int MaxComparisons = 256;

// Keywords and field names share the kind Word; the parser tells them apart by where they stand.
// Sign is separate from Number, so "verse > -1" and "verse > - 1" read alike.
enum class T { Word, Number, Text, Op, LParen, RParen, Star, Sign, End };

// pos and length cover the source including its quotes, so length can differ from the size of
// text: 'it''s' has length 7 and a text of 4 bytes.
struct Token {
    T kind;
    std::string text;  // Word/Op/Sign as written; Number as written; Text with the quotes undone
    size_t pos;        // offset in the source
    size_t length;     // bytes in the source
};

// These three tests use plain ASCII ranges, so they do not vary with the locale, and the bytes of
// a non-ASCII UTF-8 character fail them all.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int FieldCount = 6;
// The order must follow the enum Field: nameOf indexes this table with the enum's value, and
// takeField casts an index found here back to a Field.
constexpr const char* FieldNames[FieldCount] = {"ID", "book", "chapter", "verse", "body", "note"};
std::string nameOf(Field f) { return FieldNames[static_cast<int>(f)]; }

// The last return stands for "<>". That holds because numberComparison passes only the text of an
// Op token, and symbol() makes no operators besides these six.
Compare compareOf(std::string_view op) {
    if (op == "=") return Compare::Equal;
    if (op == "<") return Compare::Less;
    if (op == ">") return Compare::Greater;
    if (op == "<=") return Compare::LessEqual;
    if (op == ">=") return Compare::GreaterEqual;
    return Compare::NotEqual;
}

// Keeps a view of the source, not a copy, so the text must outlive the parser. Since tokens are
// cut before any grammar is looked at, a bad character is reported ahead of an earlier grammar
// error: "foo = #" complains about '#', not about the unknown field foo.
class Parser {
public:
    // what: a text of the program's own (QUILLORA_TRANSLATE_NOOP) naming what is parsed.
    Parser(std::string_view source, const char* what) : source_(source), what_(what) { tokenize(); }

    // pos counts from 0 and is shown from 1. The End token sits at source_.size(), so something
    // missing after the last token is reported as "at the end".
    [[noreturn]] void error(Message message, size_t pos) const {
        std::string shown(source_.substr(0, 300));
        if (source_.size() > 300) shown += "...";
        Message where = pos >= source_.size() ? Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "at the end"), {})
                                              : Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "at character %1"),
                                                        {std::to_string(pos + 1)});
        throw DbError(dberr::SyntaxError,
                      Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Syntax error in %1 '%2': %3 %4."),
                              {Message(what_, {}), shown, std::move(message), std::move(where)}));
    }

    const Token& peek() const { return tokens_[at_]; }
    // The End token is handed out without stepping past it, so at_ stays a valid index however
    // often a rule takes at the end. tokens_ does not change after construction, which keeps the
    // returned references valid.
    const Token& take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
    // The test of the kind keeps a quoted 'and' from passing for the keyword.
    bool isWord(const Token& t, std::string_view w) const {
        return t.kind == T::Word && equalsIgnoringAsciiCase(t.text, w);
    }

    // Quotes the source, not t.text, so the user sees the token as typed, with its quotes and
    // doubled quotes.
    Message shown(const Token& t) const {
        if (t.kind == T::End) return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the end"), {});
        return Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "'%1'"),
                       {std::string(source_.substr(t.pos, t.length))});
    }

    // OR binds loosest because its operands are whole terms: "ID = 1 or ID = 2 and verse = 3"
    // becomes Or(ID = 1, And(ID = 2, verse = 3)). In each round the tree so far becomes the left
    // child, so a chain groups from the left.
    std::unique_ptr<Node> condition(int depth = 0) {
        auto left = term(depth);
        while (isWord(peek(), "or")) {
            take();
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Or;
            n->left = std::move(left);
            n->right = term(depth);
            left = std::move(n);
        }
        return left;
    }

    void expectEnd() {
        const Token& t = peek();
        if (t.kind != T::End) {
            // condition() consumes the ')' of each '(' it meets, so one left over here has no
            // partner.
            if (t.kind == T::RParen)
                error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "unmatched ')'"), {}), t.pos);
            error(
                Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected AND, OR or the end, found %1"), {shown(t)}),
                t.pos);
        }
    }

    void expectWord(std::string_view w, Message expected) {
        const Token& t = peek();
        if (!isWord(t, w))
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected %1, found %2"),
                          {std::move(expected), shown(t)}),
                  t.pos);
        take();
    }

    void expectStar() {
        const Token& t = peek();
        if (t.kind != T::Star)
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                  "expected '*' after SELECT (only SELECT * is supported), found %1"),
                          {shown(t)}),
                  t.pos);
        take();
    }

private:
    // Operands come from factor(), which handles NOT, so NOT binds tighter than AND: "not ID = 1
    // and verse = 2" is And(Not(ID = 1), verse = 2).
    std::unique_ptr<Node> term(int depth) {
        auto left = factor(depth);
        while (isWord(peek(), "and")) {
            take();
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::And;
            n->left = std::move(left);
            n->right = factor(depth);
            left = std::move(n);
        }
        return left;
    }

    std::unique_ptr<Node> factor(int depth) {
        // NOT and '(' each add one to depth. With a limit of 200, a comparison inside 200 pairs of
        // parentheses still parses and a 201st pair is refused, which bounds the recursion on
        // hostile or accidental input.
        if (depth > MaxDepth)
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the condition is nested too deeply"), {}),
                  peek().pos);
        const Token& t = peek();
        if (isWord(t, "not")) {
            take();
            auto n = std::make_unique<Node>();
            n->kind = Node::Kind::Not;
            n->left = factor(depth + 1);
            return n;
        }
        if (t.kind == T::LParen) {
            // Kept for the message about an unclosed '(', whose own error position is the end of
            // the text and would not show which parenthesis is meant.
            const size_t open = t.pos;
            take();
            auto inner = condition(depth + 1);
            const Token& close = peek();
            if (close.kind != T::RParen) {
                if (close.kind == T::End)
                    error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the '(' at character %1 is not closed"),
                                  {std::to_string(open + 1)}),
                          close.pos);
                error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected ')', AND or OR, found %1"),
                              {shown(close)}),
                      close.pos);
            }
            take();
            // Parentheses leave no node behind; the shape of the tree alone carries the grouping.
            return inner;
        }
        return comparison();
    }

    std::unique_ptr<Node> comparison() {
        // The count is raised before the test, so the 256th comparison passes and the 257th is
        // refused.
        if (++comparisons_ > MaxComparisons)
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                  "the condition has too many parts (at most %1 comparisons)"),
                          {std::to_string(MaxComparisons)}),
                  peek().pos);
        const Field field = takeField();
        // The field decides the grammar of the rest: the two text fields take LIKE, the four
        // number fields take an operator and a number.
        if (field == Field::body || field == Field::note) return likeComparison(field);
        return numberComparison(field);
    }

    Field takeField() {
        const Token fieldToken = take();
        if (fieldToken.kind != T::Word)
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected a field name, found %1"),
                          {shown(fieldToken)}),
                  fieldToken.pos);
        for (int i = 0; i < FieldCount; ++i)
            if (equalsIgnoringAsciiCase(fieldToken.text, FieldNames[i])) return static_cast<Field>(i);
        // A keyword in the place of a field gets "expected a field name" in place of "unknown
        // field". "not" is missing from the list because factor() has already consumed it at this
        // point.
        for (const char* kw : {"and", "or", "like"})
            if (equalsIgnoringAsciiCase(fieldToken.text, kw))
                error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected a field name, found %1"),
                              {shown(fieldToken)}),
                      fieldToken.pos);
        error(
            Message(QUILLORA_TRANSLATE_NOOP(
                        "quillora::data", "unknown field %1 (the fields are ID, book, chapter, verse, body and note)"),
                    {shown(fieldToken)}),
            fieldToken.pos);
    }

    // textField [ NOT ] LIKE text
    std::unique_ptr<Node> likeComparison(Field field) {
        const std::string fieldName = nameOf(field);
        // This is the NOT between field and LIKE; one in front of the field belongs to factor().
        const bool negated = isWord(peek(), "not");
        if (negated) take();
        const Token& like = peek();
        if (!isWord(like, "like")) {
            // An operator after a text field, as in "body = 'x'", gets a message that names LIKE,
            // since the user most likely mistook the kind of field.
            if (like.kind == T::Op)
                error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                      "the text field '%1' can only be matched with LIKE or NOT LIKE "
                                                      "and a quoted pattern, found %2"),
                              {fieldName, shown(like)}),
                      like.pos);
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected LIKE after '%1', found %2"),
                          {fieldName, shown(like)}),
                  like.pos);
        }
        take();
        const Token pattern = take();
        if (pattern.kind != T::Text) {
            if (pattern.kind == T::Number || pattern.kind == T::Sign)
                error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data",
                                                      "the text field '%1' cannot be compared with a number; expected "
                                                      "a quoted pattern, found %2"),
                              {fieldName, shown(pattern)}),
                      pattern.pos);
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected a quoted pattern after LIKE, found %1"),
                          {shown(pattern)}),
                  pattern.pos);
        }
        auto n = std::make_unique<Node>();
        n->field = field;
        n->kind = Node::Kind::Like;
        n->patternText = pattern.text;
        // Built once here for matching in memory, while patternText goes into the SQL as a
        // parameter.
        n->pattern = std::make_shared<LikePattern>(pattern.text);
        // "note not like 'x'" yields the same tree as "not note like 'x'", so whatever reads a
        // tree needs no separate kind for NOT LIKE.
        if (!negated) return n;
        auto notNode = std::make_unique<Node>();
        notNode->kind = Node::Kind::Not;
        notNode->left = std::move(n);
        return notNode;
    }

    // numberField ( '=' | '<' | '>' | '<=' | '>=' | '<>' ) [ '-' | '+' ] number
    std::unique_ptr<Node> numberComparison(Field field) {
        const std::string fieldName = nameOf(field);
        const Token op = take();
        if (op.kind != T::Op) {
            // A number field followed by LIKE or NOT gets its own message; without this test it
            // would merely be told which operators were expected.
            if (isWord(op, "like") || isWord(op, "not"))
                error(
                    Message(
                        QUILLORA_TRANSLATE_NOOP(
                            "quillora::data",
                            "the number field '%1' is compared with =, <, >, <=, >= or <> and a number, not with LIKE"),
                        {fieldName}),
                    op.pos);
            error(Message(
                      QUILLORA_TRANSLATE_NOOP("quillora::data", "expected =, <, >, <=, >= or <> after '%1', found %2"),
                      {fieldName, shown(op)}),
                  op.pos);
        }
        auto n = std::make_unique<Node>();
        n->field = field;
        n->op = compareOf(op.text);
        n->number = takeNumber(fieldName, op);
        n->kind = Node::Kind::Comparison;
        return n;
    }

    // Reads at most one sign, so "ID = --5" fails on the second '-', which is not a Number.
    double takeNumber(const std::string& fieldName, const Token& op) {
        bool negative = false;
        Token value = take();
        if (value.kind == T::Sign) {
            negative = value.text == "-";
            value = take();
        }
        if (value.kind != T::Number) {
            if (value.kind == T::Text)
                error(Message(QUILLORA_TRANSLATE_NOOP(
                                  "quillora::data",
                                  "the number field '%1' cannot be compared with a text; expected a number, found %2"),
                              {fieldName, shown(value)}),
                      value.pos);
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected a number after %1, found %2"),
                          {shown(op), shown(value)}),
                  value.pos);
        }
        double number = 0;
        // from_chars reads '.' as the decimal point whatever the locale, and accepts no leading
        // '+'; the sign has already been taken off as its own token.
        const auto [ptr, ec] = std::from_chars(value.text.data(), value.text.data() + value.text.size(), number);
        // The whole token must be consumed and the result finite, so a number too large for a
        // double is refused here and cannot reach a comparison as infinity.
        if (ec != std::errc() || ptr != value.text.data() + value.text.size() || !std::isfinite(number))
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the number %1 is out of range"), {shown(value)}),
                  value.pos);
        return negative ? -number : number;
    }

    // Each reader either throws or returns a position beyond the one it was given, so the loop
    // ends. A ';' inside quotes is consumed by quotedText() and does not reach the test for ';'.
    void tokenize() {
        const size_t n = source_.size();
        size_t i = skipBlanks(0);
        while (i < n) {
            const char c = source_[i];
            if (c == ';') {
                // Blanks may follow the ';', but nothing else, not even a second ';'.
                if (skipBlanks(i + 1) < n)
                    error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "';' may only end the text"), {}), i);
                break;
            }
            if (isLetter(c))
                i = word(i);
            else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(source_[i + 1])))
                i = number(i);
            else if (c == '\'' || c == '"')
                i = quotedText(i);
            else
                i = symbol(i);
            i = skipBlanks(i);
        }
        // Pushed even for an empty source, so tokens_ has at least one element; peek() and the
        // size() - 1 in take() depend on that. Its pos is the end of the source even when a ';'
        // stopped the loop earlier.
        tokens_.push_back({T::End, "", n, 0});
    }

    // The readers of tokenize(): each reads from a position and gives where what it read ends.

    size_t skipBlanks(size_t i) const {
        while (i < source_.size() && isBlank(source_[i])) ++i;
        return i;
    }

    // The caller has checked that a letter or '_' stands at start; digits may follow, so "verse2"
    // is one word and not a word and a number.
    size_t word(size_t start) {
        size_t i = start;
        while (i < source_.size() && (isLetter(source_[i]) || isDigit(source_[i]))) ++i;
        push(T::Word, std::string(source_.substr(start, i - start)), start, i);
        return i;
    }

    size_t digits(size_t i) const {
        while (i < source_.size() && isDigit(source_[i])) ++i;
        return i;
    }

    size_t number(size_t start) {
        const size_t n = source_.size();
        size_t i = digits(start);
        if (i < n && source_[i] == '.') i = digits(i + 1);
        // A number must not run straight into a letter or a second point. "1e5" is refused as
        // '1e', so there is no exponent form, and "1.2.3" is refused as '1.2.'.
        if (i < n && (isLetter(source_[i]) || source_[i] == '.'))
            error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "malformed number '%1'"),
                          {std::string(source_.substr(start, i + 1 - start))}),
                  start);
        push(T::Number, std::string(source_.substr(start, i - start)), start, i);
        return i;
    }

    // A quote written twice inside the text stands for itself.
    size_t quotedText(size_t start) {
        const size_t n = source_.size();
        const char quote = source_[start];
        std::string text;
        // i has no step in the loop's head because a doubled quote advances by two. The text ''''
        // gives a single quote: the first opens, the middle pair stands for one character, the
        // last closes. The other kind of quote is an ordinary character inside.
        for (size_t i = start + 1; i < n;) {
            if (source_[i] != quote) {
                text.push_back(source_[i++]);
            } else if (i + 1 < n && source_[i + 1] == quote) {
                text.push_back(quote);
                i += 2;
            } else {
                push(T::Text, std::move(text), start, i + 1);
                return i + 1;
            }
        }
        error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the text beginning with %1 is not closed"),
                      {std::string(1, quote)}),
              start);
    }

    size_t symbol(size_t start) {
        const size_t n = source_.size();
        const char c = source_[start];
        size_t i = start + 1;
        switch (c) {
            case '=': push(T::Op, "=", start, i); return i;
            case '<':
                // The longer operator wins, so "<=" is one token. With a blank between, "< ="
                // gives two, and takeNumber() then refuses the '='.
                if (i < n && (source_[i] == '=' || source_[i] == '>')) ++i;
                push(T::Op, std::string(source_.substr(start, i - start)), start, i);
                return i;
            case '>':
                if (i < n && source_[i] == '=') ++i;
                push(T::Op, std::string(source_.substr(start, i - start)), start, i);
                return i;
            case '(': push(T::LParen, "(", start, i); return i;
            case ')': push(T::RParen, ")", start, i); return i;
            case '*': push(T::Star, "*", start, i); return i;
            case '-':
            case '+': push(T::Sign, std::string(1, c), start, i); return i;
            default: break;
        }
        // The whole character, however many bytes it takes in UTF-8.
        size_t len = 1;
        // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three. Showing just the
        // first byte would put broken UTF-8 into the message; substr stops at the end of the
        // source if the character is cut short.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0) len = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "unexpected character '%1'"),
                      {std::string(source_.substr(start, len))}),
              start);
    }

    void push(T kind, std::string text, size_t start, size_t end) {
        tokens_.push_back({kind, std::move(text), start, end - start});
    }

    std::string_view source_;
    const char* what_;
    std::vector<Token> tokens_;
    size_t at_ = 0;
    int comparisons_ = 0;
};

// The names that reach the SQL come from this fixed list and not from the user's text.
const char* sqlName(Field f) {
    switch (f) {
        case Field::ID: return "\"ID\"";
        case Field::book: return "\"book\"";
        case Field::chapter: return "\"chapter\"";
        case Field::verse: return "\"verse\"";
        case Field::body: return "\"body\"";
        case Field::note: return "\"note\"";
    }
    return "";
}

// Each node is wrapped in parentheses or is a function call, so SQL's own precedence cannot
// regroup the tree. Left is written before right and each '?' goes with its parameter, so params
// keeps the order of the marks. "ID = 1 or verse < 2" gives two marks and the parameters 1 and 2.
void appendSql(const Node& n, Sql& out) {
    switch (n.kind) {
        case Node::Kind::Comparison: {
            // Indexed by Compare, so the order must follow that enum.
            static constexpr const char* ops[] = {"=", "<", ">", "<=", ">=", "<>"};
            // The value as the in-memory copy reads it (sqlite3_column_int64): a whole number, 0 for null.
            out.where += "(ifnull(CAST(";
            out.where += sqlName(n.field);
            out.where += " AS INTEGER),0) ";
            out.where += ops[static_cast<int>(n.op)];
            out.where += " ?)";
            out.params.emplace_back(n.number);
            break;
        }
        case Node::Kind::Like:
            out.where += "quillora_like(";
            // A null body becomes '' and can match a pattern; a null note is passed on as null,
            // for which likeFunction answers 0.
            out.where += n.field == Field::body ? "ifnull(\"body\",'')" : sqlName(n.field);
            out.where += ", ?)";
            out.params.emplace_back(n.patternText);
            break;
        case Node::Kind::And:
        case Node::Kind::Or:
            out.where += "(";
            appendSql(*n.left, out);
            out.where += n.kind == Node::Kind::And ? " AND " : " OR ";
            appendSql(*n.right, out);
            out.where += ")";
            break;
        case Node::Kind::Not:
            out.where += "(NOT ";
            appendSql(*n.left, out);
            out.where += ")";
            break;
    }
}

// SQLite calls this from C code, through which no exception may pass; hence the try around the
// whole body and the errors handed over as results.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    try {
        // The answer for null is 0 and not null: NOT 0 is true, so a verse without a note
        // satisfies "note NOT LIKE", whereas NOT null would be null and the row would drop out.
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
            sqlite3_result_int(ctx, 0);
            return;
        }
        // SQLite can keep data attached to an argument that stays constant through a statement, so
        // the pattern is normally compiled once and not for each row.
        auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 1));
        if (!pattern) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
            const auto pn = static_cast<size_t>(sqlite3_value_bytes(argv[1]));
            auto* compiled = new LikePattern(std::string_view(p ? p : "", p ? pn : 0));
            sqlite3_set_auxdata(ctx, 1, compiled, [](void* x) { delete static_cast<LikePattern*>(x); });
            // SQLite owns the pattern from the call above on and may already have deleted it, so
            // it is fetched again; using compiled here could touch freed memory.
            pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 1));
            if (!pattern) {
                sqlite3_result_error_nomem(ctx);
                return;
            }
        }
        // The text is asked for before its size, because the conversion to UTF-8 may change the
        // number of bytes.
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const auto tn = static_cast<size_t>(sqlite3_value_bytes(argv[0]));
        sqlite3_result_int(ctx, pattern->matches(std::string_view(t ? t : "", t ? tn : 0)) ? 1 : 0);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

}  // namespace

bool Node::usesNote() const {
    // field has a meaning only in these two kinds; in And, Or and Not it keeps its default and
    // must not be read.
    if (kind == Kind::Like || kind == Kind::Comparison) return field == Field::note;
    return (left && left->usesNote()) || (right && right->usesNote());
}

Tree parseCondition(std::string_view text) {
    Parser p(text, QUILLORA_TRANSLATE_NOOP("quillora::data", "criteria"));
    // Without this test an empty text would be reported as a missing field name.
    if (p.peek().kind == T::End)
        p.error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the criteria is empty: expected a condition"), {}),
                0);
    auto tree = p.condition();
    // condition() stops at the first token it cannot use, so without this call "ID = 1 ID = 2"
    // would pass as its first half.
    p.expectEnd();
    return Tree(std::move(tree));
}

// The head is matched token by token, so blanks around '*' are optional and letter case does not
// matter. A quoted table name is a Text token and is refused.
Tree parseSelect(std::string_view sqlText) {
    Parser p(sqlText, QUILLORA_TRANSLATE_NOOP("quillora::data", "SQL statement"));
    p.expectWord("select", std::string("SELECT"));
    p.expectStar();
    p.expectWord("from", std::string("FROM"));
    p.expectWord("tblmain", Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "the table tblMain"), {}));
    p.expectWord("where", std::string("WHERE"));
    if (p.peek().kind == T::End)
        p.error(Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "expected a condition after WHERE"), {}),
                p.peek().pos);
    auto tree = p.condition();
    p.expectEnd();
    return Tree(std::move(tree));
}

bool compare(long long value, Compare op, double number) {
    // Compared as doubles so that a fraction in the criteria counts: verse 2 is greater than 1.5,
    // and no verse equals 1.5.
    const auto v = static_cast<double>(value);
    switch (op) {
        case Compare::Equal: return v == number;
        case Compare::Less: return v < number;
        case Compare::Greater: return v > number;
        case Compare::LessEqual: return v <= number;
        case Compare::GreaterEqual: return v >= number;
        case Compare::NotEqual: return v != number;
    }
    return false;
}

Sql toSql(const Node& tree) {
    Sql out;
    appendSql(tree, out);
    return out;
}

void registerLikeFunction(::sqlite3* db) {
    // The function belongs to this one connection. SQLITE_DETERMINISTIC promises the same answer
    // for the same arguments, which holds because the result depends on nothing but the text and
    // the pattern.
    const int rc = sqlite3_create_function_v2(db, "quillora_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              likeFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(dberr::Engine, Message(QUILLORA_TRANSLATE_NOOP("quillora::data", "Could not register LIKE: %1"),
                                             {std::string(sqlite3_errmsg(db))}));
}

}  // namespace quillora::criteria
