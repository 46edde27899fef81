// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordSetIndex.h"

#include "data/ColumnValues.h"
#include "data/ConditionNode.h"
#include "data/Table.h"
#include "data/TextMatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

namespace {

using Kind = Condition::Node::Kind;
using namespace TextMatch;

// Answers conditions with ascending lists of record-set positions. find() walks the condition
// tree: And intersects and Or unites the lists of its two sides, while a leaf chooses a key, which
// is a column, a slice and a reading as text or number. index() builds a key's list once, sorted
// by key value and then by position, so a leaf needs only a binary search for one run. The kept
// lists hold positions in the order passed when they were built, so later searches must pass that
// same order.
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
    // The form is a view into storage, so it holds only until storage is changed or destroyed.
    storage = numberText(cell.toNumber());
    form = slice(storage, first, last);
    return true;
}

// A cell as the number conditions read it: the number itself, or its text form read as one.
std::optional<double> numberForm(const Value& cell, bool wholeNumber, int first, int last) {
    // Here the slice is ignored and a text cell has no number, even if it reads as one; such cells
    // are reached through the text form below.
    if (wholeNumber)
        return cell.isNumber() ? std::optional(cell.toNumber()) : std::nullopt;
    QString storage;
    QStringView form;
    if (!textForm(cell, first, last, storage, form))
        return std::nullopt;
    return readNumber(form);
}

Positions unite(const Positions& a, const Positions& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    // Both lists must ascend without repeats. A position found in both comes out once: {1, 4} and
    // {4, 7} give {1, 4, 7}.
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
        // As both lists ascend, nothing before the last stop can match a later position. For {4,
        // 9} against {1, 4, 6, 8}, 4 is found and 9 runs off the end, which ends the loop.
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
    // The vector moves into shared ownership before the pointers are taken, because they must
    // point at the elements that m_owned keeps alive.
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
    // Set before the search, since both the look-ups and the index builds reach cells through
    // m_order. The lists store positions only, so the vector need not outlive the call.
    m_order = &order;
    Positions found = find(*condition.node());
    // They take a number per row, too much to keep beside every record set.
    m_distinct.clear();
    return found;
}

Positions RecordSetIndex::find(const Condition::Node& node) {
    // Both sides always, so every index a condition uses is built on its first search.
    if (node.kind == Kind::And)
        return intersect(find(*node.left), find(*node.right));
    if (node.kind == Kind::Or)
        return unite(find(*node.left), find(*node.right));

    const int column = m_table->columnIndex(node.field);
    // An unknown field matches no row; under an Or the other side can still match.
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
            // The text index also holds number cells, by their digits. In a mixed column they are
            // taken out here, so that a number cell can match only by its value, below.
            if (kinds.number)
                found = onlyTextCells(found, column);
        }
        if (kinds.number) {
            // A text that does not read as a number leaves the number cells unmatched.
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
            // A text cell matches when its whole text reads as the number. This index covers
            // number cells as well, but those were already looked up by value, so a mixed column
            // keeps only its text cells here.
            Positions texts = findNumber({By::TextFormNumber, column, 1, wholeText}, node.number);
            if (kinds.number)
                texts = onlyTextCells(texts, column);
            found = unite(found, texts);
        }
        return found;
    }
    case Kind::BeginsWith:
        // Number cells take part by their digits, so the prefix 19 finds the number 1987 as well
        // as the text 1987-88. The key is the one TextEquals uses, so a single index serves both.
        return findText({By::TextForm, column, 1, wholeText}, node.text, true);
    // The slice is part of the key, for this kind and the next. Number cells are sliced too, by
    // their digits.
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
    // The comparison below must order keys as buildTextIndex() sorted them, by their folded units,
    // or the binary searches would miss rows.
    const QString folded = foldCase(text);
    QString storage;
    // Where a row's key stands against the text: <0 before, 0 a match, >0 after.
    const auto compare = [&](qint32 position) {
        QStringView form;
        // The result can be ignored because layOut() leaves Null cells out of every index.
        textForm(m_table->at((*m_order)[position], key.column), key.first, key.last, storage, form);
        return prefix ? comparePrefixFolded(form, folded) : compareFolded(form, folded);
    };
    // Matching keys stand together in the sorted list, so two partition points enclose them. For
    // the keys ab, ba, bar, bat, c and the prefix ba, first is 1 and last is 4.
    const auto first = std::partition_point(positions.begin(), positions.end(),
                                            [&](qint32 position) { return compare(position) < 0; });
    const auto last = std::partition_point(first, positions.end(),
                                           [&](qint32 position) { return compare(position) == 0; });
    // A run of equal keys already ascends by position, so the result points straight into the
    // index without a copy. A stored index must therefore stay unchanged and in place while such
    // results are in use.
    if (!prefix)
        return Positions(std::to_address(first), std::to_address(last));
    // Several keys begin with the prefix: their positions go back into record-set order.
    std::vector<qint32> found(first, last);
    std::sort(found.begin(), found.end());
    return Positions(std::move(found));
}

Positions RecordSetIndex::findNumber(const Key& key, double number) {
    // NaN equals no number, so no index is built or searched for it.
    if (std::isnan(number))
        return Positions();
    const std::vector<qint32>& positions = index(key);
    // Cells without a number are not in the index, so numberKey() has a value for each position
    // met here and can be dereferenced.
    const auto first = std::partition_point(positions.begin(), positions.end(),
                                            [&](qint32 p) { return *numberKey(key, p) < number; });
    const auto last = std::partition_point(first, positions.end(),
                                           [&](qint32 p) { return *numberKey(key, p) == number; });
    return Positions(std::to_address(first), std::to_address(last));
}

Positions RecordSetIndex::onlyTextCells(const Positions& positions, int column) const {
    // The copy keeps the ascending order of the positions, which unite() relies on.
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
    const ColumnValues& distinct = distinctValues(key.column);
    std::vector<qint32> built = key.by == Key::By::TextForm ? buildTextIndex(key, distinct)
                                                            : buildNumberIndex(key, distinct);
    return m_indexes.emplace(key, std::move(built)).first->second;
}

const ColumnValues& RecordSetIndex::distinctValues(int column) {
    // Several indexes built during one search share these, such as two different slices of one
    // column under an And.
    const auto found = m_distinct.find(column);
    if (found != m_distinct.end())
        return found->second;
    return m_distinct.try_emplace(column, *m_table, column).first->second;
}

std::vector<qint32> RecordSetIndex::buildTextIndex(const Key& key,
                                                   const ColumnValues& distinct) const {
    // The work is done per distinct value, not per row: each form is made, folded and sorted once,
    // and layOut() then spreads the groups over the rows. A column of 10000 rows with 20 values
    // sorts just 20 forms.
    const size_t count = distinct.values().size();
    std::vector<QStringView> forms(count);
    std::vector<QString> numberTexts; // the text forms of numbers, kept while sorting
    QString storage;
    for (size_t value = 0; value < count; ++value) {
        textForm(*distinct.values()[value], key.first, key.last, storage, forms[value]);
        // Only a number fills storage, and the next number would overwrite it. The string moves
        // into numberTexts and the view is taken again from there; if that vector grows, the
        // strings move but their characters stay where they are.
        if (!storage.isNull()) {
            numberTexts.push_back(std::exchange(storage, QString()));
            forms[value] = slice(numberTexts.back(), key.first, key.last);
        }
    }
    // Values whose forms are equal without regard to case form one group. Each form is folded
    // once, and the sort compares the folded units.
    std::vector<char16_t> foldedUnits;
    std::vector<size_t> foldedEnd(count);
    for (size_t value = 0; value < count; ++value) {
        for (const QChar unit : forms[value])
            foldedUnits.push_back(foldCase(unit.unicode()));
        foldedEnd[value] = foldedUnits.size();
    }
    // The folded forms lie end to end in one buffer, each starting where the one before ends: with
    // lengths 2 and 3 they take units 0 to 2 and 2 to 5. These views are made only once the buffer
    // is full, as growth could move it.
    const auto folded = [&](qint32 value) {
        const size_t begin = value == 0 ? 0 : foldedEnd[value - 1];
        return std::u16string_view(foldedUnits.data() + begin, foldedEnd[value] - begin);
    };
    std::vector<qint32> byForm(count);
    std::iota(byForm.begin(), byForm.end(), 0);
    std::sort(byForm.begin(), byForm.end(),
              [&](qint32 a, qint32 b) { return folded(a) < folded(b); });
    std::vector<qint32> groupOf(count);
    qint32 group = -1;
    for (size_t i = 0; i < count; ++i) {
        // A new group starts where the folded form changes. The forms Sur, Norte and SUR sort as
        // Norte, Sur, SUR and get groups 1, 0 and 1, two in all. Without values, group stays -1
        // and the count is 0.
        if (i == 0 || folded(byForm[i - 1]) != folded(byForm[i]))
            ++group;
        groupOf[byForm[i]] = group;
    }
    return layOut(distinct, groupOf, static_cast<quint32>(group + 1));
}

std::vector<qint32> RecordSetIndex::buildNumberIndex(const Key& key,
                                                     const ColumnValues& distinct) const {
    const size_t count = distinct.values().size();
    std::vector<double> numbers(count);
    std::vector<qint32> byNumber;
    for (size_t value = 0; value < count; ++value) {
        const std::optional<double> number =
            numberForm(*distinct.values()[value], key.by == Key::By::Number, key.first, key.last);
        // NaN must stay out: it compares false with everything, which breaks the strict ordering
        // std::sort needs.
        if (!number || std::isnan(*number))
            continue;
        numbers[value] = *number;
        byNumber.push_back(static_cast<qint32>(value));
    }
    std::sort(byNumber.begin(), byNumber.end(),
              [&](qint32 a, qint32 b) { return numbers[a] < numbers[b]; });
    std::vector<qint32> groupOf(count, -1); // values that read as no number have none
    qint32 group = -1;
    for (size_t i = 0; i < byNumber.size(); ++i) {
        // After the sort a number is never below the one before it, so a plain less-than finds
        // each change: 3, 3, 5 get groups 0, 0, 1.
        if (i == 0 || numbers[byNumber[i - 1]] < numbers[byNumber[i]])
            ++group;
        groupOf[byNumber[i]] = group;
    }
    return layOut(distinct, groupOf, static_cast<quint32>(group + 1));
}

// The positions of the rows whose values have a group (numbered in key order), group by
// group, each group's positions ascending (they are visited in order).
std::vector<qint32> RecordSetIndex::layOut(const ColumnValues& distinct,
                                           const std::vector<qint32>& groupOf,
                                           quint32 groupCount) const {
    const std::vector<int>& order = *m_order;
    std::vector<quint32> rankOf(order.size());
    std::vector<qint32> positions;
    positions.reserve(order.size());
    for (size_t position = 0; position < order.size(); ++position) {
        const qint32 value = distinct.ofRow()[order[position]];
        const qint32 group = value == ColumnValues::null ? -1 : groupOf[value];
        if (group < 0)
            continue;
        // Ranks are stored by position, because sortByRank() looks them up by the entries of the
        // list. The rank of a skipped position is never read.
        rankOf[position] = static_cast<quint32>(group);
        positions.push_back(static_cast<qint32>(position));
    }
    // The sort is stable, which keeps each group ascending. With groups 1, 0, none, 1 at positions
    // 0 to 3, the list {0, 1, 3} becomes {1, 0, 3}.
    sortByRank(positions, rankOf, groupCount);
    return positions;
}

std::optional<double> RecordSetIndex::numberKey(const Key& key, int position) const {
    // Reads the cell through numberForm() with the same key as buildNumberIndex(), so that
    // searching and sorting agree on each number.
    return numberForm(m_table->at((*m_order)[position], key.column), key.by == Key::By::Number,
                      key.first, key.last);
}

RecordSetIndex::CellKinds RecordSetIndex::cellKinds(int column) {
    const auto found = m_cellKinds.find(column);
    if (found != m_cellKinds.end())
        return found->second;
    CellKinds kinds;
    // The scan stops once both kinds are seen; a column of one kind is read to its end, but only
    // once, as the answer is kept. A column of Nulls has neither kind, so equality searches on it
    // build no index.
    for (int row = 0; row < m_table->rowCount() && !(kinds.text && kinds.number); ++row) {
        const Value& cell = m_table->at(row, column);
        kinds.text = kinds.text || cell.isText();
        kinds.number = kinds.number || cell.isNumber();
    }
    m_cellKinds.emplace(column, kinds);
    return kinds;
}
