// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Condition.h"

#include "data/ConditionNode.h"
#include "data/Table.h"
#include "data/TextMatch.h"

#include <optional>
#include <vector>

namespace {

using Kind = Condition::Node::Kind;
using namespace TextMatch;

// One node of a condition with its field resolved to a column; children by index.
struct BoundNode {
    Kind kind = Kind::TextEquals;
    // Stays below 0 for a field the table lacks; matches() then answers false before it reads a
    // cell.
    int column = -1;
    QString folded; // the condition's text without case
    double number = 0;
    std::optional<double> textAsNumber; // a text compared with a number field
    int first = 0;
    int last = 0;
    // Children are positions in Impl::nodes rather than pointers, because the vector may move its
    // elements as it grows.
    int left = -1;
    int right = -1;
};

} // namespace

struct Condition::Bound::Impl {
    // Not owned: the table must outlive the bound condition, and its columns must keep the
    // positions found in add().
    const Table* table = nullptr;
    std::vector<BoundNode> nodes; // nodes[0] is the root

    // Appends the node before its children and returns its index, so the root lands at 0. For (a
    // And b) Or c the vector holds Or, And, a, b, c at 0 to 4.
    int add(const Condition::Node& node) {
        const int index = static_cast<int>(nodes.size());
        nodes.emplace_back().kind = node.kind;
        if (node.kind == Kind::And || node.kind == Kind::Or) {
            // Both calls append to nodes and may move its storage, so the links are stored
            // afterwards through the index; a reference taken before the recursion could dangle.
            const int left = add(*node.left);
            const int right = add(*node.right);
            nodes[index].left = left;
            nodes[index].right = right;
            return index;
        }
        BoundNode& bound = nodes[index];
        bound.column = table->columnIndex(node.field);
        // Folded once here, so that a row test only has to fold the cell's side.
        bound.folded = foldCase(node.text);
        bound.number = node.number;
        bound.first = node.first;
        bound.last = node.last;
        if (node.kind == Kind::TextEquals)
            bound.textAsNumber = readNumber(node.text);
        return index;
    }

    // Walks the tree from the given node; And and Or skip their right side when the left one
    // decides. No kind negates, so a leaf that is false for a missing field or a Null cannot
    // become a match higher up.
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
            // The condition's text was read as a number in add(): "007" finds a cell holding 7,
            // while a text that reads as no number finds no number cell.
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
            // A text that reads as no number gives an empty optional and fails, rather than
            // counting as 0.
            const std::optional<double> number = readNumber(text);
            return number && *number == node.number;
        }
        case Kind::BeginsWith:
            return startsWithFolded(text, node.folded);
        case Kind::SliceNumber: {
            // With first 3 and last 4, "AB07" gives "07", which equals 7.
            const std::optional<double> number = readNumber(slice(text, node.first, node.last));
            return number && *number == node.number;
        }
        case Kind::SliceText:
            return equalsFolded(slice(text, node.first, node.last), node.folded);
        // matches() resolves these before it gets here; naming them keeps the switch complete
        // without a default.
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

// The children are shared, not copied. Nodes are const once built, so one condition can be part of
// several larger ones.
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

// The bound nodes copy what they need from the tree, so the result does not depend on this
// Condition staying alive, only on the table. Copies of a Bound share one Impl, which is const
// from here on.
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
