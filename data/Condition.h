// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class Table;

// A search condition on the rows of a table, built from typed values: a value is always a
// literal, so a quote, '*' or '?' inside it is just a character. Text equality and prefix
// tests ignore case. A condition on a field the table lacks, or on a Null value, never holds.
class Condition {
public:
    // field = text (case-insensitive)
    static Condition textEquals(QString field, QString text);
    // field = number; a text field is read as a number
    static Condition numberEquals(QString field, double number);
    // field begins with prefix (case-insensitive); an empty prefix matches every non-Null text
    static Condition beginsWith(QString field, QString prefix);
    // Characters first..last (1-based, inclusive) of the field, read as a number, equal the
    // number: "007", "  7" and " 07" all read as 7. A slice that reads as no number never holds.
    static Condition sliceNumberEquals(QString field, int first, int last, double number);
    // Characters first..last of the field equal the text (case-insensitive).
    static Condition sliceTextEquals(QString field, int first, int last, QString text);

    Condition operator&&(const Condition& other) const;
    Condition operator||(const Condition& other) const;

    // A condition with its field names resolved against one table, for fast row tests.
    class Bound;
    Bound bind(const Table& table) const;

    struct Node;
    // The condition's tree, for searches that answer it from indexes; the same object for
    // every copy of one condition, so a walk can tell its own condition again.
    const std::shared_ptr<const Node>& node() const { return m_node; }

private:
    explicit Condition(std::shared_ptr<const Node> node)
        : m_node(std::move(node)) {}
    std::shared_ptr<const Node> m_node;
};

class Condition::Bound {
public:
    bool matches(int row) const;

private:
    friend class Condition;
    struct Impl;
    std::shared_ptr<const Impl> m_impl;
};
