#include "data/RecordSetIndex.h"

#include "data/ConditionNode.h"
#include "data/Table.h"
#include "data/TextMatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace {

using Kind = Condition::Node::Kind;
using namespace TextMatch;

constexpr int wholeText = std::numeric_limits<int>::max();

// A cell as the text conditions read it: a text as it is, a number in plain digits (kept in
// `storage`), sliced; false for Null.
bool textForm(const Value& cell, int first, int last, QString& storage, QStringView& form) {
    if (cell.isText()) {
        form = slice(cell.textView(), first, last);
        return true;
    }
    if (!cell.isNumber())
        return false;
    storage = numberText(cell.toNumber());
    form = slice(storage, first, last);
    return true;
}

// Groups texts that are equal without regard to case, without a folded copy per row.
struct FoldedHash {
    size_t operator()(QStringView text) const {
        size_t hash = 1469598103934665603ull;
        for (const QChar unit : text)
            hash = (hash ^ foldCase(unit.unicode())) * 1099511628211ull;
        return hash;
    }
};

struct FoldedEqual {
    bool operator()(QStringView a, QStringView b) const {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (foldCase(a[i].unicode()) != foldCase(b[i].unicode()))
                return false;
        }
        return true;
    }
};

bool unitsLess(const QString& a, const QString& b) {
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(),
                                        b.utf16() + b.size());
}

// Lays the positions out group by group, groups in the given order, each group's positions
// ascending (they are visited in order).
std::vector<qint32> layOut(const std::vector<qint32>& groupOf, const std::vector<qint32>& counts,
                           const std::vector<qint32>& groupOrder) {
    std::vector<qint32> start(counts.size());
    qint32 next = 0;
    for (const qint32 group : groupOrder) {
        start[group] = next;
        next += counts[group];
    }
    std::vector<qint32> index(static_cast<size_t>(next));
    for (qint32 position = 0; position < static_cast<qint32>(groupOf.size()); ++position) {
        if (groupOf[position] >= 0)
            index[start[groupOf[position]]++] = position;
    }
    return index;
}

Positions unite(const Positions& a, const Positions& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    std::vector<qint32> both;
    both.reserve(static_cast<size_t>(a.size() + b.size()));
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return Positions(std::move(both));
}

// Walks the shorter list and looks each position up in the longer one, from where the last
// look-up stopped.
Positions intersect(const Positions& a, const Positions& b) {
    const Positions& shorter = a.size() <= b.size() ? a : b;
    const Positions& longer = a.size() <= b.size() ? b : a;
    std::vector<qint32> both;
    const qint32* from = longer.begin();
    for (const qint32 position : shorter) {
        from = std::lower_bound(from, longer.end(), position);
        if (from == longer.end())
            break;
        if (*from == position)
            both.push_back(position);
    }
    return Positions(std::move(both));
}

} // namespace

Positions::Positions(std::vector<qint32> owned) {
    auto shared = std::make_shared<const std::vector<qint32>>(std::move(owned));
    m_first = shared->data();
    m_last = shared->data() + shared->size();
    m_owned = std::move(shared);
}

RecordSetIndex::RecordSetIndex(const Table& table)
    : m_table(&table) {}

Positions RecordSetIndex::find(const Condition& condition, const std::vector<int>& order) {
    if (!condition.node())
        return Positions();
    m_order = &order;
    return find(*condition.node());
}

Positions RecordSetIndex::find(const Condition::Node& node) {
    // Both sides always, so every index a condition uses is built on its first search.
    if (node.kind == Kind::And)
        return intersect(find(*node.left), find(*node.right));
    if (node.kind == Kind::Or)
        return unite(find(*node.left), find(*node.right));

    const int column = m_table->columnIndex(node.field);
    if (column < 0)
        return Positions();
    using By = Key::By;
    switch (node.kind) {
    case Kind::TextEquals: {
        // Texts compare as texts; a number cell compares with the text read as a number.
        const CellKinds kinds = cellKinds(column);
        Positions found;
        if (kinds.text) {
            found = findText({By::TextForm, column, 1, wholeText}, node.text, false);
            if (kinds.number)
                found = onlyTextCells(found, column);
        }
        if (kinds.number) {
            if (const std::optional<double> number = readNumber(node.text))
                found = unite(found, findNumber({By::Number, column, 0, 0}, *number));
        }
        return found;
    }
    case Kind::NumberEquals: {
        const CellKinds kinds = cellKinds(column);
        Positions found;
        if (kinds.number)
            found = findNumber({By::Number, column, 0, 0}, node.number);
        if (kinds.text) {
            Positions texts = findNumber({By::TextFormNumber, column, 1, wholeText}, node.number);
            if (kinds.number)
                texts = onlyTextCells(texts, column);
            found = unite(found, texts);
        }
        return found;
    }
    case Kind::BeginsWith:
        return findText({By::TextForm, column, 1, wholeText}, node.text, true);
    case Kind::SliceNumber:
        return findNumber({By::TextFormNumber, column, node.first, node.last}, node.number);
    case Kind::SliceText:
        return findText({By::TextForm, column, node.first, node.last}, node.text, false);
    case Kind::And:
    case Kind::Or:
        break;
    }
    return Positions();
}

Positions RecordSetIndex::findText(const Key& key, const QString& text, bool prefix) {
    const std::vector<qint32>& positions = index(key);
    const QString folded = foldCase(text);
    QString storage;
    // Where a row's key stands against the text: <0 before, 0 a match, >0 after.
    const auto compare = [&](qint32 position) {
        QStringView form;
        textForm(m_table->at((*m_order)[position], key.column), key.first, key.last, storage, form);
        return prefix ? comparePrefixFolded(form, folded) : compareFolded(form, folded);
    };
    const auto first = std::partition_point(positions.begin(), positions.end(),
                                            [&](qint32 position) { return compare(position) < 0; });
    const auto last = std::partition_point(first, positions.end(),
                                           [&](qint32 position) { return compare(position) == 0; });
    if (!prefix)
        return Positions(std::to_address(first), std::to_address(last));
    // Several keys begin with the prefix: their positions go back into record-set order.
    std::vector<qint32> found(first, last);
    std::sort(found.begin(), found.end());
    return Positions(std::move(found));
}

Positions RecordSetIndex::findNumber(const Key& key, double number) {
    if (std::isnan(number))
        return Positions();
    const std::vector<qint32>& positions = index(key);
    const auto first = std::partition_point(positions.begin(), positions.end(),
                                            [&](qint32 p) { return *numberKey(key, p) < number; });
    const auto last = std::partition_point(first, positions.end(),
                                           [&](qint32 p) { return *numberKey(key, p) == number; });
    return Positions(std::to_address(first), std::to_address(last));
}

Positions RecordSetIndex::onlyTextCells(const Positions& positions, int column) const {
    std::vector<qint32> texts;
    std::copy_if(
        positions.begin(), positions.end(), std::back_inserter(texts),
        [&](qint32 position) { return m_table->at((*m_order)[position], column).isText(); });
    return Positions(std::move(texts));
}

const std::vector<qint32>& RecordSetIndex::index(const Key& key) {
    const auto found = m_indexes.find(key);
    if (found != m_indexes.end())
        return found->second;
    std::vector<qint32> built =
        key.by == Key::By::TextForm ? buildTextIndex(key) : buildNumberIndex(key);
    return m_indexes.emplace(key, std::move(built)).first->second;
}

std::vector<qint32> RecordSetIndex::buildTextIndex(const Key& key) const {
    const std::vector<int>& order = *m_order;
    std::vector<qint32> groupOf(order.size(), -1);
    std::vector<qint32> counts;
    std::vector<QString> foldedKeys;  // each group's key without case, to order the groups
    std::vector<QString> numberTexts; // the text forms of number cells, while the map sees them
    std::unordered_map<QStringView, qint32, FoldedHash, FoldedEqual> groups;
    // Texts read from a file share one copy per distinct text: a text met before is found by
    // its address, without folding it again.
    std::unordered_map<const QChar*, std::pair<qsizetype, qint32>> groupOfCopy;
    QString storage;
    for (size_t position = 0; position < order.size(); ++position) {
        const Value& cell = m_table->at(order[position], key.column);
        const QStringView whole = cell.textView();
        if (cell.isText()) {
            const auto copy = groupOfCopy.find(whole.data());
            if (copy != groupOfCopy.end() && copy->second.first == whole.size()) {
                ++counts[copy->second.second];
                groupOf[position] = copy->second.second;
                continue;
            }
        }
        QStringView form;
        if (!textForm(cell, key.first, key.last, storage, form))
            continue;
        if (!storage.isNull()) {
            numberTexts.push_back(std::exchange(storage, QString()));
            form = slice(numberTexts.back(), key.first, key.last);
        }
        const auto [group, added] = groups.try_emplace(form, static_cast<qint32>(counts.size()));
        if (added) {
            foldedKeys.push_back(foldCase(form));
            counts.push_back(0);
        }
        ++counts[group->second];
        groupOf[position] = group->second;
        if (cell.isText())
            groupOfCopy[whole.data()] = {whole.size(), group->second};
    }
    std::vector<qint32> groupOrder(counts.size());
    std::iota(groupOrder.begin(), groupOrder.end(), 0);
    std::sort(groupOrder.begin(), groupOrder.end(),
              [&](qint32 a, qint32 b) { return unitsLess(foldedKeys[a], foldedKeys[b]); });
    return layOut(groupOf, counts, groupOrder);
}

std::vector<qint32> RecordSetIndex::buildNumberIndex(const Key& key) const {
    std::vector<qint32> groupOf(m_order->size(), -1);
    std::vector<qint32> counts;
    std::vector<double> values;
    std::unordered_map<double, qint32> groups;
    for (size_t position = 0; position < m_order->size(); ++position) {
        const std::optional<double> number = numberKey(key, static_cast<int>(position));
        if (!number || std::isnan(*number))
            continue;
        const auto [group, added] = groups.try_emplace(*number, static_cast<qint32>(counts.size()));
        if (added) {
            values.push_back(*number);
            counts.push_back(0);
        }
        ++counts[group->second];
        groupOf[position] = group->second;
    }
    std::vector<qint32> groupOrder(counts.size());
    std::iota(groupOrder.begin(), groupOrder.end(), 0);
    std::sort(groupOrder.begin(), groupOrder.end(),
              [&](qint32 a, qint32 b) { return values[a] < values[b]; });
    return layOut(groupOf, counts, groupOrder);
}

std::optional<double> RecordSetIndex::numberKey(const Key& key, int position) const {
    const Value& cell = m_table->at((*m_order)[position], key.column);
    if (key.by == Key::By::Number)
        return cell.isNumber() ? std::optional(cell.toNumber()) : std::nullopt;
    QString storage;
    QStringView form;
    if (!textForm(cell, key.first, key.last, storage, form))
        return std::nullopt;
    return readNumber(form);
}

RecordSetIndex::CellKinds RecordSetIndex::cellKinds(int column) {
    const auto found = m_cellKinds.find(column);
    if (found != m_cellKinds.end())
        return found->second;
    CellKinds kinds;
    for (int row = 0; row < m_table->rowCount() && !(kinds.text && kinds.number); ++row) {
        const Value& cell = m_table->at(row, column);
        kinds.text = kinds.text || cell.isText();
        kinds.number = kinds.number || cell.isNumber();
    }
    m_cellKinds.emplace(column, kinds);
    return kinds;
}
