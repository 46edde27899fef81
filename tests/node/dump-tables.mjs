// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every user table of each Jet file named as JSON, read with mdb-reader:
// {"file": {"table": {"columns": ["a", ...], "types": ["long", ...], "rows": [[v, ...], ...]}}}
// Values are as mdb-reader gives them, except dates, which become {"ms": milliseconds since
// 1970}, and binary values, which become {"hex": "0a1b..."}.
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

function plain(value) {
    if (value instanceof Date)
        return { ms: value.getTime() };
    if (Buffer.isBuffer(value))
        return { hex: value.toString("hex") };
    return value;
}

function tablesOf(path) {
    const reader = new MDBReader(readFileSync(path));
    const tables = {};
    for (const name of reader.getTableNames()) {
        const table = reader.getTable(name);
        const columns = table.getColumns();
        const names = columns.map((column) => column.name);
        const rows = table.getData().map((row) => names.map((column) => plain(row[column])));
        tables[name] = { columns: names, types: columns.map((column) => column.type), rows };
    }
    return tables;
}

const files = {};
for (const path of process.argv.slice(2))
    files[path] = tablesOf(path);
process.stdout.write(JSON.stringify(files));
