#include "data/Condition.h"

#include "data/Table.h"

#include <charconv>
#include <optional>
#include <vector>

struct Condition::Node {
    enum class Kind { TextEquals, NumberEquals, BeginsWith, SliceNumber, SliceText, And, Or };

    Kind kind = Kind::TextEquals;
    QString field;
    QString text;
    double number = 0;
    int first = 0; // 1-based, for slices
    int last = 0;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

namespace {

using Kind = Condition::Node::Kind;

// A text read as a number: blanks around it, an optional sign, digits with an optional
// decimal point, nothing else; the decimal point is always '.', whatever the locale.
std::optional<double> readNumber(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Keys are whole numbers: read plain digits directly, the rest through from_chars.
    if (text.size() <= 15) {
        qint64 whole = 0;
        qsizetype i = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            whole = whole * 10 + (text[i].unicode() - u'0');
        if (i == text.size())
            return negative ? -double(whole) : double(whole);
    }
    char digits[64];
    if (text.size() > qsizetype(sizeof digits))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if ((unit < u'0' || unit > u'9') && unit != u'.')
            return std::nullopt;
        digits[i] = static_cast<char>(unit);
    }
    double number = 0;
    const char* end = digits + text.size();
    const auto [stop, error] = std::from_chars(digits, end, number, std::chars_format::fixed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return negative ? -number : number;
}

// Characters first..last (1-based) of a text, as far as the text reaches.
QStringView slice(QStringView text, int first, int last) {
    const qsizetype start = first - 1;
    if (start < 0 || start >= text.size() || last < first)
        return QStringView();
    return text.sliced(start, std::min<qsizetype>(last - first + 1, text.size() - start));
}

// One UTF-16 unit without its case; plain ASCII takes no table look-up.
char16_t foldCase(char16_t unit) {
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    return static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(unit)));
}

QString foldCase(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = QChar(foldCase(text[i].unicode()));
    return folded;
}

// Whether text begins with an already folded prefix, ignoring case; no new string per row.
bool startsWithFolded(QStringView text, QStringView folded) {
    if (text.size() < folded.size())
        return false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (foldCase(text[i].unicode()) != folded[i].unicode())
            return false;
    }
    return true;
}

bool equalsFolded(QStringView text, QStringView folded) {
    return text.size() == folded.size() && startsWithFolded(text, folded);
}

// One node of a condition with its field resolved to a column; children by index.
struct BoundNode {
    Kind kind = Kind::TextEquals;
    int column = -1;
    QString folded; // the condition's text without case
    double number = 0;
    std::optional<double> textAsNumber; // a text compared with a number field
    int first = 0;
    int last = 0;
    int left = -1;
    int right = -1;
};

} // namespace

struct Condition::Bound::Impl {
    const Table* table = nullptr;
    std::vector<BoundNode> nodes; // nodes[0] is the root

    int add(const Condition::Node& node) {
        const int index = static_cast<int>(nodes.size());
        nodes.emplace_back().kind = node.kind;
        if (node.kind == Kind::And || node.kind == Kind::Or) {
            const int left = add(*node.left);
            const int right = add(*node.right);
            nodes[index].left = left;
            nodes[index].right = right;
            return index;
        }
        BoundNode& bound = nodes[index];
        bound.column = table->columnIndex(node.field);
        bound.folded = foldCase(node.text);
        bound.number = node.number;
        bound.first = node.first;
        bound.last = node.last;
        if (node.kind == Kind::TextEquals)
            bound.textAsNumber = readNumber(node.text);
        return index;
    }

    bool matches(int index, int row) const {
        const BoundNode& node = nodes[index];
        switch (node.kind) {
        case Kind::And:
            return matches(node.left, row) && matches(node.right, row);
        case Kind::Or:
            return matches(node.left, row) || matches(node.right, row);
        default:
            break;
        }
        if (node.column < 0)
            return false;
        const Value& cell = table->at(row, node.column);
        if (cell.isNull())
            return false;
        if (cell.isNumber()) {
            if (node.kind == Kind::NumberEquals)
                return cell.toNumber() == node.number;
            if (node.kind == Kind::TextEquals)
                return node.textAsNumber && cell.toNumber() == *node.textAsNumber;
            return textMatches(node, numberText(cell.toNumber())); // rare: a slice of a number
        }
        return textMatches(node, cell.textView());
    }

    static bool textMatches(const BoundNode& node, QStringView text) {
        switch (node.kind) {
        case Kind::TextEquals:
            return equalsFolded(text, node.folded);
        case Kind::NumberEquals: {
            const std::optional<double> number = readNumber(text);
            return number && *number == node.number;
        }
        case Kind::BeginsWith:
            return startsWithFolded(text, node.folded);
        case Kind::SliceNumber: {
            const std::optional<double> number = readNumber(slice(text, node.first, node.last));
            return number && *number == node.number;
        }
        case Kind::SliceText:
            return equalsFolded(slice(text, node.first, node.last), node.folded);
        case Kind::And:
        case Kind::Or:
            break;
        }
        return false;
    }
};

namespace {

std::shared_ptr<const Condition::Node> leaf(Kind kind, QString field, QString text, double number,
                                            int first = 0, int last = 0) {
    auto node = std::make_shared<Condition::Node>();
    node->kind = kind;
    node->field = std::move(field);
    node->text = std::move(text);
    node->number = number;
    node->first = first;
    node->last = last;
    return node;
}

std::shared_ptr<const Condition::Node> branch(Kind kind,
                                              std::shared_ptr<const Condition::Node> left,
                                              std::shared_ptr<const Condition::Node> right) {
    auto node = std::make_shared<Condition::Node>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

} // namespace

Condition Condition::textEquals(QString field, QString text) {
    return Condition(leaf(Kind::TextEquals, std::move(field), std::move(text), 0));
}

Condition Condition::numberEquals(QString field, double number) {
    return Condition(leaf(Kind::NumberEquals, std::move(field), QString(), number));
}

Condition Condition::beginsWith(QString field, QString prefix) {
    return Condition(leaf(Kind::BeginsWith, std::move(field), std::move(prefix), 0));
}

Condition Condition::sliceNumberEquals(QString field, int first, int last, double number) {
    return Condition(leaf(Kind::SliceNumber, std::move(field), QString(), number, first, last));
}

Condition Condition::sliceTextEquals(QString field, int first, int last, QString text) {
    return Condition(leaf(Kind::SliceText, std::move(field), std::move(text), 0, first, last));
}

Condition Condition::operator&&(const Condition& other) const {
    return Condition(branch(Kind::And, m_node, other.m_node));
}

Condition Condition::operator||(const Condition& other) const {
    return Condition(branch(Kind::Or, m_node, other.m_node));
}

Condition::Bound Condition::bind(const Table& table) const {
    auto impl = std::make_shared<Bound::Impl>();
    impl->table = &table;
    impl->add(*m_node);
    Bound bound;
    bound.m_impl = std::move(impl);
    return bound;
}

bool Condition::Bound::matches(int row) const {
    return m_impl->matches(0, row);
}
