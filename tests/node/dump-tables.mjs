// Prints every user table of a Jet file as JSON, read with mdb-reader:
// {"table": {"columns": ["a", ...], "rows": [[value, ...], ...]}, ...}
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

const reader = new MDBReader(readFileSync(process.argv[2]));
const tables = {};
for (const name of reader.getTableNames()) {
    const table = reader.getTable(name);
    const columns = table.getColumnNames();
    const rows = table.getData().map((row) => columns.map((column) => row[column]));
    tables[name] = { columns, rows };
}
process.stdout.write(JSON.stringify(tables));
