/*
 * Rewrites a Jet statement for SQLite in one pass over its tokens, without building a syntax tree.
 * translateJet() makes a Translator, which splits off the PARAMETERS clause, cuts the rest into
 * tokens and hands them in order to step(); punct() and word() append pieces of output and may
 * consume several tokens at once. A stack of levels, one per open parenthesis, holds back a TOP
 * count until its SELECT ends. Parameters, attached files and substituted queries are gathered on
 * the way and returned with the text. A syntax error raises, so no partial result comes back.
 */
#include "platform/db/JetSqlAdapter.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DateText.h"
#include "platform/vb/Strings.h"

namespace db {

namespace {

// String, DoubleQuoted and Bracket tokens keep their delimiters in text; a Date token loses its #
// marks, and a block comment becomes a Space.
struct Token {
    enum class Type { Space, Word, Bracket, String, DoubleQuoted, Date, Number, Punct };
    Type type;
    std::string text;
    std::size_t end = 0;  // offset in the source just after the token
};

// Bytes from 0x80 up count as letters, so a UTF-8 name with accents stays one word.
bool isWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// The parameter does not hide the namespace jet: a name before :: is looked up only among
// namespaces and types.
[[noreturn]] void syntaxError(std::string_view jet) { raiseJet(jet::SyntaxError, jet); }

// Blanks are kept as tokens so that the output can repeat the spacing of the source. A delimiter
// that is never closed raises a syntax error quoting the whole text.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto closing = [&](char close, std::size_t from) {
        const auto end = s.find(close, from);
        if (end == std::string_view::npos) syntaxError(s);
        return end;
    };
    while (i < s.size()) {
        const unsigned char c = s[i];
        const std::size_t start = i;
        const std::size_t first = out.size();
        if (std::isspace(c)) {
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Token::Type::Space, std::string(s.substr(start, i - start))});
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            // Two minus signs (Jet has no comments): kept apart, or SQLite would read the rest
            // of the line as a comment.
            ++i;
            // Only the first minus is consumed here; the second starts the next round, so "a--b"
            // comes out as "a- -b".
            out.push_back({Token::Type::Punct, "-"});
            out.push_back({Token::Type::Space, " "});
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            i = closing('/', i + 2);
            while (s[i - 1] != '*') i = closing('/', i + 1);
            ++i;
            // A blank takes the place of the comment, so that the words on either side of it do
            // not run together.
            out.push_back({Token::Type::Space, " "});
        } else if (c == '\'' || c == '"') {
            // Quotes inside are doubled.
            ++i;
            for (;;) {
                i = closing(static_cast<char>(c), i);
                // In 'it''s' the quote at offset 3 is followed by another, so the search resumes
                // at 5 and finds the closing one at 6.
                if (i + 1 < s.size() && s[i + 1] == static_cast<char>(c)) i += 2;
                else break;
            }
            ++i;
            out.push_back({c == '\'' ? Token::Type::String : Token::Type::DoubleQuoted,
                           std::string(s.substr(start, i - start))});
        } else if (c == '[') {
            i = closing(']', i) + 1;
            out.push_back({Token::Type::Bracket, std::string(s.substr(start, i - start))});
        } else if (c == '#') {
            i = closing('#', i + 1) + 1;
            out.push_back({Token::Type::Date, std::string(s.substr(start + 1, i - start - 2))});
        } else if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.')) {
                // A sign belongs to the number only right after an E: "1e-5" is one token, "1-5"
                // is three.
                if ((s[i] == 'e' || s[i] == 'E') && i + 1 < s.size() && (s[i + 1] == '-' || s[i + 1] == '+')) ++i;
                ++i;
            }
            out.push_back({Token::Type::Number, std::string(s.substr(start, i - start))});
        } else if (isWordStart(c)) {
            while (i < s.size() && isWordChar(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Token::Type::Word, std::string(s.substr(start, i - start))});
        } else {
            static constexpr std::string_view pairs[] = {"<=", ">=", "<>", "!=", "==", "||"};
            std::size_t length = 1;
            for (auto p : pairs)
                if (s.substr(i, 2) == p) length = 2;
            i += length;
            out.push_back({Token::Type::Punct, std::string(s.substr(start, length))});
        }
        // One round can push two tokens, the minus and its blank, and both get the same end.
        for (std::size_t t = first; t < out.size(); ++t) out[t].end = i;
    }
    return out;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

// A bracketed name is never a keyword: [SELECT] does not match "SELECT".
bool isWord(const Token& t, std::string_view word) { return t.type == Token::Type::Word && upper(t.text) == word; }
bool isPunct(const Token& t, std::string_view p) { return t.type == Token::Type::Punct && t.text == p; }
bool isName(const Token& t) { return t.type == Token::Type::Word || t.type == Token::Type::Bracket; }

// Brackets are taken off so that [a] and a compare as the same name.
std::string nameOf(const Token& t) { return t.type == Token::Type::Bracket ? unbracket(t.text) : t.text; }

// Keywords that end a FROM clause.
bool endsFrom(const Token& t) {
    // After one of these words a comma no longer introduces a source: in "FROM a, b ORDER BY c,
    // d", b is looked up as a stored query and d is not.
    static constexpr std::string_view words[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "LIMIT", "SET",
                                                 "VALUES", "SELECT", "ON", "EXCEPT", "INTERSECT", "WINDOW"};
    if (t.type != Token::Type::Word) return false;
    const auto u = upper(t.text);
    return std::find(std::begin(words), std::end(words), u) != std::end(words);
}

// Drops the outer quotes and halves the doubled ones before quoting again: from "a""b" the body is
// a"b.
std::string singleQuoted(std::string_view doubleQuoted) {
    std::string body;
    for (std::size_t i = 1; i + 1 < doubleQuoted.size(); ++i) {
        if (doubleQuoted[i] == '"') ++i;  // "" inside
        body += doubleQuoted[i];
    }
    return quoteText(body);
}

// Holds the state of one translation. run() works once per object, since the lists it fills are
// not cleared first. The Jet text and the context are kept by view and by reference, so both must
// outlive the object.
class Translator {
public:
    Translator(std::string_view jet, const JetContext& context) : jet_(jet), context_(context) {}

    SqliteSql run() {
        auto [declared, body] = splitParameters(jet_);
        names_ = context_.parameterNames;
        // The caller's names come first, and a declared name already among them is not added
        // again, so the caller's spelling is the one reported.
        for (auto& d : declared)
            if (indexOfName(names_, d) < 0) names_.push_back(d);
        tokens_ = tokenize(body);
        levels_.push_back({});
        for (i_ = 0; i_ < tokens_.size(); ++i_) step();
        // The outermost level must be the only one left; more means a parenthesis was never
        // closed.
        if (levels_.size() != 1) syntaxError(jet_);
        closeLevel();
        SqliteSql out;
        for (auto& piece : output_) out.sql += piece;
        out.attachedFiles = files_;
        out.storedQueries = storedQueries_;
        // Only parameters that the statement really uses are listed, in the order of their ?N
        // numbers.
        out.parameters = used_;
        out.target = target_;
        return out;
    }

private:
    // State of one parenthesis depth, so that a subquery's TOP or FROM does not disturb the
    // statement around it.
    struct Level {
        std::string limit;   // from TOP n
        bool inFrom = false;
    };

    static int indexOfName(const std::vector<std::string>& names, std::string_view name) {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (vb::EqualText(names[k], name)) return static_cast<int>(k);
        return -1;
    }

    // Index of the next token that is not blank, or tokens_.size().
    std::size_t next(std::size_t from) const {
        while (from < tokens_.size() && tokens_[from].type == Token::Type::Space) ++from;
        return from;
    }
    const Token* nextToken(std::size_t from) const {
        const auto k = next(from);
        return k < tokens_.size() ? &tokens_[k] : nullptr;
    }

    // Blanks are written with significant = false, so lastSignificant_ still points at the name
    // before them when an IN clause has to qualify it.
    void emit(std::string text, bool significant = true) {
        output_.push_back(std::move(text));
        if (significant) lastSignificant_ = output_.size() - 1;
    }

    const Token* previousToken() const { return previous_ ? &tokens_[*previous_] : nullptr; }

    // The first keyword decides, except that a SELECT before INSERT, UPDATE or DELETE (in a
    // WITH clause) does not; a schema statement stays one whatever its body holds (a trigger's
    // INSERT).
    void noteTarget(StatementTarget::Kind kind) {
        using Kind = StatementTarget::Kind;
        if (changesSchema_) return;
        if (target_.kind == Kind::Other || (target_.kind == Kind::Select && kind != Kind::Select)) target_.kind = kind;
    }

    // Writes the held LIMIT at the end of the level, where SQLite wants it: "(SELECT TOP 1 a FROM
    // t)" becomes "(SELECT a FROM t LIMIT 1)". The caller must emit the closing parenthesis
    // afterwards.
    void closeLevel() {
        Level& level = levels_.back();
        if (!level.limit.empty()) emit(" LIMIT " + level.limit);
        levels_.pop_back();
    }

    // Gives a name its 1-based SQLite number, adding it at first use. With used_ empty, a, b, a
    // give 1, 2, 1, so a repeated parameter is bound once.
    int bindIndexOf(const std::string& name) {
        int k = indexOfName(used_, name);
        if (k < 0) {
            used_.push_back(name);
            k = static_cast<int>(used_.size()) - 1;
        }
        return k + 1;
    }

    void step() {
        const Token& t = tokens_[i_];
        switch (t.type) {
        // Returns before previous_ is set, so "the token before" skips blanks.
        case Token::Type::Space: emit(t.text, false); return;
        case Token::Type::String: emit(t.text); break;
        case Token::Type::DoubleQuoted: emit(singleQuoted(t.text)); break;
        case Token::Type::Number: emit(t.text); break;
        case Token::Type::Date: {
            const auto date = vb::parseDateText(t.text);
            if (!date) syntaxError(jet_);
            emit("'" + isoDateText(*date) + "'");
            break;
        }
        case Token::Type::Punct: punct(t); break;
        case Token::Type::Word:
        case Token::Type::Bracket: word(t); break;
        }
        // i_ may have moved past tokens that word() consumed, so this records the last one
        // consumed, not the one the step began with.
        previous_ = i_;
    }

    void punct(const Token& t) {
        if (t.text == "(") {
            emit(t.text);
            levels_.push_back({});
        } else if (t.text == ")") {
            // Refusing a parenthesis that was never opened also keeps the outermost level on the
            // stack, which levels_.back() relies on.
            if (levels_.size() < 2) syntaxError(jet_);
            closeLevel();
            emit(t.text);
        } else if (t.text == ";") {
            while (levels_.size() > 1) closeLevel();
            // The LIMIT has to stand before the semicolon. The level is then reset, or the end of
            // run() would write the same LIMIT again after it.
            if (!levels_.back().limit.empty()) emit(" LIMIT " + levels_.back().limit);
            levels_.back() = {};
            emit(t.text);
        } else if (t.text == "&") {
            emit("||");
        } else {
            emit(t.text);
        }
    }

    void word(const Token& t) {
        const Token* prev = previousToken();
        // Empty for a bracketed name, so none of the keyword tests below can match it.
        const std::string u = t.type == Token::Type::Word ? upper(t.text) : std::string();
        Level& level = levels_.back();

        if (u == "SELECT") {
            noteTarget(StatementTarget::Kind::Select);
            level.inFrom = false;
            emit(t.text);
            selectHead();
            return;
        }
        if (u == "DELETE") {
            noteTarget(StatementTarget::Kind::Delete);
            emit(t.text);
            // DELETE * FROM t, DELETE t.* FROM t
            const auto k = next(i_ + 1);
            // Moving i_ onto the star drops it, and "DELETE * FROM t" leaves as "DELETE FROM t".
            if (k < tokens_.size() && isPunct(tokens_[k], "*")) {
                i_ = k;
            } else if (k + 2 < tokens_.size() && isName(tokens_[k]) && isPunct(tokens_[k + 1], ".") &&
                       isPunct(tokens_[k + 2], "*")) {
                i_ = k + 2;
            }
            return;
        }
        // Without a previous token this is the first word of the text; the same word further on
        // does not make it a schema statement.
        if ((u == "CREATE" || u == "ALTER") && !prev) definesTable_ = true;
        if ((u == "CREATE" || u == "ALTER" || u == "DROP") && !prev) changesSchema_ = true;
        // A type has to follow a name. In "CREATE TABLE t (Text TEXT(10))" the first Text follows
        // a parenthesis and is a column, the second follows that column and is its type.
        if (definesTable_ && isTextType(u) && prev && isName(*prev)) {
            textColumnType(t);
            return;
        }
        if (u == "INSERT") noteTarget(StatementTarget::Kind::Insert);
        if (u == "UPDATE") noteTarget(StatementTarget::Kind::Update);
        if (u == "DISTINCTROW") {
            emit("DISTINCT");
            return;
        }
        if (u == "IN") {
            const auto k = next(i_ + 1);
            // Only a string directly after IN names a file. A list such as IN ('a', 'b') starts
            // with a parenthesis and passes through unchanged.
            if (k < tokens_.size() && tokens_[k].type == Token::Type::String) {
                externalDatabase(tokens_[k]);
                i_ = k;
                return;
            }
        }
        if (u == "FROM" || u == "JOIN") {
            level.inFrom = true;
            emit(t.text);
            return;
        }
        if (endsFrom(t)) level.inFrom = false;

        // A name after a dot belongs to the qualifier before it, so t.a stays a column even when a
        // parameter is called a.
        if (isName(t) && !(prev && isPunct(*prev, "."))) {
            const Token* after = nextToken(i_ + 1);
            // Done before calls are ruled out, because the table of "INSERT INTO t (a, b)" is also
            // followed by a parenthesis.
            if (!(after && isPunct(*after, "."))) rememberTarget(t, prev);
            const bool qualifierOrCall = after && (isPunct(*after, ".") || isPunct(*after, "("));
            if (!qualifierOrCall) {
                const std::string name = nameOf(t);
                const bool sourcePosition = prev && (isWord(*prev, "FROM") || isWord(*prev, "JOIN") ||
                                                     (isPunct(*prev, ",") && level.inFrom));
                if (sourcePosition && context_.storedQuery) {
                    if (auto query = context_.storedQuery(name)) {
                        storedQuerySource(name, *query);
                        return;
                    }
                }
                // A name in source position stays a table and one after AS stays an alias, even if
                // a parameter shares it. The spelling bound is that of names_, not the one written
                // here.
                if (!sourcePosition && indexOfName(names_, name) >= 0 && !(prev && isWord(*prev, "AS"))) {
                    emit("?" + std::to_string(bindIndexOf(names_[indexOfName(names_, name)])));
                    return;
                }
            }
        }
        emit(t.text);
    }

    static bool isTextType(const std::string& upperWord) {
        return upperWord == "TEXT" || upperWord == "MEMO" || upperWord == "VARCHAR" || upperWord == "CHAR" ||
               upperWord == "LONGTEXT";
    }

    // A text column that a statement defines compares without regard to case, as every text
    // did in the original engine: "TEXT(50)" becomes "TEXT(50) COLLATE NOCASE".
    void textColumnType(const Token& type) {
        emit(type.text);
        auto k = next(i_ + 1);
        if (k + 2 < tokens_.size() && isPunct(tokens_[k], "(")) {
            const auto size = next(k + 1), close = next(size + 1);
            if (size < tokens_.size() && tokens_[size].type == Token::Type::Number && close < tokens_.size() &&
                isPunct(tokens_[close], ")")) {
                // Written from the number alone, so blanks inside the parentheses go. Skipping to
                // the closing one also keeps this pair from opening a level.
                emit("(" + tokens_[size].text + ")");
                i_ = close;
                k = next(close + 1);
            }
        }
        // A column that names its own collation keeps it.
        if (!(k < tokens_.size() && isWord(tokens_[k], "COLLATE"))) emit(" COLLATE NOCASE");
    }

    // The table an action statement writes: after INSERT INTO, UPDATE, DELETE FROM.
    void rememberTarget(const Token& t, const Token* prev) {
        // The first table found wins, so later names, such as those of a subquery, do not replace
        // it.
        if (!prev || !target_.table.empty()) return;
        const bool afterInto = isWord(*prev, "INTO") && target_.kind == StatementTarget::Kind::Insert;
        const bool afterUpdate = isWord(*prev, "UPDATE");
        const bool afterDeleteFrom = isWord(*prev, "FROM") && target_.kind == StatementTarget::Kind::Delete;
        if (afterInto || afterUpdate || afterDeleteFrom) target_.table = t.text;
    }

    // After SELECT: [DISTINCT | ALL | DISTINCTROW] [TOP n]
    void selectHead() {
        auto k = next(i_ + 1);
        if (k < tokens_.size() && (isWord(tokens_[k], "DISTINCT") || isWord(tokens_[k], "ALL") ||
                                   isWord(tokens_[k], "DISTINCTROW"))) {
            // The blank after SELECT is skipped together with the word, so one is written here to
            // keep the two apart.
            emit(" ");
            emit(isWord(tokens_[k], "DISTINCTROW") ? "DISTINCT" : tokens_[k].text);
            i_ = k;
            k = next(k + 1);
        }
        if (k < tokens_.size() && isWord(tokens_[k], "TOP")) {
            const auto n = next(k + 1);
            // A Number token can also hold "1.5" or "1e3"; only plain digits are accepted as a
            // count.
            if (n >= tokens_.size() || tokens_[n].type != Token::Type::Number ||
                tokens_[n].text.find_first_not_of("0123456789") != std::string::npos)
                syntaxError(jet_);
            const Token* after = nextToken(n + 1);
            // LIMIT takes a number of rows, so a percentage cannot be expressed with it.
            if (after && isWord(*after, "PERCENT")) syntaxError(jet_);
            // Nothing is written yet: the count waits in the level until closeLevel() or a
            // semicolon puts it out.
            levels_.back().limit = tokens_[n].text;
            i_ = n;
        }
        previous_ = i_;
    }

    // "t IN '<file>'": t is qualified by the alias of the attached file.
    void externalDatabase(const Token& file) {
        if (!lastSignificant_ || !previous_ || !isName(tokens_[*previous_])) syntaxError(jet_);
        std::string path;
        // Takes off the outer quotes and reads each doubled quote as one.
        for (std::size_t k = 1; k + 1 < file.text.size(); ++k) {
            if (file.text[k] == '\'') ++k;
            path += file.text[k];
        }
        // A file named twice, with exactly the same path, keeps its first position and so shares
        // one alias.
        std::size_t n = 0;
        for (; n < files_.size() && files_[n] != path; ++n) {
        }
        if (n == files_.size()) files_.push_back(path);
        // The name has already been written, so its piece is changed in place: for the first file,
        // "t" becomes "jet_in1.t". This is why the output is kept in pieces until the end.
        output_[*lastSignificant_] = attachedAlias(n + 1) + "." + output_[*lastSignificant_];
    }

    // Puts the translated query in place of its name, as a subquery in parentheses. Its ?N numbers
    // follow its own list and would point at the wrong values here, so each is mapped through its
    // name.
    void storedQuerySource(const std::string& name, const SqliteSql& sub) {
        // Renumber the subquery's parameters into ours, by name.
        std::string text;
        for (std::size_t k = 0; k < sub.sql.size(); ++k) {
            // Literals and bracketed names are copied as they stand: a "?1" inside one is text.
            if (sub.sql[k] == '\'' || sub.sql[k] == '[') {
                const char close = sub.sql[k] == '[' ? ']' : '\'';
                std::size_t end = sub.sql.find(close, k + 1);
                // A doubled quote does not end the literal, so the search goes on after the pair.
                while (close == '\'' && end != std::string::npos && end + 1 < sub.sql.size() && sub.sql[end + 1] == '\'')
                    end = sub.sql.find(close, end + 2);
                if (end == std::string::npos) end = sub.sql.size() - 1;
                text += sub.sql.substr(k, end - k + 1);
                k = end;
            } else if (sub.sql[k] == '?' && k + 1 < sub.sql.size() &&
                       std::isdigit(static_cast<unsigned char>(sub.sql[k + 1]))) {
                std::size_t end = k + 1;
                while (end < sub.sql.size() && std::isdigit(static_cast<unsigned char>(sub.sql[end]))) ++end;
                const int inner_index = std::stoi(sub.sql.substr(k + 1, end - k - 1));
                // With a already bound as ?1, a subquery whose ?1 stands for b gets "?2"; if its
                // ?1 stood for a, it would share "?1". sub.parameters must hold a name for each
                // number in the text.
                text += "?" + std::to_string(bindIndexOf(sub.parameters[inner_index - 1]));
                k = end - 1;
            } else {
                text += sub.sql[k];
            }
        }
        // The aliases jet_in1, jet_in2 are counted per statement and are not renumbered here, so
        // the subquery's could clash with ours.
        if (!sub.attachedFiles.empty()) syntaxError(sub.sql);  // no IN clause inside a substituted query
        storedQueries_.push_back(name);
        // Queries already substituted inside this one are listed too, so the result names nested
        // ones as well.
        storedQueries_.insert(storedQueries_.end(), sub.storedQueries.begin(), sub.storedQueries.end());
        // The query keeps its name unless the statement gives it an alias.
        static constexpr std::string_view clauseWords[] = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "LIMIT",
                                                           "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "JOIN",
                                                           "ON", "NATURAL", "EXCEPT", "INTERSECT", "WINDOW"};
        const Token* after = nextToken(i_ + 1);
        // A following word that starts no clause is taken as an alias: "FROM q x" keeps x, while
        // "FROM q WHERE" gets AS [q], so that references like q.a still resolve.
        const bool aliased =
            after && (isWord(*after, "AS") || after->type == Token::Type::Bracket ||
                      (after->type == Token::Type::Word &&
                       std::find(std::begin(clauseWords), std::end(clauseWords), upper(after->text)) ==
                           std::end(clauseWords)));
        emit("(" + text + ")" + (aliased ? "" : " AS [" + name + "]"));
    }

    std::string_view jet_;
    const JetContext& context_;
    std::vector<Token> tokens_;
    // Token being translated; methods that consume more than one token move it on to the last of
    // them.
    std::size_t i_ = 0;
    std::optional<std::size_t> previous_;         // last significant input token
    std::optional<std::size_t> lastSignificant_;  // last significant output piece
    std::vector<std::string> output_;
    std::vector<Level> levels_;
    // Names recognised as parameters, from the context and the PARAMETERS clause.
    std::vector<std::string> names_;
    // Parameters met so far; position k is bound as ?k+1.
    std::vector<std::string> used_;
    std::vector<std::string> files_;
    std::vector<std::string> storedQueries_;  // substituted, as the statement names them
    StatementTarget target_;
    bool definesTable_ = false;  // CREATE or ALTER statement
    bool changesSchema_ = false;  // CREATE, ALTER or DROP statement
};

}  // namespace

std::pair<std::vector<std::string>, std::string> splitParameters(std::string_view jet) {
    // Most texts have no clause: told by their first word, without reading them whole.
    constexpr std::string_view Keyword = "PARAMETERS";
    const std::size_t first = jet.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return {{}, std::string(jet)};
    const std::string_view rest = jet.substr(first);
    // A leading comment may stand before PARAMETERS, so such a text has to be tokenized to find
    // its first word.
    const bool comment = rest.substr(0, 2) == "/*";
    const bool keyword = upper(rest.substr(0, Keyword.size())) == Keyword &&
                         (rest.size() == Keyword.size() || !isWordChar(static_cast<unsigned char>(rest[Keyword.size()])));
    if (!comment && !keyword) return {{}, std::string(jet)};
    auto tokens = tokenize(jet);
    std::size_t k = 0;
    while (k < tokens.size() && tokens[k].type == Token::Type::Space) ++k;
    if (k >= tokens.size() || !isWord(tokens[k], "PARAMETERS")) return {{}, std::string(jet)};
    std::vector<std::string> names;
    // Only the first token after the keyword or a comma is a name; the type after it is skipped.
    // From "a Text(255), [b] Long;" a and b are taken.
    bool expectName = true;
    for (++k; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.type == Token::Type::Space) continue;
        if (isPunct(t, ";")) {
            // The body is cut from the source, not rebuilt from tokens, which have lost comments
            // and the # of dates.
            std::string_view body = jet.substr(t.end);
            while (!body.empty() && std::isspace(static_cast<unsigned char>(body.front()))) body.remove_prefix(1);
            return {names, std::string(body)};
        }
        if (isPunct(t, ",")) {
            expectName = true;
        } else if (expectName) {
            if (!isName(t)) syntaxError(jet);
            names.push_back(nameOf(t));
            expectName = false;
        }
    }
    // Reached when the clause has no semicolon to end it.
    syntaxError(jet);
}

SqliteSql translateJet(std::string_view jet, const JetContext& context) { return Translator(jet, context).run(); }

std::string attachedAlias(std::size_t n) { return "jet_in" + std::to_string(n); }

}  // namespace db
